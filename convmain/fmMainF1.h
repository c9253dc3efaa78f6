// The main window of convmain: an MDI frame with the picture menu on its left.
#pragma once

#include "convmain/ChildForms.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <array>
#include <string>
#include <vector>

class QLabel;
class QMdiArea;
class PictureButton;
class TfmSelFile;

// Closing the main window asks first; cleared only by a completed personal-data deletion.
extern bool AskOnClose;
// The smallest height of the window's client area at which the conversion window still
// works (its file list shrinks); below it the client area scrolls.
constexpr int MinClientHeight = 600;
// Picture-file stems of the four switchable menu entries.
extern const std::array<std::string, 4> MenuFiles;

class TfmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfmMain(QWidget* parent = nullptr);
    ~TfmMain() override;

    void UDP_MenuImageLoad();
    // Shows menu entry Selected (1 to 4) selected and the other three normal.
    void UDP_MenuImageChange(int Selected);
    // Brings back every open child whose form name equals FormName (without regard to case);
    // when none is open, creates one with Create and stores it in Reference. Returns the
    // window shown, or nullptr after a failure (reported).
    QWidget* UDP_ChildFormCreate(const QString& FormName, const TChildFormClass& FormClass,
                                 QPointer<QWidget>* Reference = nullptr);
    // The open child of that form name, or nullptr.
    QWidget* UDF_OpenChild(const QString& FormName) const;
    // After a conversion run: the open error view reloads its data before it is shown again.
    void UDP_ErrDataChanged();
    // The menu takes no clicks, and the window does not close, while a run works (the
    // run may still be reporting after its progress dialog was closed early).
    void UDP_MenuEnable(bool on);

    // Puts the focus on the menu's first (or last) entry that Tab reaches.
    void UDP_FocusMenu(bool first);

    int UDF_ClientWidth() const;
    int UDF_ClientHeight() const;
    int UDF_LeftMenuWidth() const;

    // FormShow: the filing-page entry, the conversion window and the notices window.
    void FormShow();

    QWidget* pn_Client;  // the menu and the child windows, in a scroll area
    QWidget* pn_LeftMenu;
    QMdiArea* mdi;
    std::array<PictureButton*, 4> MenuEntries{};  // img_SelFile, img_ErrData, img_FineData, img_SendData
    PictureButton* img_StockConv;
    PictureButton* img_Help;
    PictureButton* img_Exit;
    PictureButton* img_Exit_Del;
    QPointer<QWidget> fmSelFile;
    QPointer<QWidget> fmAlarm;

public slots:
    void img_SelFileClick();
    void img_ErrDataClick();
    void img_FineDataClick();
    void img_SendDataClick();
    void img_StockConvClick();
    void img_HelpClick();
    void img_ExitClick();
    void img_Exit_DelClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The output files and archive copies of the deletion, with the progress dialog; returns
    // the names of those that stayed.
    std::string UDF_DeletePersonalFilesShown();
    std::array<QLabel*, 3> sectionTitles_{};  // menu100t, menu200t, menu400t
    bool runWorking_ = false;
};

// The frame of a child window in the main window: Tab leaves it for the menu after its last
// stop, instead of going round it.
class TChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit TChildFrame(TfmMain* main);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    QPointer<TfmMain> main_;
};

// The widgets under root that Tab stops at, in the order of the focus chain.
std::vector<QWidget*> UDF_TabStops(QWidget* root);

// The one main window while it lives; nullptr before and after.
extern TfmMain* fmMain;

// Opens a page in the desktop's browser: http, https and file addresses only. False when the
// address is refused or the browser did not start.
bool UDF_OpenPage(const std::string& url);

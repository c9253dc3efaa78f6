// The one window of the stock verifier: the folder and its stock files, the selection, the
// verification run, the error list and its print.
#pragma once

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class PictureButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace stock {

class TfrmPrtErr;

class TfmSelFile : public QWidget {
    Q_OBJECT
public:
    explicit TfmSelFile(QWidget* parent = nullptr);
    ~TfmSelFile() override;

    // The configuration check and the settings of the window's creation; False when the
    // program must end (the box has been shown).
    bool FormCreate();
    void FormShow() { img_RefreshClick(); }

    void img_RefreshClick();
    void img_DirectoryClick();
    void img_SearchFileClick();
    void img_ConvertClick();
    void img_PrtErrClick();
    void img_CloseClick();

    // What the folder and file dialogs hand back: the chosen folder ("" when cancelled),
    // resp. the chosen file's full name.
    void UDP_FolderChosen(const std::string& Folder);
    void UDP_FileChosen(const std::string& FileName);

    // The error list as the run left it, shown in re_Errorlist.
    void UDP_ShowErrorList();

    QLabel* Img_FileSearch;
    QLineEdit* eb_SearchPath;
    PictureButton* img_Directory;
    PictureButton* img_Refresh;
    PictureButton* img_SearchFile;
    QListWidget* lb_FileList;
    QWidget* pn_SelectCnt;
    QLabel* lb_count;
    QLabel* lb_SelectFile;
    PictureButton* img_Convert;
    PictureButton* img_Close;
    QLabel* Image2;
    QWidget* pn_Right;
    QPlainTextEdit* re_Errorlist;
    PictureButton* img_PrtErr;

    std::vector<std::string> SelFiles;
    std::unique_ptr<TfrmPrtErr> frmPrtErr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void lb_FileListClick();
    void lb_FileListDblClick();
};

}  // namespace stock

// A picture that acts as a button: it shows a GIF from the pictures folder and emits
// clicked() on a left click while enabled, with the hand cursor. It takes the focus by Tab
// (and by a click), shows it with a frame, and Enter or Space press it.
#pragma once

#include <QLabel>
#include <string>

class PictureButton : public QLabel {
    Q_OBJECT
public:
    explicit PictureButton(const QString& name, QWidget* parent = nullptr);
    // Loads BmpPath + stem + ext; a missing file leaves the alternative text shown.
    bool loadPicture(const std::string& stem, const std::string& ext = ".gif");
    // The caption shown when the picture file is missing.
    void setAltText(const QString& text);
    // Enabled entries show the hand cursor, disabled ones the default cursor.
    void setActive(bool on);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// The pixmap of BmpPath + stem + ext; a null pixmap when the file is missing.
QPixmap UDF_LoadPicture(const std::string& stem, const std::string& ext = ".gif");

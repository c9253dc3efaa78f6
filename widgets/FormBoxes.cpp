// Question boxes of the windows.
#include "widgets/FormBoxes.h"

#include "widgets/QtText.h"

#include <QAbstractButton>

namespace {
TAskBoxAnswerer& answerer() {
    static TAskBoxAnswerer a;
    return a;
}
}  // namespace

QMessageBox::StandardButton UDF_AskBox(QWidget* parent, const QString& text, const QString& caption,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton, QMessageBox::Icon icon,
                                       bool stayOnTop) {
    // When an answerer is installed, no box is built: it gets only text, caption and buttons. The
    // default button, icon and stay-on-top setting are not passed to it.
    if (answerer()) return answerer()(text, caption, buttons);
    QMessageBox box(icon, caption, text, buttons, parent);
    if (stayOnTop) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setDefaultButton(defaultButton);
    UDP_KoreanButtons(box);
    // For a box of standard buttons, exec() returns the pressed button's StandardButton value, so
    // the cast gives back the enum.
    const int r = box.exec();
    return static_cast<QMessageBox::StandardButton>(r);
}

void UDP_KoreanButtons(QMessageBox& box) {
    const struct {
        QMessageBox::StandardButton button;
        const char* caption;
    } captions[] = {{QMessageBox::Ok, "확인"},
                    {QMessageBox::Yes, "예"},
                    {QMessageBox::No, "아니요"},
                    {QMessageBox::Cancel, "취소"}};
    // box.button() gives null for a button the box lacks, so only buttons the box actually has are
    // renamed.
    for (const auto& c : captions)
        if (QAbstractButton* b = box.button(c.button)) b->setText(qs(c.caption));
}

void setAskBoxAnswerer(TAskBoxAnswerer a) { answerer() = std::move(a); }

QString UDF_BoxText(const std::string& text) {
    QString t = qs(text);
    // "\r\n" must be replaced before the lone '\r'; in the other order every CR LF pair would
    // become two line breaks.
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    return t;
}

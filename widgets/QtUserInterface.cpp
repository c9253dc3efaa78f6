// Message boxes, user-ID dialog and progress dialog for the core.
#include "widgets/QtUserInterface.h"

#include "widgets/FormBoxes.h"
#include "widgets/QtText.h"
#include "widgets/fmGaugeF1.h"
#include "platform/Text.h"

#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>

namespace {

void showBox(QWidget* owner, QMessageBox::Icon icon, const std::string& text, const std::string& caption) {
    QMessageBox box(icon, qs(caption), UDF_BoxText(text), QMessageBox::Ok, owner);
    UDP_KoreanButtons(box);
    box.exec();
}

}  // namespace

void QtUserInterface::information(const std::string& text, const std::string& caption) {
    showBox(owner_, QMessageBox::Information, text, caption);
}

void QtUserInterface::error(const std::string& text, const std::string& caption) {
    showBox(owner_, QMessageBox::Critical, text, caption);
}

bool QtUserInterface::confirm(const std::string& text, const std::string& caption) {
    return UDF_AskBox(owner_, UDF_BoxText(text), qs(caption), QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::Yes) == QMessageBox::Yes;
}

void QtUserInterface::gaugeOpen() {
    delete gauge_.data();
    gauge_ = new TfmGauge(owner_);
    // While the run works, the main window and the conversion window take no input.
    gauge_->setWindowModality(Qt::ApplicationModal);
    gauge_->show();
    if (owner_) gauge_->move(owner_->geometry().center() - gauge_->rect().center());
}

void QtUserInterface::gaugeStatus(const std::string& status, double recordRate, double fileRate) {
    // A dialog closed early by its button stays alive until the run ends; the run's later
    // reports then go to a hidden dialog.
    if (gauge_) gauge_->UDP_GaugeStatus(qs(status), recordRate, fileRate);
}

bool QtUserInterface::gaugeCancelled() { return gauge_ && gauge_->CancelFlag; }

void QtUserInterface::gaugeClose(int delayMs) {
    if (!gauge_) return;
    TfmGauge* g = gauge_;
    QObject::connect(g, &QDialog::finished, g, &QObject::deleteLater);
    if (g->isVisible())
        g->UDP_SelfClose(delayMs);
    else
        g->deleteLater();
    gauge_ = nullptr;
}

void QtUserInterface::gaugeCaption(const std::string& caption) {
    if (gauge_) gauge_->setWindowTitle(qs(caption));
}

void QtUserInterface::gaugeButtonCaption(const std::string& caption) {
    if (gauge_) gauge_->bb_Cancel->setText(qs(caption));
}

std::time_t QtUserInterface::now() { return std::time(nullptr); }

// The Qt side of the seam between the core and the person: message boxes, the user-ID
// dialog and the progress dialog.
#pragma once

#include "core/UserInterface.h"

#include "convmain/fmCheckID.h"
#include "widgets/fmGaugeF1.h"

#include <QPointer>

class QtUserInterface final : public UserInterface {
public:
    // Boxes and dialogs are centred over owner (the main window).
    explicit QtUserInterface(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }

    void information(const std::string& text, const std::string& caption) override;
    void error(const std::string& text, const std::string& caption) override;
    bool confirm(const std::string& text, const std::string& caption) override;
    bool askUserId(std::string& userId) override;
    void gaugeOpen() override;
    void gaugeStatus(const std::string& status, double recordRate, double fileRate) override;
    bool gaugeCancelled() override;
    void gaugeClose(int delayMs) override;
    void gaugeCaption(const std::string& caption) override;
    void gaugeButtonCaption(const std::string& caption) override;
    std::time_t now() override;

    TfmGauge* gauge() const { return gauge_; }
    TfmCheckIDF1* idDialog() const { return idDialog_; }

private:
    QPointer<QWidget> owner_;
    QPointer<TfmGauge> gauge_;
    QPointer<TfmCheckIDF1> idDialog_;
};

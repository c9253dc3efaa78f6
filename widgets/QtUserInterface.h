// The Qt side of the seam between the core and the person: message boxes and the progress
// dialog. A program that asks for a user ID adds its own dialog in a subclass.
#pragma once

#include "base/UserInterface.h"

#include "widgets/fmGaugeF1.h"

#include <QPointer>

class QtUserInterface : public UserInterface {
public:
    // Boxes and dialogs are centred over owner (the main window).
    explicit QtUserInterface(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }

    void information(const std::string& text, const std::string& caption) override;
    void error(const std::string& text, const std::string& caption) override;
    bool confirm(const std::string& text, const std::string& caption) override;
    void gaugeOpen() override;
    void gaugeStatus(const std::string& status, double recordRate, double fileRate) override;
    bool gaugeCancelled() override;
    void gaugeClose(int delayMs) override;
    void gaugeCaption(const std::string& caption) override;
    void gaugeButtonCaption(const std::string& caption) override;
    std::time_t now() override;

    TfmGauge* gauge() const { return gauge_; }

protected:
    QWidget* owner() const { return owner_; }

private:
    QPointer<QWidget> owner_;
    QPointer<TfmGauge> gauge_;
};

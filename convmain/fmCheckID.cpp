// User-ID dialog; the rules themselves are the core's (CheckIDRules).
#include "convmain/fmCheckID.h"

#include "run/CheckIDRules.h"
#include "widgets/QtText.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

// CustomizeWindowHint with these hints leaves a title bar, system menu and close button, with no
// minimise or maximise button.
TfmCheckIDF1::TfmCheckIDF1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("fmCheckIDF1");
    setWindowTitle(qs("사용자ID입력"));
    // Without auto-fill, the palette's white Window colour would not be painted behind the
    // widgets.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* head1 = new QLabel(qs("※누리로의 로그인"), this);
    auto* head2 = new QLabel(qs("사용자ID(비밀번호 제외)"), this);
    head2->setStyleSheet("color:#c00000;font-weight:bold;");
    auto* head3 = new QLabel(qs("를 입력하십시오!"), this);
    auto* caution =
        new QLabel(qs("※주의! : 선택한 변환대상 신고서의 누리로ID가 일괄적으로 변경됩니다."), this);
    caution->setStyleSheet("color:#1d3d6b;");
    auto* label = new QLabel(qs("누리로 ID"), this);

    nurilo_id = new QLineEdit(this);
    nurilo_id->setObjectName("nurilo_id");
    // At most 20 characters; the rules in CheckIDRules judge everything else.
    nurilo_id->setMaxLength(20);
    // Half-width letters and digits: no Hangul composition in this field.
    nurilo_id->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
    // Lets eventFilter catch Enter in the field.
    nurilo_id->installEventFilter(this);

    CheckIDbtn = new QPushButton(qs("확인"), this);
    CheckIDbtn->setObjectName("CheckIDbtn");
    // Not an auto-default button: when it has focus, Enter does not trigger it through the
    // dialog's default-button handling.
    CheckIDbtn->setAutoDefault(false);
    connect(CheckIDbtn, &QPushButton::clicked, this, &TfmCheckIDF1::CheckIDbtnClick);

    auto* headRow = new QHBoxLayout;
    headRow->setSpacing(2);
    headRow->addWidget(head1);
    headRow->addWidget(head2);
    headRow->addWidget(head3);
    headRow->addStretch();
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(label);
    idRow->addWidget(nurilo_id, 1);
    idRow->addWidget(CheckIDbtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(headRow);
    layout->addLayout(idRow);
    layout->addWidget(caution);
    // Fixed at the layout's preferred size, but never smaller than 460 by 130.
    setFixedSize(sizeHint().expandedTo(QSize(460, 130)));
}

void TfmCheckIDF1::CheckIDbtnClick() {
    bool accepted = false;
    // The core function decides; false means the ID was not settled, so the dialog stays open with
    // the focus back in the field.
    if (!::CheckIDbtnClick(ss(nurilo_id->text()), accepted)) {
        nurilo_id->setFocus();
        return;
    }
    // Set before closing, so that askUserId knows the rules closed the dialog and shows no notice
    // of its own on a rejection.
    ClosedByRules = true;
    if (accepted)
        accept();
    else
        reject();
}

// nurilo_idKeyPress: Enter in the field acts as the button.
bool TfmCheckIDF1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == nurilo_id && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return and the keypad's Enter both count; the key press is consumed, so the field
            // sees neither.
            CheckIDbtnClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Notices window.
#include "convmain/fmAlarmF1.h"

#include "base/Config.h"
#include "widgets/Application.h"
#include "widgets/QtText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// Written only by the check box's toggled handler; read when the window finishes.
std::string AlarmOffFg;

// Each openHeight is the fixed pixel height of its panel when opened; the body text is not
// measured, so a longer text needs a larger number.
const TNoticeText NoticeTexts[4] = {
    {"0. 법인세 변환 프로그램 변경 내용", 178,
     "2008년 12월 이후에 사업연도가 끝나는 법인이 제출하는 서식이 새로 추가되거나 바뀌었습니다.\n"
     "새 서식과 바뀐 항목은 변환할 때 새 기준으로 점검되므로, 세무회계프로그램 또는 작성프로그램을\n"
     "최신 버전으로 바꾼 뒤 신고파일을 다시 만들어 변환하여 주십시오.\n"
     "성실중소법인 신고(A260)를 위한 축소 서식(A259~A263)을 변환할 수 있습니다.\n"
     "변환 화면에서 [법인세정기신고]를 고르고 A260 신고파일을 선택하면 함께 점검됩니다."},
    {"1. 전자신고시 유의사항", 210,
     "중간예납 신고서를 정기신고로 변환하지 마십시오. 변환 화면에서 신고서 종류를 먼저 고른 뒤\n"
     "파일을 선택하여야 합니다(중간예납은 직전사업년도 기준과 자기계산 기준이 따로 있습니다).\n"
     "지점 법인은 지점의 사업자등록번호가 아니라 본점의 사업자등록번호로 신고하여야 합니다.\n"
     "다른 법인의 사업자등록번호를 잘못 넣어 신고하는 일이 없도록 신고서 머리 정보를 확인하십시오.\n"
     "폐업한 법인은 폐업일이 속하는 사업연도의 신고서만 제출할 수 있습니다.\n"
     "변환 결과에 오류가 있는 신고서는 전자신고할 수 없으니 [오류자료 조회]에서 내용을 확인하고\n"
     "작성프로그램에서 고친 뒤 다시 변환하여 주십시오."},
    {"2. 조정후수입금액명세서(A111) 작성시 유의사항", 119,
     "업태와 종목은 수입금액이 큰 순서대로 적고, 업종코드는 사업자등록증의 업종과 같게 적어 주십시오.\n"
     "업종별 수입금액의 합계가 손익계산서의 매출액과 맞지 않으면 오류로 표시됩니다."},
    {"3. 당기순이익 과세법인 전자신고의 경우", 178,
     "당기순이익 과세법인은 비영리법인 신고서(A138)를 선택하여 신고할 수 없습니다.\n"
     "일반법인 신고서(A100)로 작성하여 변환하여 주십시오.\n"
     "A138로 만든 파일을 변환하면 필수서식 점검에서 오류가 표시되며, 이 경우 작성프로그램에서\n"
     "법인구분을 확인한 뒤 신고파일을 다시 만들어 변환하여야 합니다."},
};

namespace {
// Height of a panel showing its heading alone; it is also the test for open, so every openHeight
// in NoticeTexts must exceed it.
constexpr int ClosedHeight = 30;
}

TfmAlarmF1::TfmAlarmF1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("fmAlarmF1");
    setWindowTitle(qs("공지사항"));
    UDP_FitAndCentre(this, QSize(866, 392));
    // The window deletes itself once closed, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* head = new QLabel(qs("공 지 사 항"), this);
    head->setAlignment(Qt::AlignCenter);
    head->setStyleSheet("background:#16335c;color:#ffffff;font-size:16pt;font-weight:bold;padding:6px;");

    auto* box = new QScrollArea(this);
    box->setWidgetResizable(true);
    auto* inner = new QWidget(box);
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->setSpacing(4);
    innerLayout->setContentsMargins(4, 4, 4, 4);
    // Only the first notice starts open; the others show their heading at ClosedHeight with the
    // body hidden.
    for (int i = 0; i < 4; ++i) {
        const TNoticeText& t = NoticeTexts[i];
        auto* panel = new QFrame(inner);
        panel->setFrameShape(QFrame::Box);
        panel->setStyleSheet(
            "QFrame{background:#ffffff;border:1px solid #b7c7de;}"
            "QLabel{border:none;}");
        auto* heading = new QLabel(qs(t.heading), panel);
        heading->setStyleSheet("font-weight:bold;color:#1d3d6b;");
        heading->setCursor(Qt::PointingHandCursor);
        auto* click = new QLabel(qs("☜ 클릭"), panel);
        click->setStyleSheet("color:#c00000;");
        click->setCursor(Qt::PointingHandCursor);
        auto* body = new QLabel(qs(t.body), panel);
        body->setWordWrap(true);
        body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* row = new QHBoxLayout;
        row->addWidget(heading);
        row->addWidget(click);
        row->addStretch();
        auto* pl = new QVBoxLayout(panel);
        pl->setContentsMargins(8, 4, 8, 4);
        pl->addLayout(row);
        pl->addWidget(body, 1);
        // Both the heading and the click label report mouse releases to this window, which toggles
        // the panel they belong to.
        heading->installEventFilter(this);
        click->installEventFilter(this);
        // notices_ keeps the same index as NoticeTexts, which togglePanel and panelOpen use.
        notices_.push_back({panel, body, t.openHeight, {heading, click}});
        panel->setFixedHeight(i == 0 ? t.openHeight : ClosedHeight);
        body->setVisible(i == 0);
        innerLayout->addWidget(panel);
    }
    innerLayout->addStretch();
    box->setWidget(inner);

    cb_AlarmOff = new QCheckBox(qs("  다음부터 공지사항 알림창 열지않음"), this);
    cb_AlarmOff->setObjectName("cb_AlarmOff");
    // Hidden from the start; its toggled handler still records the choice whenever the state
    // changes.
    cb_AlarmOff->hide();
    // A one-character 'Y' or 'N'.
    connect(cb_AlarmOff, &QCheckBox::toggled, this, [](bool on) { AlarmOffFg.assign(1, on ? 'Y' : 'N'); });

    bb_Close = new QPushButton(qs("닫 기"), this);
    bb_Close->setObjectName("bb_Close");
    bb_Close->setCursor(Qt::PointingHandCursor);
    connect(bb_Close, &QPushButton::clicked, this, &QDialog::close);
    // Every way of closing (button, Escape, the window's close icon) ends here.
    connect(this, &QDialog::finished, this, [] {
        // Only 'Y' writes always_open=0 in the Notice section; 'N' or the untouched '' writes
        // nothing, so clearing the box never writes a setting back.
        if (AlarmOffFg == "Y") UDF_PutINI("Notice", "always_open", "0");
    });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cb_AlarmOff);
    bottom->addStretch();
    bottom->addWidget(bb_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(head);
    layout->addWidget(box, 1);
    layout->addLayout(bottom);
}

bool TfmAlarmF1::panelOpen(int i) const {
    // setFixedHeight sets the maximum too, so a maximum above ClosedHeight means open; at() throws
    // std::out_of_range for i outside 0 to 3.
    return notices_.at(static_cast<size_t>(i)).panel->maximumHeight() > ClosedHeight;
}

void TfmAlarmF1::togglePanel(int i) {
    Notice& n = notices_.at(static_cast<size_t>(i));
    // open is true when the panel is now closed. Example: notice 1 at 30 goes to 210 with its body
    // shown; a second call returns it to 30 and hides the body.
    const bool open = n.panel->maximumHeight() == ClosedHeight;
    n.panel->setFixedHeight(open ? n.openHeight : ClosedHeight);
    n.body->setVisible(open);
}

bool TfmAlarmF1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // A linear search over each notice's two clickable labels; releases on other widgets fall
        // through.
        for (size_t i = 0; i < notices_.size(); ++i)
            for (QWidget* w : notices_[i].clickable)
                if (watched == w) {
                    togglePanel(static_cast<int>(i));
                    // Returning true consumes the release, so the label does nothing further with
                    // it.
                    return true;
                }
    }
    return QDialog::eventFilter(watched, event);
}

// The close button takes the focus whenever the window becomes active, so Escape or Enter
// closes it.
void TfmAlarmF1::changeEvent(QEvent* e) {
    // isActiveWindow already reflects the new state, so only activation, not deactivation, moves
    // the focus.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) bb_Close->setFocus();
    QDialog::changeEvent(e);
}

// Start dialog.
#include "convmain/fmLogin.h"

#include "base/Config.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "widgets/Application.h"
#include "widgets/FormBoxes.h"
#include "base/Launch.h"
#include "widgets/PictureButton.h"
#include "widgets/QtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The window flags leave only the title and its close button, and the dialog keeps a fixed size.
TfmLogin::TfmLogin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("fmLogin");
    setWindowTitle(qs("다온원 누리로"));
    // 520 × 353 is the size the dialog is designed for.
    UDP_FitAndCentre(this, QSize(520, 353));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* side = new QLabel(this);
    // Without its picture the side strip stays blank but keeps its 150-pixel width. The logo falls
    // back to the program's title as text.
    QPixmap sidePic = UDF_LoadPicture("login_side");
    if (!sidePic.isNull()) side->setPixmap(sidePic);
    side->setFixedWidth(150);
    auto* logo = new QLabel(this);
    QPixmap logoPic = UDF_LoadPicture("login_logo");
    if (!logoPic.isNull())
        logo->setPixmap(logoPic);
    else
        logo->setText(qs("다온원 누리로"));
    logo->setAlignment(Qt::AlignCenter);

    lb_Version = new QLabel(this);
    lb_Version->setObjectName("lb_Version");
    lb_Version->setAlignment(Qt::AlignRight);
    img_VerCheck = new PictureButton("img_VerCheck", this);
    if (!img_VerCheck->loadPicture("btn_vercheck")) img_VerCheck->setAltText(qs("최신버전확인"));
    img_next = new PictureButton("img_next", this);
    if (!img_next->loadPicture("btn_go")) img_next->setAltText(qs("다음"));
    connect(img_VerCheck, &PictureButton::clicked, this, &TfmLogin::img_VerCheckClick);
    connect(img_next, &PictureButton::clicked, this, &TfmLogin::img_nextClick);
    // Enter goes on at once; Tab reaches the version button.
    img_next->setFocus();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(img_VerCheck);
    buttons->addWidget(img_next);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 12, 12);
    right->addWidget(logo);
    right->addStretch();
    right->addWidget(lb_Version);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(side);
    layout->addLayout(right, 1);
}

// The status is kept in status_ so that status() can report it after the call. The checks run in
// order, and the first one that fails ends the program.
bool TfmLogin::FormCreate() {
    status_ = UDF_Get_Config();
    // A status that holds '6' always ends the program, whatever the person answers. Only Yes
    // starts the updater first. The configuration error boxes are not reached in this case.
    if (status_.find('6') != std::string::npos) {
        // This dialog is not shown yet: the question centres over the main window's place.
        const auto answer = UDF_AskBox(
            parentWidget(),
            UDF_BoxText(
                "[DataBase File 없음] 다운로드를 위해서는 인터넷에 연결이 되어있어야 합니다. \r계속하시겠습니까?"),
            qs("알림"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::Information);
        if (answer == QMessageBox::Yes) UDF_StartUpdater();
        return false;
    }
    // When UDF_ConfigErrShow reports false, the program ends. The version label is then never
    // filled.
    if (!UDF_ConfigErrShow(status_)) return false;
    // A status that holds '5' turns the version button off, but the person can still go on.
    if (status_.find('5') != std::string::npos) img_VerCheck->setActive(false);
    lb_Version->setText(qs("Version : " + ProgVer));
    return true;
}

// Rejecting after starting the updater makes UDF_StartDialog return false, so the program ends
// while the updater runs.
void TfmLogin::img_VerCheckClick() {
    UDF_StartUpdater();
    reject();
}

void TfmLogin::img_nextClick() { accept(); }

// The dialog lives on the stack and is destroyed on return. FormCreate runs before exec, so its
// boxes appear before the dialog is shown, and a failed check means the dialog is never shown. The
// data module is created only after OK.
bool UDF_StartDialog(QWidget* mainWindow) {
    TfmLogin login(mainWindow);
    if (!login.FormCreate() || login.exec() != QDialog::Accepted) return false;
    DataModule1.DataModuleCreate();
    return true;
}

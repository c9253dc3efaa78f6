// Personal-data deletion dialog.
#include "convmain/frmFileDelete.h"

#include "widgets/FormBoxes.h"
#include "widgets/PictureButton.h"
#include "widgets/QtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The constructor builds a fixed 420 by 150 dialog: a wrapped prompt above a centred row of two
// picture buttons. Delete leads to a second confirmation box, while Cancel rejects the dialog at
// once.
TfrmFileDelete::TfrmFileDelete(QWidget* parent) : QDialog(parent) {
    setObjectName("frmFileDelete");
    setWindowTitle(qs("개인정보삭제안내"));
    auto* text = new QLabel(qs("개인정보 보호를 위해 PC에 저장된 모든 신고자료를 삭제하시겠습니까 ?"), this);
    text->setWordWrap(true);
    text->setStyleSheet("font-size:11pt;padding:12px;");

    img_Delete = new PictureButton("img_Delete", this);
    // When the picture cannot be loaded, the button shows a text caption instead, so it stays
    // usable without the image files.
    if (!img_Delete->loadPicture("btn_delete")) img_Delete->setAltText(qs("삭제"));
    img_Cancel = new PictureButton("img_Cancel", this);
    if (!img_Cancel->loadPicture("btn_cancel")) img_Cancel->setAltText(qs("취소"));
    connect(img_Delete, &PictureButton::clicked, this, &TfrmFileDelete::img_DeleteClick);
    connect(img_Cancel, &PictureButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(img_Delete);
    buttons->addWidget(img_Cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    setFixedSize(420, 150);
}

void TfrmFileDelete::img_DeleteClick() {
    const auto answer = UDF_AskBox(
        this,
        UDF_BoxText("기존 자료가 삭제되므로 변환작업을 다시하여야합니다.\r\r그래도 삭제 하시겠습니까 ?"),
        qs("확인"), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Only Yes accepts. No and Cancel in the second box leave this dialog open, so the person can
    // still press its own Cancel button.
    if (answer == QMessageBox::Yes) accept();
}

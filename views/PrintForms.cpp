// Layouts of the four print forms of the result views.
#include "views/PrintForms.h"

#include "widgets/QtText.h"
#include "widgets/ReportMask.h"

namespace zur::views {

using report::Align;
using report::Font;
using report::Item;
using Kind = report::Item::Kind;

namespace {

// An amount as the mask takes it; nothing for one that could not be read.
QString raw(const Amount& a) { return a ? QString::number(*a) : QString(); }

// A fixed-text item. The aggregate's order is kind, x, y, width, height, text, mask, alignment,
// font, a flag and frame; label always leaves that flag false. frame boxes the item, as the
// caption cells of the heads use.
Item label(double x, double y, double w, double h, const QString& text, Align a = Align::Left, Font f = {},
           bool frame = false) {
    return {Kind::Label, x, y, w, h, text, {}, a, f, false, frame};
}
// A data item: name picks the dataset column printed for each row, and mask formats its value (for
// example "###,##0" groups an amount's thousands). No font is set.
Item field(double x, double y, double w, double h, const QString& name, Align a = Align::Left,
           const QString& mask = {}, bool frame = false) {
    return {Kind::Field, x, y, w, h, name, mask, a, {}, false, frame};
}

const Font TitleFont{19, true, true};
const Font CaptionFont{12, true, false};
const QString FooterText = QStringLiteral("다 온 원 전 자 신 고");

// "페이지 번호" and the page number at the right of a page of the given width.
report::Band pageNumberBand(double width) {
    report::Band b;
    b.height = 7;
    // The caption ends at width - 20 and the number starts at width - 18, so a gap of 2 parts them
    // and the number ends flush with the right edge. With a width of 277 the caption spans 232 to
    // 257.
    b.items = {label(width - 45, 1, 25, 5, QStringLiteral("페이지 번호"), Align::Right),
               {Kind::PageNumber, width - 18, 1, 18, 5, {}, {}, Align::Left, {}, false, false}};
    return b;
}

// A rule across the full width, 1 below the band top, with the centred footer text under it. Every
// form here sets this footer except TfmErrView_rept.
report::Band footerBand(double width) {
    report::Band b;
    b.height = 9;
    b.items = {{Kind::Line, 0, 1, width, 0, {}, {}, Align::Left, {}, false, false},
               label(0, 2.5, width, 5, FooterText, Align::Center, {13, true, false})};
    return b;
}

// The title, the boxed business captions and values, and the captions of the list of the
// error print forms.
report::Band errorHeadBand(const QString& title, const QString& createDtMask) {
    // The width of the landscape forms. The five pairs below add up to exactly this:
    // 14+60+22+30+20+22+20+40+20+29 = 277, so the boxed row fills the line.
    constexpr double W = 277;
    report::Band b;
    b.height = 30;
    b.items = {label(0, 0, W, 9, title, Align::Center, TitleFont)};
    // mask is a reference, so it points at none or at createDtMask, and both live until the band
    // is built. Only the create date can take a mask.
    struct Pair { const char* caption; const char* field; double cw, vw; const QString& mask; };
    const QString none;
    const Pair pairs[] = {{"상호", "trade_nm1", 14, 60, none},
                          {"사업자번호", "resid_busnid_s", 22, 30, none},
                          {"신고구분", "rtn_tp", 20, 22, none},
                          {"사용자ID", "user_id", 20, 40, none},
                          {"제출년월", "create_dt", 20, 29, createDtMask}};
    // x walks left to right, each caption box followed directly by its value box. For example, 상호
    // covers 0 to 14, trade_nm1 covers 14 to 74, and 사업자번호 starts at 74.
    double x = 0;
    for (const Pair& p : pairs) {
        b.items.push_back(label(x, 12, p.cw, 7, QString::fromUtf8(p.caption), Align::Center, CaptionFont, true));
        x += p.cw;
        b.items.push_back(field(x, 12, p.vw, 7, p.field, Align::Left, p.mask, true));
        x += p.vw;
    }
    // The list captions sit at y 22 to 29, inside the 30-high band. The 번호 caption is 16 wide and
    // covers the running count of the detail band, whose message column starts at 17.
    b.items.push_back(label(0, 22, 16, 7, QStringLiteral("번호"), Align::Center, CaptionFont, true));
    b.items.push_back(label(16, 22, W - 16, 7, QStringLiteral("에러 내용"), Align::Center, CaptionFont, true));
    return b;
}

report::Band errorDetailBand() {
    report::Band b;
    b.height = 6;
    // A per-row running count sits right-aligned in the first 14 units. For the message width, 978
    // pixels at 96 per inch give 978 × 25.4 / 96 ≈ 258.8 units, so a message starting at 17 ends
    // near 275.8, inside the 277 width.
    b.items = {{Kind::RunningCount, 0, 0, 14, 6, {}, {}, Align::Right, {}, false, false},
               // The message column is 978 design pixels wide.
               {Kind::Field, 17, 0.5, 978 * 25.4 / 96, 5.5, "error_msg", {}, Align::Left, {}, true, false}};
    return b;
}

// cols and each row's values must keep the same order: nine named values, then one key_ column per
// ReturnKeyNames entry, which TfmErrView_rept groups on.
report::Dataset errorData(const std::vector<ErrorPrintRow>& rows) {
    QStringList cols = {"resid_busnid_s", "seqno", "trade_nm1", "txtp_cd", "rtn_tp", "txpayer_tp", "user_id",
                        "create_dt", "error_msg"};
    for (const char* k : ReturnKeyNames) cols << QString("key_") + k;
    report::Dataset d(cols);
    for (const ErrorPrintRow& r : rows) {
        QStringList v = {qs(r.busnidDashed), qs(r.seqno), qs(r.tradeName), qs(r.txtpCd), qs(r.rtnTp),
                         qs(r.txpayerTp), qs(r.userId), qs(r.createDt), qs(r.errorMsg)};
        // r.key is held in ReturnKeyNames order, so each key value lands under its matching key_
        // column.
        for (const std::string& k : r.key) v << qs(k);
        d.addRow(v);
    }
    return d;
}

}  // namespace

// Prints every listed return's errors. The head is a group header rather than a column header, so
// it repeats with each return's own values, and no page footer is set.
PrintForm TfmErrView_rept(const std::vector<ErrorPrintRow>& rows) {
    PrintForm f;
    f.caption = QStringLiteral("법인세 변환 오류사항 조회");
    f.layout.orientation = QPageLayout::Landscape;
    f.layout.pageHeader = pageNumberBand(277);
    // No mask is passed here, so the create date prints without the ####-##-## mask that the
    // single-return form uses.
    f.layout.groupHeader = errorHeadBand(QStringLiteral("법인세 변환 오류사항 조회"), {});
    f.layout.detail = errorDetailBand();
    // One group per return (its full key), each after the first on a page of its own: the
    // group header's kind, user and date belong to one return, and a business with two
    // returns would otherwise see the second one's errors under the first one's header.
    for (const char* k : ReturnKeyNames) f.layout.groupFields << QString("key_") + k;
    f.layout.newPageAfterGroup = true;
    f.data = errorData(rows);
    return f;
}

// Prints the errors of one return. The head is a column header and the create date takes the mask
// ####-##-##, turning yyyymmdd into yyyy-mm-dd; this form has a page footer.
PrintForm TfmErrViewOne_rept(const std::vector<ErrorPrintRow>& rows) {
    PrintForm f;
    f.caption = QStringLiteral("법인세 변환 오류사항 조회(사업자)");
    f.layout.orientation = QPageLayout::Landscape;
    f.layout.pageHeader = pageNumberBand(277);
    f.layout.columnHeader =
        errorHeadBand(QStringLiteral("법인세 변환 오류사항 조회 (단일 사업자)"), QStringLiteral("####-##-##"));
    f.layout.detail = errorDetailBand();
    f.layout.pageFooter = footerBand(277);
    f.data = errorData(rows);
    return f;
}

// mode picks the three amount captions through listAmountCaptions. The detail field names and the
// dataset columns below must name the same fields.
PrintForm TfmFineView_rept(const std::vector<FineRow>& rows, int mode) {
    constexpr double W = 277;
    PrintForm f;
    f.caption = QStringLiteral("법인세 변환 정상자료 조회");
    f.layout.orientation = QPageLayout::Landscape;
    f.layout.pageHeader = pageNumberBand(W);
    const auto amounts = listAmountCaptions(mode);
    // Each column adds a framed heading in the header and a field at the same x in the detail, so
    // headings and values line up. The widths add up to 277.
    struct Col { QString caption; const char* field; double w; Align a; const char* mask; };
    const Col cols[] = {{"번호", "number", 14, Align::Center, ""},
                        {"상호", "trade_nm1", 62, Align::Left, ""},
                        {"사업자번호", "resid_busnid", 29, Align::Center, ""},
                        {"사업년도종료일", "busn_year_to_dt", 29, Align::Center, ""},
                        {"신고구분", "rtn_tp", 21, Align::Center, ""},
                        {"구비서류", "doc_count", 19, Align::Center, ""},
                        {qs(amounts[0]), "ass_stdamt_tot", 34, Align::Right, "###,##0"},
                        {qs(amounts[1]), "bal_bepay_tx_tot", 34, Align::Right, "###,##0"},
                        {qs(amounts[2]), "bal_bepay_tx", 35, Align::Right, "###,##0"}};
    report::Band& head = f.layout.columnHeader;
    head.height = 20;
    head.items = {label(0, 0, W, 9, f.caption, Align::Center, TitleFont)};
    report::Band& detail = f.layout.detail;
    detail.height = 6;
    double x = 0;
    for (const Col& c : cols) {
        head.items.push_back(label(x, 12, c.w, 7, c.caption, Align::Center, CaptionFont, true));
        detail.items.push_back(field(x, 0, c.w, 6, c.field, c.a, c.mask));
        x += c.w;
    }
    f.layout.pageFooter = footerBand(W);

    // Amounts go in unformatted through raw, and the detail's ###,##0 mask does the grouping; an
    // amount that could not be read stays an empty cell.
    report::Dataset d({"number", "trade_nm1", "resid_busnid", "busn_year_to_dt", "rtn_tp", "doc_count",
                       "ass_stdamt_tot", "bal_bepay_tx_tot", "bal_bepay_tx"});
    for (const FineRow& r : rows) {
        // An rtn_tp of "1" prints as 정기신고 and "3" as 중간예납; any other value prints blank.
        const char* kind = r.rtnTp == "1" ? "정기신고" : r.rtnTp == "3" ? "중간예납" : "";
        // The print shows bal_bepay_tx as selected: the list's refund rule is the window's.
        d.addRow({QString::number(r.number), qs(r.tradeName), qs(r.busnidDashed),
                  qs(report::applyMask(r.busnYearToDt, "####-##-##")), QString::fromUtf8(kind), qs(r.docCount),
                  raw(r.assStdamtTot), raw(r.balBepayTxTot), raw(r.balBepayTx)});
    }
    f.data = d;
    return f;
}

PrintForm TfmSearchView_rept(const ReturnDetail& r, const std::vector<AttachedForm>& forms, int mode) {
    // The portrait width. Each row of boxes adds up to it: 54+36+36+32+32 for the return's values
    // and 15+80+15+80 for the form list.
    constexpr double W = 190;
    PrintForm f;
    f.caption = QStringLiteral("법인세 변환 상세조회");
    f.layout.orientation = QPageLayout::Portrait;

    report::Band& head = f.layout.pageHeader;
    // Starts from the page-number band and grows it to 84, so the title, values, amounts and list
    // captions all belong to the page header band.
    head = pageNumberBand(W);
    head.height = 84;
    head.items.push_back(label(0, 8, W, 9, f.caption, Align::Center, TitleFont));

    const QString values[] = {qs(r.tradeName), qs(r.busnidDashed), qs(report::applyMask(r.busnYearToDt, "####-##-##")),
                              qs(r.rtnTp), qs(r.docCount)};
    const char* captions[] = {"상호", "사업자등록번호", "사업년도종료일", "신고구분", "첨부서류"};
    const double widths[] = {54, 36, 36, 32, 32};
    double x = 0;
    // Captions sit at y 20 with the values right below at 27, both 7 high. The values are fixed
    // labels, not fields, because they come from the one return rather than from the dataset.
    for (int i = 0; i < 5; ++i) {
        head.items.push_back(label(x, 20, widths[i], 7, QString::fromUtf8(captions[i]), Align::Center, CaptionFont, true));
        head.items.push_back(label(x, 27, widths[i], 7, values[i], Align::Center, {}, true));
        x += widths[i];
    }

    head.items.push_back(label(0, 37, W, 7, QStringLiteral("주요금액"), Align::Center, CaptionFont, true));
    const auto modeCaptions = detailAmountCaptions(mode);
    const QString amountCaptions[] = {QStringLiteral("수입금액"), qs(modeCaptions[0]), qs(modeCaptions[1]),
                                      qs(modeCaptions[2]), qs(modeCaptions[3]), qs(modeCaptions[4]),
                                      qs(modeCaptions[5]), qs(modeCaptions[6])};
    // bal_pay_tx as selected: the window's refund rule does not apply to the print.
    const Amount amounts[] = {r.revn, r.assStdamtTot, r.calculTxTot, r.totDetrmTxTot,
                               r.prpaidTxTot, r.balBepayTxTot, r.instpayTx, r.balPayTx};
    // Eight amounts in two lines of four cells, each W / 4 = 47.5 wide. For example, i = 5 lands
    // at x 47.5, y 58, with its value at y 65. formatAmount shapes the values here, so an unread
    // amount shows blank.
    for (int i = 0; i < 8; ++i) {
        const double cx = (i % 4) * (W / 4), cy = 44 + (i / 4) * 14;
        head.items.push_back(label(cx, cy, W / 4, 7, amountCaptions[i], Align::Center, CaptionFont, true));
        head.items.push_back(label(cx, cy + 7, W / 4, 7, qs(formatAmount(amounts[i])), Align::Right, {}, true));
    }
    const double listCols[] = {15, 80, 15, 80};
    const char* listCaptions[] = {"번호", "서식명", "번호", "서식명"};
    x = 0;
    // Only the form list's captions go into the head, at y 76 to 83, just inside the 84 height;
    // the list rows come from the detail band.
    for (int i = 0; i < 4; ++i) {
        head.items.push_back(label(x, 76, listCols[i], 7, QString::fromUtf8(listCaptions[i]), Align::Center,
                                   CaptionFont, true));
        x += listCols[i];
    }

    report::Band& detail = f.layout.detail;
    detail.height = 6;
    detail.items = {field(0, 0, 15, 6, "number1", Align::Right), field(15, 0, 80, 6, "table_nm1"),
                    field(95, 0, 15, 6, "number2", Align::Right), field(110, 0, 80, 6, "table_nm2")};
    f.layout.pageFooter = footerBand(W);

    // Odd-numbered forms open a line, even-numbered ones fill its second half.
    report::Dataset d({"number1", "table_nm1", "number2", "table_nm2"});
    // i steps by two. Five forms give the lines (1,2), (3,4) and (5, blank); the last two cells
    // stay empty when the count is odd.
    for (size_t i = 0; i < forms.size(); i += 2) {
        QStringList line = {QString::number(forms[i].number), qs(forms[i].tableName), {}, {}};
        if (i + 1 < forms.size()) {
            line[2] = QString::number(forms[i + 1].number);
            line[3] = qs(forms[i + 1].tableName);
        }
        d.addRow(line);
    }
    f.data = d;
    return f;
}

}  // namespace zur::views

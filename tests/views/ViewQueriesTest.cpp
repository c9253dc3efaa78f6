// The statements of the error view, the correct-data view and the return detail.
#include "views/ViewQueries.h"

#include "tests/views/ViewFixture.h"

#include <gtest/gtest.h>

using namespace zur::views;
using viewtest::Key;

namespace {

// Business A has two returns with errors, B is clean, C has errors but no header row.
struct ErrorRoot : viewtest::ViewDb {
    // a1 and a2 share a business number and differ only in rtn ("1" against "3"), making them two
    // returns of one business. c has error rows but no header.
    Key a1{"1111111111"}, a2{"1111111111", "1", "202401", "3"}, b{"2222222222"}, c{"3333333333"};
    ErrorRoot() {
        header(a1, "가나상사", "1");
        header(a2, "가나상사", "1");
        header(b, "다라물산", "2");
        // Messages are inserted out of seqno order (7, 2, 5), so the tests can show they come back
        // sorted by seqno.
        error(a1, 7, "셋째 메시지");
        error(a1, 2, "첫째 메시지");
        error(a1, 5, "둘째 메시지");
        error(a2, 9, "중간예납 메시지");
        error(c, 11, "머리 없는 메시지");
    }
};

}  // namespace

// Returns a1, a2 and c give three rows. b has a header but no error rows, so it is absent.
TEST(ErrorView, ListsEachReturnWithErrorsOnceWithItsMessagesInOrder) {
    ErrorRoot r;
    const ErrorList list = loadErrorList(r.db);
    ASSERT_EQ(list.tables.size(), 1u);
    EXPECT_EQ(list.tables[0].name, "bnak2457");
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[0].tradeName, "가나상사");
    EXPECT_EQ(list.rows[1].tradeName, "가나상사");
    EXPECT_EQ(list.rows[0].busnid, "1111111111");
    EXPECT_EQ(list.rows[2].busnid, "3333333333");
    EXPECT_EQ(list.rows[2].tradeName, "");   // no header row: listed without a name

    const ErrorTable& t = list.tables[0];
    // errorMessageText follows each message with a blank line, so the text ends in "\n\n".
    EXPECT_EQ(errorMessageText(loadErrorMessages(r.db, t, list.rows[0].keyValues)),
              "첫째 메시지\n\n둘째 메시지\n\n셋째 메시지\n\n");
    // The second return of the same business shows only its own messages.
    EXPECT_EQ(loadErrorMessages(r.db, t, list.rows[1].keyValues), std::vector<std::string>{"중간예납 메시지"});
    EXPECT_EQ(loadErrorMessages(r.db, t, list.rows[2].keyValues), std::vector<std::string>{"머리 없는 메시지"});
}

TEST(ErrorView, EachErrorTableListsItsOwnRowsOnce) {
    ErrorRoot r;
    r.exec("create table err_extra as select * from bnak2457 where 0");
    // Registering err_extra's key columns under data_gb '99' makes loadErrorList treat it as a
    // second error table. "where 0" copies bnak2457's columns without its rows.
    for (const char* k : ReturnKeyNames)
        r.exec("insert into dcltables (table_id, table_pk, data_gb) values ('err_extra', '" + std::string(k) +
               "', '99')");
    r.exec("insert into err_extra (" + r.keyCols() + ", seqno, error_msg) values (" +
           r.keyVals(Key{"2222222222"}) + ", 1, '다른 표의 메시지')");
    const ErrorList list = loadErrorList(r.db);
    ASSERT_EQ(list.tables.size(), 2u);
    ASSERT_EQ(list.rows.size(), 4u);
    int fromSecond = 0;
    for (const ErrorBusiness& b : list.rows) {
        // b.table indexes list.tables and tells which error table the row came from.
        if (list.tables[static_cast<size_t>(b.table)].name != "err_extra") continue;
        ++fromSecond;
        EXPECT_EQ(b.busnid, "2222222222");
        EXPECT_EQ(loadErrorMessages(r.db, list.tables[static_cast<size_t>(b.table)], b.keyValues),
                  std::vector<std::string>{"다른 표의 메시지"});
    }
    EXPECT_EQ(fromSecond, 1);
    // The report counts the five bnak2457 rows plus the one err_extra row, giving six.
    EXPECT_EQ(loadErrorReport(r.db, list).size(), 6u);
}

TEST(ErrorView, NothingListedWithoutErrorRows) {
    viewtest::ViewDb r;
    r.header({"2222222222"}, "다라물산", "2");
    EXPECT_TRUE(loadErrorList(r.db).rows.empty());
}

TEST(ErrorView, ReportHoldsEveryErrorRowGroupedByReturn) {
    ErrorRoot r;
    const ErrorList list = loadErrorList(r.db);
    // Without a row pointer, every error row of every listed return comes back: 3 + 1 + 1 = 5.
    // They follow list order, and seqno order within a return.
    const auto all = loadErrorReport(r.db, list);
    ASSERT_EQ(all.size(), 5u);
    std::vector<std::string> msgs;
    for (const auto& row : all) msgs.push_back(row.errorMsg);
    EXPECT_EQ(msgs, (std::vector<std::string>{"첫째 메시지", "둘째 메시지", "셋째 메시지", "중간예납 메시지",
                                              "머리 없는 메시지"}));
    EXPECT_EQ(all[0].busnidDashed, "111-11-11111");
    // rtn_tp "1" prints as 정기 and "3" as 중간예납, as a2's row at index 3 shows.
    EXPECT_EQ(all[0].rtnTp, "정기");
    EXPECT_EQ(all[3].rtnTp, "중간예납");
    EXPECT_EQ(all[0].createDt, "20240315");

    // One return: the same rows as the view shows for it.
    const auto one = loadErrorReport(r.db, list, &list.rows[1]);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].errorMsg, "중간예납 메시지");
}

// Every key value of a different text, so that a field taken from the wrong key column shows.
TEST(ErrorView, PrintRowTakesKindUserAndTaxpayerFromTheirOwnColumns) {
    viewtest::ViewDb r;
    // The fields in order are busnid, txtp, yymm, rtn, rsn, sn, txpayer and user. Every value
    // differs, so reading a field from a neighbouring column would fail.
    const Key k{"4444444444", "7", "202301", "3", 2, 3, "5", "user09"};
    r.header(k, "마바상사", "1");
    r.error(k, 1, "메시지");
    const auto rows = loadErrorReport(r.db, loadErrorList(r.db));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].txtpCd, "7");
    EXPECT_EQ(rows[0].txpayerTp, "5");
    EXPECT_EQ(rows[0].userId, "user09");
    EXPECT_EQ(rows[0].rtnTp, "중간예납");
}

// A business whose return of one year was refused and whose return of the year before passed
// under another name: the list, the print of all errors and the print of the selected row
// each hold the refused return's errors once, under its own name.
TEST(ErrorView, OtherReturnsOfTheBusinessLendNoNameAndDoubleNoRow) {
    viewtest::ViewDb r;
    const Key refused{"5555555555", "1", "202401"}, passed{"5555555555", "1", "202301"};
    r.header(refused, "새이름", "1");
    r.header(passed, "옛이름", "2");
    r.error(refused, 1, "하나");
    r.error(refused, 2, "둘");
    const ErrorList list = loadErrorList(r.db);
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.rows[0].tradeName, "새이름");
    // Both the full report and the one-row report must hold the two error rows once, named from
    // the 2024 header and not from the 2023 one.
    for (const auto& rows : {loadErrorReport(r.db, list), loadErrorReport(r.db, list, &list.rows[0])}) {
        ASSERT_EQ(rows.size(), 2u);
        for (const ErrorPrintRow& row : rows) EXPECT_EQ(row.tradeName, "새이름");
    }
}

TEST(ErrorView, KeyValuesAreBoundNotSpliced) {
    ErrorRoot r;
    ErrorList list = loadErrorList(r.db);
    // A quoted condition is put into the business number. Bound as a parameter it matches no
    // stored key, so no messages come back.
    list.rows[0].keyValues[0] = "1' or '1'='1";
    EXPECT_TRUE(loadErrorMessages(r.db, list.tables[0], list.rows[0].keyValues).empty());
}

TEST(BusinessNumber, DashesAndDigits) {
    EXPECT_EQ(dashedBusnid("1234567890"), "123-45-67890");
    EXPECT_EQ(busnidDigits("123-45-67890"), "1234567890");
    // An empty number still gets both dashes, while busnidDigits returns empty text for empty
    // input.
    EXPECT_EQ(dashedBusnid(""), "--");
    EXPECT_EQ(busnidDigits(""), "");
}

namespace {

// Correct returns of every kind: general (with and without refund), non-profit, small or
// medium, and the two interim bases; plus one out of range and one with errors.
struct FineRoot : viewtest::ViewDb {
    // ip and io share month 202407 and rtn "3". They differ in the interm_cal_base of their
    // bnak1852 rows, '1' against '2'.
    Key g1{"5555555555"}, g2{"1111111111"}, np{"2222222222"}, sm{"3333333333"};
    Key ip{"4444444444", "1", "202407", "3"}, io{"6666666666", "1", "202407", "3"};
    Key late{"7777777777"}, bad{"8888888888"};
    FineRoot() {
        header(g1, "마바상사");
        forms(g1, {"A100", "A101", "A102"});
        row("bnak1751", g1, ", revn, ass_stdamt_tot, calcul_tx_tot, tot_detrm_tx_tot, prpaid_tx_tot,"
            " bal_bepay_tx_tot, instpay_tx", ", 9000000, 1234567, 200000, 180000, 50000, 130000, 10000");
        row("bnak1755", g1, ", bal_bepay_tx, rfnd_corptx, offset_aft_pay_tx", ", 3000, 0, 777");

        header(g2, "가나상사");
        forms(g2, {"A100", "A101"});
        row("bnak1751", g2, ", ass_stdamt_tot, bal_bepay_tx_tot", ", 500, 600");
        row("bnak1755", g2, ", bal_bepay_tx, rfnd_corptx, offset_aft_pay_tx", ", 40, 5, 88");

        header(np, "비영리재단");
        forms(np, {"A100"});
        row("bnak1795", np, ", corp_ass_stdamt, corp_bal_pay_1, spcl_bal_pay_1", ", 100, 200, 300");

        header(sm, "성실법인");
        forms(sm, {"A100", "A101"});
        row("bnak2161", sm, ", ass_stdamt, spclvat_ass_stdamt, tx_bal_bepay_tx", ", 1000, 24, 77");

        header(ip, "직전법인");
        forms(ip, {"A100"});
        row("bnak1852", ip, ", interm_cal_base, interm_tx_corp, bepay_tx_corp, instpay_tx, revn, pay_tx",
            ", '1', 11, 22, 33, 44, 55");
        header(io, "자기법인");
        forms(io, {"A100"});
        row("bnak1852", io, ", interm_cal_base, interm_tx_corp, bepay_tx_corp, instpay_tx, ass_stdamt, bf_calcul_tx",
            ", '2', 1, 2, 3, 4, 5");

        // late is transferred on 20240420, outside the March range. bad carries flag "1" and,
        // though transferred in March, is never listed by mode 0.
        header(late, "늦은법인", "2", "20240420");
        forms(late, {"A100"});
        row("bnak1751", late, ", ass_stdamt_tot", ", 1");
        header(bad, "오류법인", "1");
        forms(bad, {"A100"});
        row("bnak1751", bad, ", ass_stdamt_tot", ", 1");
    }
};

// This collects trade names in row order, so one assertion checks both which rows a list holds and
// their order.
std::vector<std::string> names(const std::vector<FineRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.tradeName);
    return out;
}

}  // namespace

TEST(FineView, AnnualReturnsByKindThenBusinessNumber) {
    FineRoot r;
    // Mode 0 over March sorts rows by kind and then by business number, so 1111111111 comes before
    // 5555555555 within the general kind.
    const auto rows = loadFineList(r.db, 0, "20240301", "20240331").rows;
    ASSERT_EQ(names(rows), (std::vector<std::string>{"가나상사", "마바상사", "비영리재단", "성실법인"}));
    EXPECT_EQ(rows[0].indx, 1);
    EXPECT_EQ(rows[2].indx, 2);
    // From this list: general returns have indx 1, non-profit 2 and small-medium 5.
    EXPECT_EQ(rows[3].indx, 5);
    EXPECT_EQ(rows[1].number, 2);
    EXPECT_EQ(rows[2].number, 1);   // numbered within its kind

    const FineRow& g1 = rows[1];
    EXPECT_EQ(g1.busnidDashed, "555-55-55555");
    EXPECT_EQ(g1.busnYearToDt, "20231231");
    EXPECT_EQ(g1.docCount, "2종");
    EXPECT_EQ(g1.assStdamtTot, 1234567);
    EXPECT_EQ(g1.balBepayTxTot, 130000);
    EXPECT_EQ(g1.shownLastAmount(), 3000);        // no refund: bal_bepay_tx
    EXPECT_EQ(rows[0].shownLastAmount(), 88);     // refund above 0: the offset
    EXPECT_EQ(rows[2].assStdamtTot, 100);
    EXPECT_EQ(rows[2].shownLastAmount(), 300);
    // The small-medium base is ass_stdamt plus spclvat_ass_stdamt, 1000 + 24 = 1024.
    // tx_bal_bepay_tx 77 becomes balBepayTxTot.
    EXPECT_EQ(rows[3].assStdamtTot, 1024);
    EXPECT_EQ(rows[3].balBepayTxTot, 77);
    EXPECT_EQ(rows[3].docCount, "1종");
    EXPECT_EQ(selReturnKeyOf(g1), (SelReturnKey{"1", "1", "202401", "1", "1", "1", "user01", "1"}));
}

TEST(FineView, RangeAndModeSelectTheReturns) {
    FineRoot r;
    struct Case { int mode; const char* from; const char* to; std::vector<std::string> want; };
    // A one-day range includes returns of that day. A start after the end yields nothing.
    const Case cases[] = {
        {0, "20240401", "20240430", {"늦은법인"}},
        {0, "20240315", "20240315", {"가나상사", "마바상사", "비영리재단", "성실법인"}},
        {0, "20240331", "20240301", {}},   // start after end
        {1, "20240101", "20241231", {"직전법인"}},
        {2, "20240101", "20241231", {"자기법인"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(loadFineList(r.db, c.mode, c.from, c.to).rows), c.want) << c.mode << " " << c.from;
    // In mode 1, interm_tx_corp 11, bepay_tx_corp 22 and instpay_tx 33 become assStdamtTot,
    // balBepayTxTot and balBepayTx. revn and pay_tx are not shown by these fields.
    const auto interim = loadFineList(r.db, 1, "20240101", "20241231").rows;
    EXPECT_EQ(interim[0].assStdamtTot, 11);
    EXPECT_EQ(interim[0].balBepayTxTot, 22);
    EXPECT_EQ(interim[0].balBepayTx, 33);
    // The first key element is the return's rtn "3", not the annual "1".
    EXPECT_EQ(selReturnKeyOf(interim[0])[0], "3");
}

TEST(ReturnDetailView, AmountsOfEachKindAndTheRefundRule) {
    FineRoot r;
    const auto annual = loadFineList(r.db, 0, "20240301", "20240331").rows;
    ReturnDetail g1 = loadReturnDetail(r.db, "5555555555", selReturnKeyOf(annual[1]));
    ASSERT_TRUE(g1.found);
    EXPECT_EQ(g1.tradeName, "마바상사");
    EXPECT_EQ(g1.busnidDashed, "555-55-55555");
    EXPECT_EQ(g1.rtnTp, "정기");
    EXPECT_EQ(g1.docCount, "(2종)");
    // The annual amounts come from bnak1751, in the order the row was inserted. balPayTx is
    // bnak1755's bal_bepay_tx, 3000.
    EXPECT_EQ((std::array<Amount, 8>{g1.revn, g1.assStdamtTot, g1.calculTxTot, g1.totDetrmTxTot, g1.prpaidTxTot,
                                     g1.balBepayTxTot, g1.instpayTx, g1.balPayTx}),
              (std::array<Amount, 8>{9000000, 1234567, 200000, 180000, 50000, 130000, 10000, 3000}));
    EXPECT_EQ(g1.shownLastAmount(), 3000);
    // g2 asked for a refund (rfnd_corptx 5 is above 0), so its shown last amount is
    // offset_aft_pay_tx, 88.
    EXPECT_EQ(loadReturnDetail(r.db, "1111111111", selReturnKeyOf(annual[0])).shownLastAmount(), 88);

    const auto own = loadFineList(r.db, 2, "20240101", "20241231").rows;
    const ReturnDetail io = loadReturnDetail(r.db, "6666666666", selReturnKeyOf(own[0]));
    EXPECT_EQ(io.rtnTp, "중간예납");
    EXPECT_EQ(io.assStdamtTot, 4);    // own computation: ass_stdamt
    EXPECT_EQ(io.calculTxTot, 5);     // bf_calcul_tx
    EXPECT_EQ(io.totDetrmTxTot, 1);   // interm_tx_corp

    SelReturnKey missing = selReturnKeyOf(annual[1]);
    // Index 6 is the user id. A user with no header row makes the detail not found.
    missing[6] = "nobody";
    EXPECT_FALSE(loadReturnDetail(r.db, "5555555555", missing).found);
}

TEST(ReturnDetailView, AttachedFormsNumberedInFormOrder) {
    FineRoot r;
    const auto annual = loadFineList(r.db, 0, "20240301", "20240331").rows;
    const auto forms = loadAttachedForms(r.db, "5555555555", selReturnKeyOf(annual[1]));
    ASSERT_EQ(forms.size(), 3u);
    EXPECT_EQ(forms[0].number, 1);
    auto nameOf = [&](const char* code) {
        return r.text("select table_nm from dcltables where data_gb = '83' and upper(table_pk) = 'USER_ID'"
                      " and docum_cd = '" + std::string(code) + "'");
    };
    EXPECT_EQ(forms[0].tableName, nameOf("A100"));
    EXPECT_EQ(forms[1].tableName, nameOf("A101"));
    // Forms are numbered 1 to 3 in code order, A100 to A102.
    EXPECT_EQ(forms[2].number, 3);
    EXPECT_EQ(forms[2].tableName, nameOf("A102"));
    // Passing true still yields the same three forms for this return.
    EXPECT_EQ(loadAttachedForms(r.db, "5555555555", selReturnKeyOf(annual[1]), true).size(), 3u);
}

TEST(ReturnDetailView, CaptionsFollowTheMode) {
    // Each caption list changes with the mode. Only single entries are checked here.
    EXPECT_EQ(detailAmountCaptions(0)[6], "농어촌특별세");
    EXPECT_EQ(detailAmountCaptions(1)[1], "임시투자세액공제액");
    EXPECT_EQ(detailAmountCaptions(2)[2], "중간예납세액");
    EXPECT_EQ(listAmountCaptions(0)[0], "과세표준");
    EXPECT_EQ(listAmountCaptions(2)[2], "분납세액");
}

namespace {

// The tables of the small-medium and interim returns as they are while their forms' layouts
// are not built: the key columns and the whole line as one text.
struct PlaceholderRoot : FineRoot {
    // Dropping and recreating the two tables loses FineRoot's amount rows. One raw_data row each
    // for sm and ip takes their place.
    PlaceholderRoot() {
        for (const char* t : {"bnak2161", "bnak1852"}) {
            exec(std::string("drop table ") + t);
            exec(std::string("create table ") + t + " (dat_tp TEXT, docum_cd TEXT, raw_data TEXT, txtp_cd TEXT,"
                 " ass_yymm_fr TEXT, resid_busnid TEXT, rtn_tp TEXT, rtn_serial_no INTEGER, serial_no INTEGER,"
                 " txpayer_tp TEXT, user_id TEXT)");
        }
        row("bnak2161", sm, ", raw_data", ", 'A1ABC'");
        row("bnak1852", ip, ", raw_data", ", 'A1ABC'");
    }
};

}  // namespace

TEST(FineView, TablesWithoutTheirColumnsYetDegradeInsteadOfFailing) {
    PlaceholderRoot r;
    // Mode 0: the small-medium return is listed with the amounts it cannot read left blank.
    const FineList annual = loadFineList(r.db, 0, "20240301", "20240331");
    ASSERT_EQ(names(annual.rows), (std::vector<std::string>{"가나상사", "마바상사", "비영리재단", "성실법인"}));
    const FineRow& sm = annual.rows[3];
    EXPECT_EQ(sm.docCount, "1종");
    EXPECT_EQ(sm.assStdamtTot, std::nullopt);
    EXPECT_EQ(sm.balBepayTxTot, std::nullopt);
    EXPECT_EQ(sm.balBepayTx, 0);   // a constant of its kind, always known
    EXPECT_EQ(formatAmount(sm.assStdamtTot), "");
    EXPECT_EQ(annual.rows[1].assStdamtTot, 1234567);   // the other kinds keep their amounts
    EXPECT_NE(annual.notice.find("정기신고(성실중소법인)"), std::string::npos);
    EXPECT_EQ(annual.notice.find("조회할 수 없습니다"), std::string::npos);

    ReturnDetail d = loadReturnDetail(r.db, "3333333333", selReturnKeyOf(sm));
    ASSERT_TRUE(d.found);
    EXPECT_EQ(d.revn, std::nullopt);
    // Like balBepayTx, totDetrmTxTot is a known 0 for this kind rather than blank.
    EXPECT_EQ(d.totDetrmTxTot, 0);

    // Modes 1 and 2: the basis of an interim return cannot be told, so nothing is listed and
    // the notice says which kind.
    for (int mode : {1, 2}) {
        const FineList interim = loadFineList(r.db, mode, "20240101", "20241231");
        EXPECT_TRUE(interim.rows.empty()) << mode;
        EXPECT_NE(interim.notice.find(mode == 1 ? "중간예납(직전년도)" : "중간예납(자기계산)"), std::string::npos);
    }
    // This is ip's key as a detail request would pass it. With no readable columns the return is
    // not found, and its last amount is empty.
    SelReturnKey ip = {"3", "1", "202407", "1", "1", "1", "user01", "3"};
    const ReturnDetail unread = loadReturnDetail(r.db, "4444444444", ip);
    EXPECT_FALSE(unread.found);
    EXPECT_EQ(unread.shownLastAmount(), std::nullopt);

    // Everything readable: no notice.
    FineRoot full;
    EXPECT_EQ(loadFineList(full.db, 0, "20240301", "20240331").notice, "");
}

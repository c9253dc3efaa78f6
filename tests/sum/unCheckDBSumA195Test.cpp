// The transfer-pair check of form A195 over returns stored from lines: sides of a sheet,
// their totals lines and the pairing of transferor and transferee.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Cases of the A195_2 transfer-pair check, run through the shared runCase.
class TransferPairs : public SumCaseTest {};

TEST_P(TransferPairs, RowsOfTheRules) { runCase(); }

// A line of one side (1 transferor, 2 transferee) of a sheet: shares held and transferred.
TRec side(const char* page, const char* kind, const char* seqno, int64_t held, int64_t moved) {
    return {"84A195",
            {{"page", page},
             {"gubun", kind},
             {"seqno", seqno},
             {"own_stk_qty", std::to_string(held)},
             {"negt_stk_cnt", std::to_string(moved)}}};
}
// A side whose line matches its totals line.
std::vector<TRec> fullSide(const char* page, const char* kind, int64_t held, int64_t moved) {
    // Line and totals line carry the same amounts, so only the pairing between sides can produce a
    // row.
    return {side(page, kind, "000001", held, moved), side(page, kind, "999999", held, moved)};
}
// Concatenates in the given order. That is the stored order, which decides which side arrives
// first and what it is paired with.
std::vector<TRec> join(std::initializer_list<std::vector<TRec>> parts) {
    std::vector<TRec> r;
    for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}

// Builds one expected row: the side label goes into the form name, the page into brackets, and
// text supplies the rest of the message.
std::string row(const char* side, const char* page, const std::string& text) {
    return std::string("84|A195|A195(법인양도양수에 관한 명세서_법인양도양수내역_") + side + ") 서식의 [" +
           page + "]페이지의 " + text;
}
// Row for a side left without its counterpart, naming its kind. This helper files it under the
// transferee label whichever kind it names.
std::string unpaired(const char* page, const char* kind) {
    return row("양수자", page, std::string("양도양수내역(") + kind + ")이 일치하지 않습니다.");
}
// Row for a sheet with only one side entered, under the same label.
std::string oneSideOnly(const char* page) {
    return row("양수자", page, "양도자 또는 양수자 내역이 입력되지 않았습니다.");
}

// Rows come in the order the check meets them. In SidesAgainstTheirTotalsLines the transferor's
// held (100 vs 99) and moved (40 vs 41) rows come first. Next comes the pair row: 40 given against
// 41 taken, since the transferee lines add to 41 + 0 = 41. Last is the transferee's moved total
// (41 vs 40); its held total, 5 + 5 = 10, matches. In SharesGivenAndTakenDiffer the row shows 90
// first and 100 second.
INSTANTIATE_TEST_SUITE_P(
    A195_2, TransferPairs,
    ::testing::Values(
        // Sheet 3 holds totals lines only and is not visited.
        TSumCase{"Clean",
                 UDF_DBSum_A195_2,
                 join({fullSide("1", "1", 100, 40),
                       fullSide("1", "2", 50, 40),
                       {side("3", "1", "999999", 1, 1)},
                       {side("3", "2", "999999", 2, 2)}}),
                 {}},
        TSumCase{"SharesGivenAndTakenDiffer",
                 UDF_DBSum_A195_2,
                 join({fullSide("1", "1", 100, 100), fullSide("1", "2", 0, 90)}),
                 {row("양수자", "1", "양도주식수 (90)과 양수주식수 (100)이 일치하지 않습니다.")}},
        TSumCase{
            "SidesAgainstTheirTotalsLines",
            UDF_DBSum_A195_2,
            {side("1", "1", "000001", 100, 40), side("1", "1", "999999", 99, 41),
             side("1", "2", "000001", 5, 41), side("1", "2", "000002", 5, 0),
             side("1", "2", "999999", 10, 40)},
            {row("양도자", "1", "양도자_보유주식수 합계(100)과 계('999999') 금액(99)이 일치하지 않습니다."),
             row("양도자", "1", "양도자_주식수 합계(40)과 계('999999') 금액(41)이 일치하지 않습니다."),
             row("양수자", "1", "양도주식수 (40)과 양수주식수 (41)이 일치하지 않습니다."),
             row("양수자", "1", "양수자_주식수 합계(41)과 계('999999') 금액(40)이 일치하지 않습니다.")}},
        TSumCase{"OnlyATransferor",
                 UDF_DBSum_A195_2,
                 fullSide("1", "1", 10, 10),
                 {unpaired("1", "1"), oneSideOnly("1")}},
        TSumCase{"TransfereeFirst",
                 UDF_DBSum_A195_2,
                 {side("1", "2", "000001", 5, 0), side("1", "2", "999999", 6, 0)},
                 {row("양수자", "1", "양도양수내역 중 양도자내역 입력되지 않았습니다."),
                  row("양수자", "1", "양수자_보유주식수 합계(5)과 계('999999') 금액(6)이 일치하지 않습니다."),
                  unpaired("1", "2"), oneSideOnly("1")}},
        // Sheet 1's transferor still waits when sheet 2's comes, and sheet 2's transferee
        // then meets sheet 1's.
        TSumCase{"TwoTransferorsBeforeATransferee",
                 UDF_DBSum_A195_2,
                 join({fullSide("1", "1", 10, 10), fullSide("2", "1", 10, 10), fullSide("2", "2", 10, 10)}),
                 {oneSideOnly("1"), unpaired("2", "1"), unpaired("2", "2")}},
        TSumCase{"SideWithoutItsTotalsLine",
                 UDF_DBSum_A195_2,
                 join({fullSide("1", "1", 10, 10), {side("1", "2", "000001", 10, 10)}}),
                 {oneSideOnly("1"), row("양도자.양수자", "1", "구분(2)의 계('999999') 금액이 없습니다."),
                  oneSideOnly("1")}},
        TSumCase{
            "SideThatIsNoNumberEndsInTheFallbackRow",
            UDF_DBSum_A195_2,
            fullSide("1", "1", 10, 10),
            {"84|A195|A195(법인양도양수에 관한 명세서_법인양도양수내역_양도자.양수자) 서식의합계관련 오류점검 중 "
             "예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다."},
            "update bnak1890 set gubun = 'x'"}),
    sumCaseName);

}  // namespace

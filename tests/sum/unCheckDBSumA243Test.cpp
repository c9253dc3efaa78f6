// Sum checks of form A243 over returns stored from lines: the presence of a computation
// section, the totals of both sections and the sections the form no longer has.
#include "checks/DBChecks.h"
#include "tests/sum/SumFixture.h"

namespace {

// Tail shared with the other sum test files, appended to the A243 fallback prefix.
const std::string Fallback =
    "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// Empty fixture on which the single A243 table is instantiated.
class DeemedInterest : public SumCaseTest {};

TEST_P(DeemedInterest, RowsOfTheRules) { runCase(); }

// Builds a record from a copy of amounts with seqno set, like the line helper of the A224 file.
TRec section(const char* kind, const char* seqno, Values amounts = {}) {
    amounts["seqno"] = seqno;
    return {kind, amounts};
}

// Expected when an 83A243 record exists with neither an 84A243 nor an 85A243 record. A section
// without the choice record is not reported.
const std::string Presence =
    "84|A243|83A243(가지급금 등의 인정이자조정명세서(갑) - 1.적용 이자율 선택)서식이 존재하는 경우 "
    "84A243(2.가중평균차입이자율에 의한 가지급금 등의 인정이자 조정),85A243(3.당좌대출이자율에 의한 가지급금 등의 "
    "인정이자 조정) 서식 중 적어도 하나는 입력되어야 합니다.";
// Each row gives the stored total first and then the sum of the lines.
const std::string Weighted =
    "84|A243|A243(가지급금 등의 인정이자조정명세서(갑))서식의 가중평균차입이자율에 의한 가지급금 등 인정이자 조정에 ";
// Prefix of the 85A243 rows. A totals line without lines compares its 3 and 7 with sums of 0.
const std::string Overdraft =
    "85|A243|A243(가지급금 등의 인정이자조정명세서(갑))서식의 당좌대출이자율에 의한 가지급금 등 인정이자 "
    "조정(2007.02.28이후 대여분)에 ";
// A const char*, so cases wrap the first operand in std::string before concatenating. The text is
// shared by the rows of the 86, 87 and 88 sections.
const char* Withdrawn = "A243(가지급금 등의 인정이자조정명세서(갑))서식의 '";

// Amounts appear with thousands separators and sign: 1234567 as 1,234,567 and -5000 as -5,000. A
// withdrawn section is reported once however many rows it has, three in the 86A243 case. A243_6
// stays silent when only 83A243 is present.
INSTANTIATE_TEST_SUITE_P(
    A243, DeemedInterest,
    ::testing::Values(
        TSumCase{"ChoiceWithoutSection", UDF_DBSum_A243, {{"83A243", {}}}, {Presence}},
        TSumCase{"ChoiceWithTheOverdraftSection",
                 UDF_DBSum_A243,
                 {{"83A243", {}}, section("85A243", "000001")},
                 {}},
        TSumCase{"SectionWithoutChoice", UDF_DBSum_A243, {section("84A243", "000001")}, {}},
        TSumCase{"WeightedClean",
                 UDF_DBSum_A243_2,
                 {section("84A243", "000001", {{"adv_tempor", "100"}}),
                  section("84A243", "000002", {{"adv_tempor", "20"}}),
                  section("84A243", "999999", {{"adv_tempor", "120"}})},
                 {}},
        // Without a totals line every column with a sum is reported against 0.
        TSumCase{
            "WeightedWithoutTotalsLine",
            UDF_DBSum_A243_2,
            {section("84A243", "000001", {{"adv_tempor", "1234567"}, {"adj_amt", "-5000"}})},
            {Weighted +
                 "가지급금적수_계(항목6)(0) 와 가지급금적수(항목6) 자료의 합계(1,234,567)가 일치하지 않습니다.",
             Weighted + "조정액_계(항목13)(0) 와 조정액(항목13) 자료의 합계(-5,000)가 일치하지 않습니다."}},
        TSumCase{"WeightedFallbackRow",
                 UDF_DBSum_A243_2,
                 {},
                 {"84|A243|84A243(가지급금 등의 인정이자 조정명세서(갑)) 서식의 " + Fallback},
                 "drop table bnak2477"},
        TSumCase{
            "OverdraftTotalsLineWithoutLines",
            UDF_DBSum_A243_3,
            {section("85A243", "999999", {{"susp_tempor", "3"}, {"admit_int", "7"}})},
            {Overdraft + "가수금적수_계(항목16)(3) 와 가수금적수(항목16) 자료의 합계(0)가 일치하지 않습니다.",
             Overdraft + "인정이자_계(항목19)(7) 와 인정이자(항목19) 자료의 합계(0)가 일치하지 않습니다."}},
        TSumCase{
            "WithdrawnSectionOnceForItsRows",
            UDF_DBSum_A243_4,
            {{"86A243", {}}, {"86A243", {}}, {"86A243", {}}},
            {std::string("86|A243|86") + Withdrawn +
             "4.당좌대출이자율 등에 의한 가지급금 등 인정이자 조정' 은 삭제되었습니다. 해당 자료를 삭제하여 주십시오"}},
        TSumCase{
            "SecondWithdrawnSection",
            UDF_DBSum_A243_5,
            {{"87A243", {}}},
            {std::string("87|A243|87") + Withdrawn +
             "4.당좌대출이자율 등에 의한 가지급금 등 인정이자 조정' 은 삭제되었습니다. 해당 자료를 삭제하여 주십시오"}},
        TSumCase{"WithdrawnRateSection",
                 UDF_DBSum_A243_6,
                 {{"88A243", {}}},
                 {std::string("88|A243|88") + Withdrawn +
                  "5.이자율별 차입금 적수계산' 은 삭제되었습니다. 해당 자료를 삭제하여 주십시오"}},
        TSumCase{"WithdrawnSectionWithoutRows", UDF_DBSum_A243_6, {{"83A243", {}}}, {}}),
    sumCaseName);

}  // namespace

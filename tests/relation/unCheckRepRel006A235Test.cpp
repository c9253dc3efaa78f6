// Relation checks of the tax-haven scope sheets A235 to A237 against A216 and of the pricing
// reports A238 and A239 against A157: agreeing, each rule failing, a page that A216 lacks or
// holds twice, business years that differ within a page, names with an apostrophe or a
// leading blank, and the fallback row of every check (A236 to A239 included).
#include "tests/relation/RelationFixture.h"

namespace {

const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
// Only the inner form name; every check in this file embeds it in its rows.
const std::string A216 = "A216(조세피난처 과세조정 판정명세서(갑))";

// A216 page 1: Alpha in USD, meeting the criteria given.
TRec haven(const char* page = "1", const char* name = "Alpha", const Values& over = {}) {
    // The defaults are flag 1 Y, flag 2 N and forn_hldcomp_fg Y. A case changes one of them
    // through over, and the value it sets, such as N, is what its row shows.
    return {"83A216", with({{"page", page}, {"trade_nm", name}, {"unit", "USD"}, {"busntp_ownerbusn_fg1", "Y"},
                            {"busntp_ownerbusn_fg2", "N"}, {"forn_hldcomp_fg", "Y"}},
                           over)};
}
// kind picks the sheet (83A235, 83A236 or 83A237), and name is stored as trns_nm so it can be
// compared with A216's trade_nm.
TRec sheet(const char* kind, const char* page = "1", const char* name = "Alpha", const char* unit = "USD") {
    Values v = {{"page", page}, {"trns_nm", name}};
    // kind is converted to std::string first, because comparing the const char* directly would
    // compare pointers. A237 gets no unit, and none of its cases expect a currency row.
    if (std::string(kind) != "83A237") v["unit"] = unit;
    return {kind, v};
}
// A line of A236's transaction part with its three business years.
TRec years(const char* seqno, const char* from2 = "20240101", const char* to2 = "20241231") {
    // Kind 84A236 is A236's transaction part. Years 1 and 3 are fixed, so a case varies only year
    // 2, and every line stays on page 1.
    return {"84A236", {{"page", "1"}, {"seqno", seqno}, {"busn_year1_fr", "20230101"}, {"busn_year1_to", "20231231"},
                       {"busn_year2_fr", from2}, {"busn_year2_to", to2}, {"busn_year3_fr", "20250101"}, {"busn_year3_to", "20251231"}}};
}
// Used for both A238 and A239; extern_nor_trade_nm is compared with a157's trade_nm1 on the same
// seqno.
TRec party(const char* kind, const char* seqno, const char* name) { return {kind, {{"seqno", seqno}, {"extern_nor_trade_nm", name}}}; }
TRec a157(const char* seqno, const char* name) { return {"83A157", {{"seqno", seqno}, {"trade_nm1", name}}}; }

// The page, name and unit rows of the A235 check begin with this header. Its criteria row begins
// with a different one (next line), so each expected row must use its own prefix.
const std::string A235 = "83|A235|83A235(조세피난처 과세조정 적용범위 판정명세서(갑)) 서식의 해당 ";
const std::string A235Criteria = "83|A235|A235(조세피난처 과세조정 적용범위 판정명세서(갑))서식의 (";
// Builds the criteria row from the page and the two flags as A216 holds them. Where A216 has no
// such page, both flags come out empty, as in "()".
std::string a235Criteria(const char* page, const char* fg1, const char* fg2) {
    return A235Criteria + page + ")페이지에 해당하는 " + A216 + "서식의 항목(21)[제18조제1항제1호의 기준에 해당하는지 여부](" + fg1 +
           ")가 'Y' 또는 항목(22)[제18조제1항제2호의 기준에 해당하는지 여부](" + fg2 + ")가 'Y' 이어야 합니다.";
}
const std::string A236 = "83|A236|83A236(조세피난처 과세조정 적용범위 판정명세서(을)-공통) 서식의 ";
const std::string A237 = "83|A237|83A237(조세피난처 과세조정 적용범위 판정명세서(병)_공통) 서식의 해당 ";
// The A238 and A239 leads end inside "일련번호(", so each row appends the seqno and then ")".
const std::string A238 = "83|A238|83A238(무형자산에 대한 정상가격산출방법신고서_국외특수관계자 ) 서식의 해당 일련번호(";
const std::string A239 = "83|A239|83A239(용역거래에 대한 정상가격산출방법신고서 ) 서식의 해당 일련번호(";

// One fixture per check, so each suite below carries its own name.
class A235Relation : public RelationTest {};
class A236Relation : public RelationTest {};
class A237Relation : public RelationTest {};
class A238Relation : public RelationTest {};
class A239Relation : public RelationTest {};

TEST_P(A235Relation, PagesOfA216) { expectRows(UDF_RepRel_A235, GetParam()); }
TEST_P(A236Relation, PagesOfA216AndBusinessYears) { expectRows(UDF_RepRel_A236, GetParam()); }
TEST_P(A237Relation, PagesOfA216) { expectRows(UDF_RepRel_A237, GetParam()); }
TEST_P(A238Relation, PartiesOnA157) { expectRows(UDF_RepRel_A238, GetParam()); }
TEST_P(A239Relation, PartiesOnA157) { expectRows(UDF_RepRel_A239, GetParam()); }

// In PageTwiceOnA216, two A216 records for page 1 give the page-missing row alone and no criteria
// row: a page held twice is reported the same way as one that is absent. In NameUnitAndCriteria,
// flag 1 is set to N while flag 2 keeps its default N, so the row shows (N) and (N). The
// apostrophe in O'Hara reaches the row unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, A235Relation,
    ::testing::Values(
        RelCase{"Clean", {haven(), sheet("83A235")}, {}, {}},
        // A page that A216 lacks: the page row, then the criteria row with empty values.
        RelCase{"PageMissing", {haven(), sheet("83A235", "2")}, {},
                {A235 + "페이지번호(2)가 " + A216 + " 페이지번호에 존재 하지 않습니다.", a235Criteria("2", "", "")}},
        RelCase{"NameUnitAndCriteria", {haven("1", "Alpha", {{"busntp_ownerbusn_fg1", "N"}}), sheet("83A235", "1", "O'Hara", "EUR")}, {},
                {A235 + "페이지의 법인명(O'Hara)가 " + A216 + "의 해당 페이지 법인명과 상이 합니다.",
                 A235 + "페이지의 화폐단위(EUR)가 " + A216 + "의 해당 페이지 화폐단위와 상이 합니다.", a235Criteria("1", "N", "N")}},
        RelCase{"PageTwiceOnA216", {haven(), haven(), sheet("83A235")}, {},
                {A235 + "페이지번호(1)가 " + A216 + " 페이지번호에 존재 하지 않습니다."}},
        RelCase{"Fallback", {haven(), sheet("83A235")}, {},
                {"83|A235|A235(조세피난처 과세조정 적용범위 판정명세서(갑)) 서식의 " + Tail}, "update bnak2464 set page = 'x'"}),
    relCaseName);

// Header of the rows written for the 84 transaction part; it differs from A236's common-part
// header.
const std::string A236Years = "84|A236|84A236(조세피난처 과세조정 적용범위 판정명세서(을)-거래기준)서식의 ";

INSTANTIATE_TEST_SUITE_P(
    Cases, A236Relation,
    ::testing::Values(
        // The third line has no second business year at all: it differs from nothing.
        RelCase{"Clean", {haven(), sheet("83A236"), years("000001"), years("000002"), years("000003")}, {}, {},
                "update bnak2466 set busn_year2_fr = null, busn_year2_to = null where seqno = '000003'"},
        RelCase{"CommonPartAgainstA216", {haven("1", "Alpha", {{"busntp_ownerbusn_fg1", "N"}}), sheet("83A236", "1", "Beta", "EUR")}, {},
                {A236 + "해당 페이지의 법인명(Beta)이  " + A216 + "의 해당 페이지 법인명과 일치 하지 않습니다.",
                 A236 + "화폐단위와 " + A216 + " 화폐단위가 일치 하지 않습니다.",
                 "83|A236|A236(조세피난처 과세조정 적용범위 판정명세서(을))서식의 (1)페이지에 해당하는 " + A216 +
                     "서식의 항목(21)[제18조제1항제2호 기준에 해당하는지 여부](N)가 'Y' 이어야 합니다."}},
        // Two lines that differ from the first in one column give that column's row once.
        RelCase{"BusinessYearsDiffer", {haven(), sheet("83A236"), years("000001"), years("000002", "20240101", "20241130"),
                                        years("000003", "20240101", "20241031")},
                {},
                {A236Years + "사업연도2_종료(20241231)일이 (1)페이지에서 각각의 일련번호 마다 사업연도 시작,종료일이 일치해야 합니다."}},
        RelCase{"PageMissing", {haven("2"), sheet("83A236")}, {},
                {A236 + "해당 페이지번호(1)가 " + A216 + " 페이지에 존재 하지 않습니다.",
                 "83|A236|A236(조세피난처 과세조정 적용범위 판정명세서(을))서식의 (1)페이지에 해당하는 " + A216 +
                     "서식의 항목(21)[제18조제1항제2호 기준에 해당하는지 여부]()가 'Y' 이어야 합니다."}},
        // A value that does not convert ends the check in its own row, not the return's walk.
        RelCase{"Fallback", {haven(), sheet("83A236")}, {},
                {"83|A236|A236(조세피난처 과세조정 적용범위 판정명세서(을)) 서식의 " + Tail}, "update bnak2465 set page = 'x'"}),
    relCaseName);

// In PageMissing, page 3 on A237 gives the page row and then the criterion row with an empty
// value. In NameAndCriterion, only forn_hldcomp_fg is set to N, and that N is what the criterion
// row shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, A237Relation,
    ::testing::Values(
        RelCase{"Clean", {haven(), sheet("83A237")}, {}, {}},
        RelCase{"NameAndCriterion", {haven("1", "Alpha", {{"forn_hldcomp_fg", "N"}}), sheet("83A237", "1", "Beta")}, {},
                {A237 + "페이지의 법인명(Beta)이 " + A216 + " 법인명이 상이 합니다.",
                 "83|A237|A237(조세피난처 과세조정 적용범위 판정명세서(병))서식의 (1)페이지에 해당하는 " + A216 +
                     "서식의 항목(23)[제18조의2에 해당하는지 여부](N)가 'Y' 이어야 합니다."}},
        RelCase{"PageMissing", {haven(), sheet("83A237", "3")}, {},
                {A237 + "페이지번호(3)가 " + A216 + " 존재 하지 않습니다.",
                 "83|A237|A237(조세피난처 과세조정 적용범위 판정명세서(병))서식의 (3)페이지에 해당하는 " + A216 +
                     "서식의 항목(23)[제18조의2에 해당하는지 여부]()가 'Y' 이어야 합니다."}},
        RelCase{"Fallback", {haven(), sheet("83A237")}, {},
                {"83|A237|A237(조세피난처 과세조정 적용범위 판정명세서(병)) 서식의 " + Tail}, "update bnak2467 set page = 'x'"}),
    relCaseName);

// The update in SerialMissingAndLeadingBlank gives seqno 000001 a leading blank, and the row shows
// " Alpha", so A238 counts the blank as a difference. Seqno 000002 has no A157 line at all. The
// apostrophe in O'Brien Ltd matches. The A239 fallback drops the same table as this one.
INSTANTIATE_TEST_SUITE_P(
    Cases, A238Relation,
    ::testing::Values(
        RelCase{"CleanWithApostrophe", {party("83A238", "000001", "O'Brien Ltd"), a157("000001", "O'Brien Ltd")}, {}, {}},
        RelCase{"SerialMissingAndLeadingBlank",
                {party("83A238", "000001", "Alpha"), party("83A238", "000002", "Beta"), a157("000001", "Alpha")},
                {},
                {A238 + "000001)의 법인명( Alpha)이 A157(국제거래명세서)법인명과 일치 하지 않습니다.",
                 A238 + "000002)가 A157(국제거래명세서)의 일련번호와 일치 하지 않습니다."},
                "update bnak2469 set extern_nor_trade_nm = ' Alpha' where seqno = '000001'"},
        RelCase{"Fallback", {party("83A238", "000001", "Alpha"), a157("000001", "Alpha")}, {},
                {"83|A238|A238(무형자산에 대한 정상가격산출방법신고서) 서식의 " + Tail}, "drop table bnak1826"}),
    relCaseName);

// Unlike A238, a leading blank passes here. "alpha" against "Alpha" is reported, so the name
// comparison is case sensitive.
INSTANTIATE_TEST_SUITE_P(
    Cases, A239Relation,
    ::testing::Values(
        // The name is compared without its blanks around.
        RelCase{"LeadingBlankPasses", {party("83A239", "000001", "Alpha"), a157("000001", "Alpha")}, {}, {},
                "update bnak2471 set extern_nor_trade_nm = ' Alpha'"},
        RelCase{"SerialMissingAndNameDiffers",
                {party("83A239", "000001", "Alpha"), party("83A239", "000002", "Beta"), a157("000001", "alpha")},
                {},
                {A239 + "000001)의 법인명(Alpha)이 A157(국제거래명세서)법인명과 일치 하지 않습니다.",
                 A239 + "000002)가 A157(국제거래명세서)일련번호와 일치 하지 않습니다."}},
        RelCase{"Fallback", {party("83A239", "000001", "Alpha"), a157("000001", "Alpha")}, {},
                {"83|A239|A239(용역거래에 대한 정상가격산출방법신고서) 서식의 " + Tail}, "drop table bnak1826"}),
    relCaseName);

}  // namespace

// Relation checks of the foreign-tax-credit forms: A255's limit cut to whole won and its year,
// A256 against A257 and A258, A258's parts against A125 and one another (totals lines passed
// over, a missing A125 stopping the rest), the share-ratio warning that leaves the return to
// pass, and the fallback rows.
#include "tests/relation/RelationFixture.h"

namespace {

const std::string Tail = "서식관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

TRec a101(const char* base, const char* tax) { return {"83A101", {{"ass_stdamt2", base}, {"tot_calcul_tx", tax}}}; }
TRec limit(const char* limit, const char* year = "2025", const char* income = "1") {
    return {"83A255", {{"lim_txddct_overs_pay", income}, {"lim_ddct_lim", limit}, {"busn_yy_curr", year}}};
}
const std::string A255 = "83|A255|83A255(공제감면세액계산서(5)) 서식의 ";

TRec credits(const char* paid, const char* deemed, const char* indirect) {
    return {"83A256", {{"tagt_1_amt", paid}, {"tagt_3_amt", deemed}, {"tagt_4_amt", indirect}}};
}
TRec total(const char* kind, const char* seqno, const char* column, const char* amount) { return {kind, {{"seqno", seqno}, {column, amount}}}; }
const std::string A256 = "83|A256|83A256(외국납부세액공제 등 명세서) 서식의 ";

class A255Relation : public RelationTest {};
class A256Relation : public RelationTest {};
class A258Relation : public RelationTest {};
TEST_P(A255Relation, LimitAndYear) { expectRows(UDF_RepRel_A255, GetParam()); }
TEST_P(A256Relation, AgainstA257AndA258) { expectRows(UDF_RepRel_A256, GetParam()); }
TEST_P(A258Relation, PartsAgainstA125AndEachOther) { expectRows(UDF_RepRel_A258, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, A255Relation,
    ::testing::Values(
        // 100 x 1 / 3 is cut to 33.
        RelCase{"Clean", {a101("3", "100"), limit("33")}, {}, {}},
        RelCase{"LimitAndYearDiffer", {a101("3", "100"), limit("34", "2024")}, {},
                {A255 + " 항목(6)공제한도(34)가 계산값(33)과 일치하지 않습니다.",
                 A255 + "당기사업연도(2024)는 81A100(법인세과세표준및세액신고서) 서식의 사업종료일의 연도(2025)와 일치해야 합니다."}},
        // The year of the end of the business year, whatever year it began in.
        RelCase{"YearOfTheEnd", {a101("3", "100"), limit("33", "2009")}, {{"busn_year_fr_dt", "20080401"}, {"busn_year_to_dt", "20090331"}}, {}},
        // The product leaves the 64-bit mantissa and is rounded, so the quotient is cut to
        // one won less than the tax.
        RelCase{"ProductRoundedBeforeTheQuotient",
                {a101("56850571785", "391012209"), limit("391012209", "2025", "56850571785")}, {},
                {A255 + " 항목(6)공제한도(391,012,209)가 계산값(391,012,208)과 일치하지 않습니다."}},
        RelCase{"WithoutA255", {a101("0", "100")}, {}, {}},
        RelCase{"NoBaseFallback", {limit("33")}, {}, {A255 + Tail}}),
    relCaseName);

INSTANTIATE_TEST_SUITE_P(
    Cases, A256Relation,
    ::testing::Values(
        RelCase{"Clean",
                {credits("10", "20", "30"), total("83A257", "000001", "extern_withhd_frn_paytx", "4"),
                 total("83A257", "999999", "extern_withhd_frn_paytx", "10"), total("84A257", "999999", "extern_withhd_frn_paytx", "20"),
                 total("85A258", "9999", "revn_divd_indict_frn_paytx", "30")},
                {},
                {}},
        RelCase{"WithoutA257AndA258", {credits("10", "0", "30")}, {},
                {A256 + "항목(1)금액(원화)(10)는 83A257(직접.간주외국납부세액공제 명세서) 서식의  항목(5)외국납부세액(0)과 일치해야 합니다.",
                 A256 + "항목(3)금액(원화)(30)는 85A258(간접외국납부세액공제명세서) 서식의  항목(18)수입배당금액에대응하는간접외국납부세액(0)과 "
                        "일치해야 합니다."}},
        RelCase{"WithoutA256", {total("83A257", "999999", "extern_withhd_frn_paytx", "10")}, {}, {}},
        // The row written before the value that does not convert stays.
        RelCase{"Fallback", {credits("10", "20", "30")}, {},
                {A256 + "항목(1)금액(원화)(10)는 83A257(직접.간주외국납부세액공제 명세서) 서식의  항목(5)외국납부세액(0)과 일치해야 합니다.",
                 A256 + Tail},
                "update bnak2154 set tagt_3_amt = 'x'"}),
    relCaseName);

// A subsidiary "Sub A" on page 0001 of A125 with its own subsidiary "Grand B", and every part
// of A258 referring to them; the totals lines would refer to nothing.
std::vector<TRec> indirect(const char* ratio = "255", const char* parentRatio = "255") {
    return {{"83A125", {{"page_no", "0001"}, {"nation_country_cd", "US"}, {"loc_corp_nm", "Sub A"}, {"loc_seqno_corp", "123456789"}}},
            {"84A125", {{"page_no", "0001"}, {"seqno", "000001"}, {"ivst_pcnt", parentRatio}, {"stkh_country_cd", "KR"}}},
            {"85A125", {{"page_no", "0001"}, {"seqno", "0002"}, {"trade_nm1", "Grand B"}}},
            {"83A258", {{"seqno", "0001"}, {"trade_nm", "Sub A"}, {"country_cd", "US"}, {"forn_entpri_att_no", "123456789"},
                        {"int_corp_stk_own_rt", ratio}}},
            {"83A258", {{"seqno", "9999"}, {"trade_nm", "Total"}}},
            {"84A258", {{"seqno", "0001"}, {"add_seqno", "0002"}, {"frn_comp_1_trade_nm", "Grand B"}, {"frn_comp_1_frn_comp_trade_nm", "Sub A"}}},
            {"85A258", {{"seqno", "0001"}, {"frn_comp_2_trade_nm", "Sub A"}}},
            {"85A258", {{"seqno", "9999"}, {"frn_comp_2_trade_nm", "Total"}}},
            {"86A258", {{"seqno", "0001"}, {"add_seqno", "0002"}, {"frn_comp_2_trade_nm", "Sub A"}, {"frn_comp_1_trade_nm", "Grand B"}}}};
}
std::vector<TRec> plus(std::vector<TRec> r, const std::vector<TRec>& more) {
    r.insert(r.end(), more.begin(), more.end());
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, A258Relation,
    ::testing::Values(
        RelCase{"Clean", indirect(), {}, {}},
        RelCase{"EachPartUnmatched",
                plus(indirect(),
                     {{"83A258", {{"seqno", "0002"}, {"trade_nm", "O'Neil Co"}, {"country_cd", "JP"}, {"forn_entpri_att_no", "9"}}},
                      {"84A258", {{"seqno", "0001"}, {"add_seqno", "0003"}, {"frn_comp_1_trade_nm", "Grand C"}}},
                      {"84A258", {{"seqno", "0001"}, {"add_seqno", "0002"}, {"frn_comp_1_trade_nm", "Grand B"}, {"frn_comp_1_frn_comp_trade_nm", "Sub Z"}}},
                      {"85A258", {{"seqno", "0003"}, {"frn_comp_2_trade_nm", "Sub A"}}},
                      {"86A258", {{"seqno", "0001"}, {"add_seqno", "0002"}, {"frn_comp_2_trade_nm", "Sub A"}, {"frn_comp_1_trade_nm", "Grand D"}}}}),
                {},
                {"83|A258|83A258(간접외국납부세액공제명세서)서식의 일련번호(0002), 국가코드(JP), 법인명(O'Neil Co), 해외현지기업고유번호(9)가 "
                 "83A125(해외현지법인명세서) 서식의 페이지번호, 투자국코드, 현지법인명, 현지기업고유번호과 일치하는 자료가 없습니다. ",
                 "84|A258|84A258(간접외국납부세액공제명세서)서식의 일련번호(0001), 부일련번호(0003), 법인명(Grand C)이 "
                 "85A125(해외현지법인명세서) 서식의 페이지번호, 일련번호, 자회사명과 일치하는 자료가 없습니다.",
                 "84|A258|84A258(간접외국납부세액공제명세서)서식의 일련번호(0001), 외국자회사의법인명(Sub Z)이 "
                 "83A258(간접외국납부세액공제명세서) 서식의 일련번호, 법인명과 일치하는 자료가 없습니다.",
                 "85|A258|85A258(간접외국납부세액공제명세서)서식의 일련번호(0003), 외국자회사법인명(Sub A)이 "
                 "83A258(간접외국납부세액공제명세서) 서식의 일련번호, 법인명과 일치하는 자료가 없습니다.",
                 "86|A258|86A258(간접외국납부세액공제명세서)서식의 일련번호(0001), 부일련번호(0002), 외국자회사법인명(Sub A), "
                 "외국손회사법인명(Grand D)이 84A258(간접외국납부세액공제명세서) 서식의 일련번호, 부일련번호, 외국자회사의법인명, 법인명과 "
                 "일치하는 자료가 없습니다."}},
        // Without A125 only its own row, whatever the parts hold.
        RelCase{"WithoutA125", without(plus(indirect(), {{"85A258", {{"seqno", "0003"}}}}), {"83A125", "84A125", "85A125"}), {},
                {"83|A258|A258(간접외국납부세액공제명세서)서식 제출시에는 A125(해외현지법인명세서) 서식이 존재해야 합니다."}},
        RelCase{"Fallback", indirect(), {}, {"83|A258|83A258(간접외국납부세액공제명세서) 서식의 " + Tail},
                "update bnak2157 set int_corp_stk_own_rt = 'x' where seqno = '0001'"}),
    relCaseName);

// A share ratio that differs from the Korean parent's on A125 is a warning: its row carries
// error type 3 and the return stays to be passed.
using A258Warning = RelationTest;

TEST_F(A258Warning, DifferentShareRatio) {
    const TKeys keys = storeCase({"Ratio", indirect("255", "250"), {}, {}});
    EXPECT_TRUE(check(UDF_RepRel_A258, keys));
    EXPECT_EQ(errorRows(), Rows{"83|A258|[경고]83A258(간접외국납부세액공제명세서) 서식의 일련번호(0001)의 항목(5)내국법인의주식소유비율(25.5)이 "
                                "84A125(해외현지법인명세서) 서식의  해당 페이지번호(0001)의 항목(22)모법인 지분율25과 일치하지 않습니다."});
    EXPECT_EQ(column("select error_tp from bnak2457"), Rows{"3"});
    EXPECT_EQ(dataFlag(), "3");
}

// Without a Korean shareholder on A125 the ratio is not compared.
TEST_F(A258Warning, NoKoreanShareholder) {
    const TKeys keys = storeCase({"Ratio", indirect("255", "250"), {}, {}, "update bnak2459 set stkh_country_cd = 'US'"});
    EXPECT_TRUE(check(UDF_RepRel_A258, keys));
    EXPECT_TRUE(errorRows().empty());
}

}  // namespace

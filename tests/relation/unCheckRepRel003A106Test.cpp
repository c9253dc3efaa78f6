// Relation checks of the credit and reduction summaries A106 and A107: the totals against
// A101, each statement that a credit, reduction or additional payment requires, the credits
// that the A151 rule lists but does not test, negative amounts and the fallback rows.
#include <map>

#include "run/unCheckRepRelMain.h"
#include "tests/relation/RelationFixture.h"

namespace {

// A106 holds only the form label; each expected row prepends its own form code, so the same label
// appears under A106, A100 and A151 depending on which rule fires.
const std::string A106 = "A106(공제감면세액및추가납부세액합계표(갑)) 서식의 ";
// Unlike A106, A107 already carries the "83|A107|" prefix, because every A107 row expected in this
// file is filed under that one code.
const std::string A107 = "83|A107|A107(공제감면세액및추가납부세액합계표(을)) 서식의 ";
// Tail closes the fallback row. Each Fallback case gets it by running an update that leaves a
// stored column unreadable as a number.
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// With no overrides, A106 agrees with computation(): the total and credit subtotal are both 1000
// against 1000, and the reduction subtotal is 200 against 200. The over argument replaces or adds
// columns through with().
TRec summary(const Values& over = {}) {
    return {"83A106", with({{"b_k1amt50_tot", "1000"}, {"b_k1amt49_sub_tot", "1000"}, {"b_k1amt10_tot", "200"}}, over)};
}
// These two A101 amounts are what the A106 total and reduction subtotal are compared with, as the
// TotalsDifferFromTheComputation rows show (1,001 against 1,000 and -200 against 200).
TRec computation(const Values& over = {}) {
    return {"83A101", with({{"bepay_ddcttx_ga", "1000"}, {"bepay_ddcttx_na", "200"}}, over)};
}
// The 999999 seqno marks the totals line. EachStatementMissing gives A149 only at seqno 000001 and
// gets the A149-required row, so only the 999999 row satisfies that rule.
const TRec A149Total{"84A149", {{"seqno", "999999"}, {"ddct_tx", "1000"}}};
// An empty A151 is enough: its presence alone clears the A151 rows in the Clean case.
const TRec A151{"83A151", {}};

// The summary with its computation and the totals line of A149, and More.
std::vector<TRec> credits(const Values& over = {}, const std::vector<TRec>& More = {}) {
    // More is appended after the three base records, so a case adds statements without restating
    // the agreeing summary, computation and A149 totals.
    std::vector<TRec> r = {summary(over), computation(), A149Total};
    r.insert(r.end(), More.begin(), More.end());
    return r;
}

// The message of the rule that lists the 22 credits requiring A151; Amounts gives the amount
// of the credits in list order that are not 0.
std::string listedCredits(const std::map<size_t, std::string>& Amounts) {
    // The 22 labels are in the order the message lists them, and each ends in "(" ready for its
    // amount. The loop below relies on exactly 22 entries.
    static const char* labels[] = {
        "중소기업투자세액공제-공제세액(", "중소기업의 경영컨설팅쿠폰 구매에 대한 세액공제-공제세액(",
        "기업의 어음제도개선을 위한 세액공제-공제세액(", "생산성향상시설투자세액공제-공제세액(", "안전설비투자세액공제-공제세액(",
        "에너지절약시설투자세액공제-공제세액(", "근로자복지증진시설투자세액공제-공제세액(",
        "화물운송위탁시운송비에대한세액공제-공제세액(", "제3자물류비용세액공제-공제세액(", "성실신고사업자에대한세액공제-공제세액(",
        "사업전환 중소기업에 대한 세액감면_공제세액(", "무역조정지원기업의 사업전환 세액감면-공제세액(",
        "기업구조조정 전문회사 주식양도차익 세액감면-공제세액(", "사회적 기업에 대한 감면-공제세액(",
        "행정중심복합도시 등 공장이전에 대한 조세감면-공제세액(", "지방대학 맞춤형 교육비용 세액공제-공제세액(",
        "지방대학 기부설비에 대한 세액공제-공제세액(", "해외자원개발사업지원 세액공제-공제세액(",
        "부가가치세 매입자 납부제도 세액공제-공제세액(", "대학 맞춤형 교육비용 세액공제-공제세액(",
        "대학 기부설비에 대한 세액공제-공제세액(", "수입금액 증가 세액공제-공제세액("};
    std::string msg = "83|A151|" + A106;
    // A credit missing from Amounts is printed as "0". Amounts are passed already formatted, with
    // thousand separators, as the message shows them.
    for (size_t i = 0; i < 22; ++i) {
        const auto it = Amounts.find(i);
        // Only the first nine labels (i from 0 to 8) close with ")," and the rest close with ")"
        // alone. For example, listedCredits({{0,"1,234,567"},{21,"9"}}) yields
        // "...공제세액(1,234,567),..." first and "...공제세액(9)" last.
        msg += labels[i] + (it == Amounts.end() ? std::string("0") : it->second) + (i < 9 ? ")," : ")");
    }
    return msg + "중 '0'보다 큰 공제세액이 있는 경우 A151(농어촌특별세과세대상감면세액합계표) 서식을 제출해야 합니다.";
}

// Empty subclasses give each check its own parameterized suite over the RelationTest fixture.
class A106Relation : public RelationTest {};
class A107Relation : public RelationTest {};

// Each case below is handed, together with UDF_RepRel_A106, to expectRows.
TEST_P(A106Relation, AgainstTheComputationAndTheStatements) { expectRows(UDF_RepRel_A106, GetParam()); }
TEST_P(A107Relation, AgainstTheAdditionalPaymentStatements) { expectRows(UDF_RepRel_A107, GetParam()); }

// In Clean, the statement amounts are backed by A161, A207 and A151, so nothing is reported.
// NoPositiveTotalNotCompared drops A149, and its totals of 0 and -5 trigger no comparison. In
// CreditsWithoutA151, credits 37 and 4a get their own rows, while 31 and 2c fill list positions 0
// and 21 of one combined message. Fallback sets b_k1amt49_sub_tot to 'x'.
INSTANTIATE_TEST_SUITE_P(
    Cases, A106Relation,
    ::testing::Values(
        RelCase{"Clean",
                credits({{"b_k1amt02_ddct", "10"}, {"b_k1amt08_ass", "5"}, {"b_k1amt37_ddct", "7"}, {"b_k1amt31_ddct", "3"}},
                        {{"83A161", {}}, {"83A207", {}}, A151}),
                {},
                {}},
        RelCase{"CreditsOnlyStillComparesBothTotals",
                {summary({{"b_k1amt50_tot", "0"}, {"b_k1amt49_sub_tot", "5000000"}}), computation(), A149Total},
                {},
                {"83|A106|" + A106 + "코드.50 합계-공제세액(0)이 A101(법인세과세표준및세액조정계산서) 서식의 공제감면세액(ㄱ)(1,000)과 일치하지 않습니다."}},
        RelCase{"TotalsDifferFromTheComputation",
                credits({{"b_k1amt50_tot", "1001"}, {"b_k1amt10_tot", "-200"}}),
                {},
                {"83|A106|" + A106 + "코드.50 합계-공제세액(1,001)이 A101(법인세과세표준및세액조정계산서) 서식의 공제감면세액(ㄱ)(1,000)과 일치하지 않습니다.",
                 "83|A106|" + A106 + "코드(10) 소계_감면세액(-200)이 A101(법인세과세표준및세액조정계산서) 서식의 공제감면세액(ㄴ)(200)과 일치하지 않습니다."}},
        RelCase{"NoPositiveTotalNotCompared",
                {summary({{"b_k1amt50_tot", "0"}, {"b_k1amt49_sub_tot", "-5"}}), computation()},
                {},
                {}},
        RelCase{"EachStatementMissing",
                {summary({{"b_k1amt02_ddct", "1"}, {"b_k1amt83_ddct", "2"}, {"b_k1amt09_ass", "3"}, {"b_k1amt04_ass", "4"},
                          {"b_k1amt07_ass", "5"}, {"b_k1amt16_ass", "6"}, {"b_k1amt75_term", "7"}, {"b_k1amt94_ass", "8"}}),
                 computation(), {"84A149", {{"seqno", "000001"}, {"ddct_tx", "1000"}}}},
                {},
                {"83|A100|" + A106 + "재해손실-감면세액(1)이 0보다 큰 경우 A161(공제감면세액계산서(1)) 서식을 신고해야 합니다.",
                 "83|A106|" + A106 + "세액공제_소계-공제세액이 '0'보다 클 경우 A149(세액공제조정명세서(3)) 서식을 반드시 입력해야 합니다.",
                 "83|A100|" + A106 + " 기술도입대가에 대한 조세면제의 공제세액(2)이 0보다 큰 경우 A154(기술도입대가에대한조세면제명세서) 서식을 신고해야 합니다.",
                 "83|A100|" + A106 + "수도권생활지역외지역이전공장에대한감면 대상세액(0) + 수도권생활지역외지역이전본사에대한감면 대상세액(3)이 0보다 큰 경우 "
                                     "A207(공장및본사이전감면세액계산서) 서식을 신고해야 합니다.",
                 "83|A100|" + A106 + "영농조합법인감면_대상세액(4)이 0보다 큰 경우 A208(영농조합법인면제세액계산서) 서식을 신고해야 합니다.",
                 "83|A100|" + A106 + "영어조합법인감면_대상세액(5)이 0보다 큰 경우 A209(영어조합법인면제세액계산서) 서식을 신고해야 합니다.",
                 "83|A100|" + A106 + "지방이전중소기업감면_대상세액(6)이 0보다 큰 경우 A206(수도권외의지역이전중소기업감면세액계산서) 서식을 신고해야 합니다.",
                 "83|A100|" + A106 + "기업의어음제도개선을위한세액공제_당기발생액(7)이 0보다 큰 경우 A179(기업의어음제도개선을위한공제세액계산서) 서식을 신고해야 합니다.",
                 "83|A100|" + A106 + "지급조서전자제출_대상세액(8)이 0보다 큰 경우 A222(지급조서전자제출세액공제명세서) 서식을 신고해야 합니다."}},
        RelCase{"CreditsWithoutA151",
                credits({{"b_k1amt37_ddct", "1000"}, {"b_k1amt4a_ddct", "20"}, {"b_k1amt31_ddct", "1234567"}, {"b_k1amt2c_ddct", "9"}}),
                {},
                {"83|A151|" + A106 + "임시투자-공제세액(1,000)이 '0'보다 큰 경우 A151(농어촌특별세과세대상감면세액합계표) 서식을 제출해야 합니다.",
                 "83|A151|" + A106 + "환경보전시설투자세액공제-공제세액(20)이 '0'보다 큰 경우 A151(농어촌특별세과세대상감면세액합계표) 서식을 제출해야 합니다.",
                 listedCredits({{0, "1,234,567"}, {21, "9"}})}},
        // The three credits that the message lists but the guard leaves out.
        RelCase{"UnguardedCreditsAloneNeedNoA151",
                credits({{"b_k1amt93_ddct", "1"}, {"b_k1amt95_ddct", "2"}, {"b_k1amt96_ddct", "3"}}),
                {},
                {}},
        RelCase{"NegativeAmountsNeedNothing",
                credits({{"b_k1amt02_ddct", "-1"}, {"b_k1amt37_ddct", "-1"}, {"b_k1amt31_ddct", "-1"}, {"b_k1amt94_ass", "-1"}}),
                {},
                {}},
        RelCase{"Fallback", credits(), {}, {"83|A106|" + A106 + Tail}, "update bnak1757 set b_k1amt49_sub_tot = 'x'"}),
    relCaseName);

// Clean backs amounts 72 and 73 with A150 rows at seqno 999999 and 999998, and backs -30 with
// A160. With A150 only at 000001 and no A160, two A150 rows and one A160 row are expected.
// WithholdingDiffers shows that -30 against 30 is reported, so sign counts. A value of '1.5'
// triggers Tail.
INSTANTIATE_TEST_SUITE_P(
    Cases, A107Relation,
    ::testing::Values(
        RelCase{"Clean",
                {{"83A107", {{"b_k2amt72_tx", "10"}, {"b_k2amt73_tx", "20"}, {"b_k2amt81_tx", "-30"}}},
                 {"84A150", {{"seqno", "999999"}, {"addpay_tx", "10"}}},
                 {"85A150", {{"seqno", "999998"}, {"addpay_tx", "20"}}},
                 {"83A160", {{"seqno", "999999"}, {"pre_ddct_tx", "-30"}}}},
                {},
                {}},
        RelCase{"A150PartsAndA160Missing",
                {{"83A107", {{"b_k2amt71_tx", "5"}, {"b_k2amt72_tx", "10"}, {"b_k2amt73_tx", "20"}, {"b_k2amt81_tx", "30"}}},
                 {"84A150", {{"seqno", "000001"}, {"addpay_tx", "10"}}},
                 {"85A150", {{"seqno", "999999"}, {"addpay_tx", "20"}}}},
                {},
                {A107 + "소득공제액에 대한 법인세 추가납부-세액이 '0'보다 큰 경우 A150(추가납부세액계산서(6)) 서식이 제출되어야 합니다.",
                 A107 + "공제감면세액에 대한 법인세 추가납부-세액이 '0'보다 큰 경우 A150(추가납부세액계산서(6)) 서식이 제출되어야 합니다.",
                 A107 + "기공제원천납부세액 추가납부-세액과 일치하는 A160(원천납부세액명세서(을)) 서식의 법인세_원천납부세액 추가납부가 없거나, 서식이 없습니다."}},
        RelCase{"WithholdingDiffers",
                {{"83A107", {{"b_k2amt81_tx", "-30"}}}, {"83A160", {{"seqno", "999999"}, {"pre_ddct_tx", "30"}}}},
                {},
                {A107 + "기공제원천납부세액 추가납부-세액(-30)이 A160(원천납부세액명세서(을)) 서식의 법인세_원천납부세액 추가납부(30)와 일치하지 않습니다."}},
        RelCase{"Fallback", {{"83A107", {}}}, {}, {A107 + Tail}, "update bnak1758 set b_k2amt81_tx = '1.5'"}),
    relCaseName);

// An A260 return never reaches the relation checks of the forms A104 to A110: the
// required-forms check refuses these forms on such a return, so the checks need no branch
// of their own for it. Each form carries an amount that its check alone would report.
class A260WithoutTheseForms : public RelationTest {};

// Each of the seven forms is stored alone beside an empty 83A260, on a return of kind 81A260. Each
// sets one amount of 5 that its relation check would otherwise reach.
TEST_F(A260WithoutTheseForms, RequiredFormsStopTheReturnFirst) {
    const struct {
        const char* kind;
        Values values;
        Check check;
    } forms[] = {
        {"83A104", {{"ass_stdamt", "5"}}, UDF_RepRel_A104},
        {"83A105", {{"gen_corp_ass_std_tot", "5"}}, UDF_RepRel_A105},
        {"83A106", {{"b_k1amt02_ddct", "5"}}, UDF_RepRel_A106},
        {"83A107", {{"b_k2amt81_tx", "5"}}, UDF_RepRel_A107},
        {"83A108", {{"tot_lowest_tx_apply", "5"}}, UDF_RepRel_A108},
        {"83A109", {{"spec_trade_tot_income_ddct", "5"}}, UDF_RepRel_A109},
        {"83A110", {{"reward_income_disp_tx", "5"}}, UDF_RepRel_A110},
    };
    // n gives every form its own business id ending in 0 to 6, so rows written in an earlier
    // iteration never match a later where clause.
    int n = 0;
    for (const auto& f : forms) {
        // The trace names the form in any failure raised during this iteration.
        SCOPED_TRACE(f.kind);
        const std::string busnid = "101811230" + std::to_string(n++);
        const TKeys keys = store({{"83A260", {}}, {f.kind, f.values}}, "81A260", busnid);
        const std::string where = " where resid_busnid = '" + busnid + "'";
        // The same insert statement and keys are passed to both the required-forms check and the
        // relation check below.
        const std::string sql = DataModule1.UDF_InsertErrSQL("A260", keys);
        // The required-forms check is given this business id's form codes from tabsum01, in code
        // order.
        UDF_CheckRepRel(column("select docum_cd from tabsum01" + where + " order by docum_cd"), "A260", 0, sql, keys);
        // Every row written for this business id is expected to carry data_gb '81'.
        EXPECT_EQ(column("select count(1) from bnak2457" + where + " and data_gb <> '81'"), Rows{"0"});
        // Exactly one row must start with the refusal message for this kind of return.
        EXPECT_EQ(column("select count(1) from bnak2457" + where + " and error_msg like '성실중소법인 신고 사업자는%'"),
                  Rows{"1"});
        // seq starts at 0 for the direct call below.
        int seq = 0;
        // Called directly on the same keys, each form's relation check is expected to return
        // false.
        EXPECT_FALSE(f.check(seq, sql, keys));
    }
}

}  // namespace

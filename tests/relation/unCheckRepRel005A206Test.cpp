// Relation checks of the reductions A206 to A209 on A166 (A206 and A207 by the sum of their
// pages), the treasury-share reserve A210 on A108, the special depreciation A211 and A212
// together on A108 and the arm's-length pricing report A215 against its transactions and A157.
#include "tests/relation/RelationFixture.h"

namespace {

const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
const std::string A166 = "A166(세액감면(면제)신청서) 서식의 ";
const std::string A210 = "83|A210|A210(자사주처분손실준비금명세서) 서식의 ";
// A211 and A212 both name the two statements; each procedure puts its own statement first in the
// message.
const std::string A211Of = "A211(감가상각특례자산감가상각비조정명세서(정률법)) 서식의 ";
const std::string A212Of = "A212(감가상각특례자산감가상각비조정명세서(정액법)) 서식의 ";
const std::string A215 = "83|A215|A215(정상가격산출방법신고서) 서식의 ";

// A166 carries one column per reduction; each reduction case fills only the column that its
// procedure reads.
TRec a166(const char* column, const char* amount) { return {"83A166", {{column, amount}}}; }
// Records of one kind that differ by page number. A206 and A207 add the amounts of all their pages
// before comparing.
TRec page(const char* kind, const char* column, const char* no, const char* amount) { return {kind, {{"page", no}, {column, amount}}}; }

// The four reductions share one procedure and one table of cases.
class Reductions : public SumCaseTest {};

// Each TSumCase carries the procedure it runs, so this one test serves all four reductions.
TEST_P(Reductions, AgainstA166) { runCase(); }

const std::string A206 = "83|A206|A206(수도권외의지역이전중소기업감면세액계산서) 서식의 ";
const std::string A207 = "83|A207|A207(공장및본사이전감면세액계산서) 서식의 ";
const std::string A208 = "83|A208|A208(영농조합법인면제세액계산서) 서식의 ";
const std::string A209 = "83|A209|A209(영어조합법인면제세액계산서) 서식의 ";

// A206's pages add up to 100+200+300=600, which agrees with A166. Two pages give 300 against 100,
// which is reported. A208 with -5 gives no row, while 5 against 70 does. In A206Fallback, page 2
// holds 0, and the statement turns only that page into 'x'. The result is the Tail row rather than
// a sum of 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reductions,
    ::testing::Values(
        // A206 adds up its three pages.
        TSumCase{"A206Clean", UDF_RepRel_A206,
                 {page("83A206", "exmpt_tagt_tx", "1", "100"), page("83A206", "exmpt_tagt_tx", "2", "200"),
                  page("83A206", "exmpt_tagt_tx", "3", "300"), a166("remv_med_entpri_amt", "600")},
                 {}},
        TSumCase{"A206Differs", UDF_RepRel_A206,
                 {page("83A206", "exmpt_tagt_tx", "1", "100"), page("83A206", "exmpt_tagt_tx", "2", "200"), a166("remv_med_entpri_amt", "100")},
                 {A206 + "감면대상세액(300)이 " + A166 + "지방이전중소기업공장감면_대상세액(100)과 일치하지 않습니다."}},
        TSumCase{"A207WithoutA166", UDF_RepRel_A207, {page("83A207", "fact_ho_remv_bef_exmpt_tx", "1", "50")},
                 {A207 + "감면세액과 일치하는 " + A166 + "수도권외지역이전공장.본사에대한임시특별세액감면_대상세액이 없거나, 서식이 없습니다."}},
        TSumCase{"A207Differs", UDF_RepRel_A207,
                 {page("83A207", "fact_ho_remv_bef_exmpt_tx", "1", "50"), a166("capi_except_remv_amt", "40")},
                 {A207 + "공장이전의경우_감면세액(50)이 " + A166 + "수도권외지역이전공장.본사에대한임시특별세액감면_대상세액(40)과 일치하지 않습니다."}},
        TSumCase{"A208NegativeNotTested", UDF_RepRel_A208, {{"83A208", {{"exmpt_tx", "-5"}}}, a166("agric_associ_corp_amt", "70")}, {}},
        TSumCase{"A208Differs", UDF_RepRel_A208, {{"83A208", {{"exmpt_tx", "5"}}}, a166("agric_associ_corp_amt", "70")},
                 {A208 + "감면세액(5)이 " + A166 + "영농조합법인감면_대상세액(70)과 일치하지 않습니다."}},
        TSumCase{"A209WithoutA166", UDF_RepRel_A209, {{"83A209", {{"exmpt_tx_amt", "9"}}}},
                 {A209 + "감면세액과 일치하는 " + A166 + "영어조합법인감면_대상세액이 없거나, 서식이 없습니다."}},
        TSumCase{"A209Clean", UDF_RepRel_A209, {{"83A209", {{"exmpt_tx_amt", "9"}}}, a166("fishery_associ_corp_amt", "9")}, {}},
        // A page whose amount is no number ends the check rather than counting as 0.
        TSumCase{"A206Fallback", UDF_RepRel_A206,
                 {page("83A206", "exmpt_tagt_tx", "1", "100"), page("83A206", "exmpt_tagt_tx", "2", "0"), a166("remv_med_entpri_amt", "100")},
                 {A206 + Tail}, "update bnak1960 set exmpt_tagt_tx = 'x' where page = 2"}),
    sumCaseName);

// The five amounts of the A210 reserve; ownSharesA108 mirrors them as 1 to 5 in A108's list_corp_
// columns.
TRec reserve(const Values& over = {}) {
    return {"83A210", with({{"comp_addup_amt", "1"}, {"lim_over_amt", "2"}, {"lowest_tx_apply", "3"}, {"loss_no_tot", "4"}, {"incm_adj_loss", "5"}},
                           over)};
}
// Also carries spcl_asset_lowest_tx_apply of 100, the A108 amount that the A211 and A212 cases
// compare their combined depreciation with.
TRec ownSharesA108(const Values& over = {}) {
    return {"83A108", with({{"list_corp_corp_cal", "1"}, {"list_corp_lim_over", "2"}, {"list_corp_lowest_tx_apply", "3"},
                            {"list_corp_loss_no_tot", "4"}, {"list_corp_loss_tot", "5"}, {"spcl_asset_lowest_tx_apply", "100"}},
                           over)};
}
// One line per statement with a single amount; A211 and A212 each add their own amount to the
// other statement's amount.
TRec depreciation(const char* kind, const char* amount) { return {kind, {{"seqno", "000001"}, {"lowest_tx_apply_defr", amount}}}; }

class A210Relation : public RelationTest {};
class A211Relation : public RelationTest {};
class A212Relation : public RelationTest {};
class A215Relation : public RelationTest {};

TEST_P(A210Relation, FiveAmountsOnA108) { expectRows(UDF_RepRel_A210, GetParam()); }
TEST_P(A211Relation, BothStatementsOnA108) { expectRows(UDF_RepRel_A211, GetParam()); }
TEST_P(A212Relation, BothStatementsOnA108) { expectRows(UDF_RepRel_A212, GetParam()); }
TEST_P(A215Relation, RelatedPartiesAgainstTransactionsAndA157) { expectRows(UDF_RepRel_A215, GetParam()); }

// In OnlyNotDeductibleAbove0, loss_no_tot keeps 4 and equals A108's 4, so rows appear only for the
// other four columns (0 against 1, 2, 3 and 5). WithoutA108 zeroes one amount and keeps the rest
// above 0, which still requires A108. A value of '5.5' is enough to end in the Tail row.
INSTANTIATE_TEST_SUITE_P(
    Cases, A210Relation,
    ::testing::Values(
        RelCase{"Clean", {reserve(), ownSharesA108()}, {}, {}},
        // Only the total not deductible above 0: all five pairs are compared.
        RelCase{"OnlyNotDeductibleAbove0",
                {reserve({{"comp_addup_amt", "0"}, {"lim_over_amt", "0"}, {"lowest_tx_apply", "0"}, {"incm_adj_loss", "0"}}), ownSharesA108()},
                {},
                {A210 + "회사계상액(0)이 A108(특별비용조정명세서) 서식의 주권상장중소기업등의 자사주처분손실준비금_회사계상액(1)과 일치하지 않습니다.",
                 A210 + "한도초과액(0)이 A108(특별비용조정명세서) 서식의 주권상장중소기업등의 자사주처분손실준비금_한도초과액(2)과 일치하지 않습니다.",
                 A210 + "최저한세적용에 따른 손금부인액(0)이 A108(특별비용조정명세서) 서식의 주권상장중소기업등의 자사주처분손실준비금_"
                        "최저한세적용손금부인액(3)과 일치하지 않습니다.",
                 A210 + "손금산입액(0)이 A108(특별비용조정명세서) 서식의 주권상장중소기업등의 자사주처분손실준비금_손금산입계(5)와 일치하지 않습니다."}},
        RelCase{"WithoutA108", {reserve({{"comp_addup_amt", "0"}})}, {},
                {A210 + "회사계상액, 한도초과액, 최저한세적용에따른손금부인액, 손금불산입계, 손금산입액과 일치하는 A108(특별비용조정명세서) 서식의 "
                        "주권상장중소기업등의 자사주처분손실준비금의 회사계상액, 한도초과액, 최저한세적용손금부인액, 손금불산입계, 손금산입계가 없거나, "
                        "서식이 없습니다."}},
        RelCase{"Fallback", {reserve(), ownSharesA108()}, {}, {A210 + Tail}, "update bnak1965 set incm_adj_loss = '5.5'"}),
    relCaseName);

// Shared ending of the missing-A108 rows of A211 and A212.
const std::string A108Missing = "A108(특별비용조정명세서) 서식의 특례자산감가계-최저한세적용손금부인액이 없거나, 서식이 없습니다.";

// 60+40=100 agrees with A108. 60+50=110 against 100 gives one row that shows both amounts.
// 100+(-100)=0 is not above 0, so nothing is compared and no row appears, even without A108. One
// statement alone counts as the whole sum: 100 agrees, and 1 without A108 is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, A211Relation,
    ::testing::Values(
        RelCase{"AloneAgreeing", {depreciation("83A211", "100"), ownSharesA108()}, {}, {}},
        RelCase{"BothAgreeing", {depreciation("83A211", "60"), depreciation("83A212", "40"), ownSharesA108()}, {}, {}},
        RelCase{"SumDiffers", {depreciation("83A211", "60"), depreciation("83A212", "50"), ownSharesA108()}, {},
                {"83|A211|" + A211Of + "최저한세적용에따른감가상각부인액(60) + " + A212Of + "최저한세적용에따른감가상각부인액(50)의 값이 "
                 "A108(특별비용조정명세서) 서식의 특례자산감가계-최저한세적용손금부인액(100)과 일치하지 않습니다."}},
        RelCase{"SumNotAbove0", {depreciation("83A211", "100"), depreciation("83A212", "-100")}, {}, {}},
        RelCase{"WithoutA108", {depreciation("83A211", "1")}, {},
                {"83|A211|" + A211Of + "최저한세적용에따른감가상각부인액 + " + A212Of + "최저한세적용에따른감가상각부인액과 일치하는 " + A108Missing}},
        RelCase{"Fallback", {depreciation("83A211", "1"), depreciation("83A212", "1")}, {}, {"83|A211|" + A211Of + Tail}, "update bnak1968 set lowest_tx_apply_defr = 'x'"}),
    relCaseName);

// The same records as A211's SumDiffers give the same comparison, with A212's 50 written first.
INSTANTIATE_TEST_SUITE_P(
    Cases, A212Relation,
    ::testing::Values(
        RelCase{"SumDiffers", {depreciation("83A211", "60"), depreciation("83A212", "50"), ownSharesA108()}, {},
                {"83|A212|" + A212Of + "최저한세적용에따른감가상각부인액(50) + " + A211Of + "최저한세적용에따른감가상각부인액(60)의 값이 "
                 "A108(특별비용조정명세서) 서식의 특례자산감가계-최저한세적용손금부인액(100)과 일치하지 않습니다."}},
        RelCase{"WithoutA108", {depreciation("83A212", "1")}, {},
                {"83|A212|" + A212Of + "최저한세적용에따른감가상각부인액 + " + A211Of + "최저한세적용에따른감가상각부인액과 일치하는 " + A108Missing}}),
    relCaseName);

// A215's parties, its transactions and A157 are linked by seqno; A157 also carries the name that
// each party is compared with.
TRec party(const char* seqno, const char* name) { return {"83A215", {{"seqno", seqno}, {"extern_nor_trade_nm", name}}}; }
TRec deal(const char* seqno) { return {"84A215", {{"seqno", seqno}}}; }
TRec a157(const char* seqno, const char* name) { return {"83A157", {{"seqno", seqno}, {"trade_nm1", name}}}; }

// Party 000002 has neither a transaction nor an A157 record, so it gets one row for each, and its
// A157 name shows as empty. Names are compared with letter case, so ABC Ltd against abc ltd is
// reported. The rows for each serial follow in serial order, although 000002 is stored first. A
// transaction with no party gives only the general mismatch row. Dropping the table ends in the
// Tail row.
INSTANTIATE_TEST_SUITE_P(
    Cases, A215Relation,
    ::testing::Values(
        RelCase{"Clean", {party("000001", "ABC Ltd"), deal("000001"), deal("000001"), a157("000001", "ABC Ltd")}, {}, {}},
        // Related parties stored out of order are taken by serial number.
        RelCase{"SecondPartyMissingEverywhere",
                {party("000002", "Beta"), party("000001", "ABC Ltd"), deal("000001"), a157("000001", "abc ltd")},
                {},
                {A215 + "국외특수관계자의 일련번호와 대상거래 내역의 일련번호가 일치하지 않는 건이 존재합니다.",
                 A215 + "일련번호 : 000002에 대해 대상거래 내역의 일련번호가 일치하지 않거나, 입력되지 않았습니다.",
                 A215 + "일련번호 : 000002에 대해 A157(국제거래명세서) 서식의 일련번호가 일치하지 않거나, 입력되지 않았습니다.",
                 A215 + "일련번호 '000001'(ABC Ltd)의 자료가 A157(국제거래명세서) 서식의 같은 일련번호 자료의 법인명(상호)(abc ltd)가 일치해야 합니다.",
                 A215 + "일련번호 '000002'(Beta)의 자료가 A157(국제거래명세서) 서식의 같은 일련번호 자료의 법인명(상호)()가 일치해야 합니다."}},
        RelCase{"TransactionsWithoutParties", {deal("000001")}, {},
                {A215 + "국외특수관계자의 일련번호와 대상거래 내역의 일련번호가 일치하지 않는 건이 존재합니다."}},
        RelCase{"Fallback", {party("000001", "ABC Ltd")}, {}, {A215 + Tail}, "drop table bnak1973"}),
    relCaseName);

}  // namespace

// Relation check of the summary of reduced taxes subject to the special rural development tax
// A151: each reduction or credit against its amount on A106, and the two reduction totals
// against the reduced taxes of A105.
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"

namespace {

using rel::num;
using rel::TRow;

// A106's prefix lacks "서식의", so the pair pieces and messages that follow it supply that word where
// needed.
const std::string A151 = "A151(농어촌특별세과세대상감면세액합계표) 서식의 ";
const std::string A106 = "A106(공제감면세액및추가납부세액합계표(갑)) ";
const std::string A105 = "A105(농어촌특별세과세표준및세액조정계산서) 서식의 ";

// A reduction of A151 and its credit on A106, with the rest of each message piece.
struct TPair {
    // Column of the A151 table bnak1817.
    const char* a151;
    // Column of the A106 table bnak1757.
    const char* a106;
    // Both pieces end with an open parenthesis for the amount.
    const char* a151Piece;
    const char* a106Piece;
};
// Twenty-six pairs whose order matters: FirstMustPair is an index into this array and picks the
// wording of each mismatch.
constexpr TPair Pairs[] = {
    {"intern_bank_int_exmpt", "b_k1amt23_ddct", "국제금융거래이자-감면세액(", "서식의 국제금융거래이자-공제세액("},
    {"fore_develop_exmpt", "b_k1amt03_ddct", "해외자원개발배당-감면세액(", "해외개발투자-감면세액("},
    {"cheju_science_exmpt", "b_k1amt81_ddct", "제주첨단과학기술단지입주기업 조세감면-감면세액(", "서식의 제주첨단과학기술단지입주기업 조세감면-감면세액("},
    {"cheju_promot_exmpt", "b_k1amt82_ddct", "제주투자진흥지구 등 입주기업 조세감면-감면세액(", "서식의 제주투자진흥지구 등 입주기업 조세감면-감면세액("},
    {"entpri_city_exmpt", "b_k1amt97_ddct", "기업도시 입주기업조세감면-감면세액(", "서식의 기업도시입주기업 감면-공제세액("},
    {"entpri_city_str_exmpt", "b_k1amt98_ddct", "기업도시개발사업시행자감면-감면세액(", "서식의 기업도시개발사업시행자감면-공제세액("},
    {"med_entpri_invt_exmpt", "b_k1amt31_ddct", "중소기업-감면세액(", "중소기업투자세액공제-공제세액("},
    {"drft_impr_exmpt", "b_k1amt75_ddct", "기업의어음제도_감면세액(", "기업의어음제도개선-공제세액("},
    {"productv_invest_exmpt", "b_k1amt35_ddct", "생산성향상시설-감면세액(", "생산성향상시설-공제세액("},
    {"enrg_equip_exmpt", "b_k1amt77_ddct", "에너지절약시설-감면세액(", "에너지절약시설-공제세액("},
    {"workers_exmpt", "b_k1amt42_ddct", "근로자복지증진시설-감면세액(", "서식의 근로자복지증진-공제세액("},
    {"env_eqp_exmpt", "b_k1amt4a_ddct", "환경보전시설투자세액공제(코드143)-감면세액(", "서식의 환경보전시설투자세액공제(코드4A)-공제세액("},
    {"med_qlt_exmpt", "b_k1amt4b_ddct", "의약품품질관리시설투자세액공제(코드144)-감면세액(", "서식의 의약품품질관리시설투자세액공제(코드4B)-공제세액("},
    {"phy_3_exmpt", "b_k1amt4e_ddct", "제3자물류비용세액공제(코드145)-감면세액(", "서식의 제3자물류비용세액공제(코드4E)-공제세액("},
    {"conv_med_exmpt", "b_k1amt92_ddct", "세액감면-사업전환중소기업에대한세액감면(코드:12D)(", "서식의 사업전환중소기업감면_감면세액(코드:92)("},
    {"trade_conv_exmpt", "b_k1amt3a_ddct", "세액감면-무역조정지원기업의사업전환세액감면(코드:12E)(",
     "서식의 무역조정지원기업의사업전환_세액감면_공제세액(코드:3A)("},
    {"enterp_restruct_exmpt", "b_k1amt3b_ddct", "세액감면-기업구조조정전문회사의주식양도차익감면(코드:12F)(",
     "서식의 기업구조조정전문회사주식양도차익_공제세액(코드:3B)("},
    {"factory_trans_exmpt", "b_k1amt1a_ddct", "세액감면-행정중심복합도시등공장이전조세감면(코드:12G)(",
     "서식의 세액감면_행정중심복합도시등공장이전에대한조세감면_감면세액(코드:1A)("},
    {"social_enterp_exmpt", "b_k1amt3c_ddct", "세액감면-사회적기업에대한감면(코드:12H)(", "서식의 사회적기업에대한감면_공제세액(코드:3C)("},
    {"local_univ_edu_exmpt", "b_k1amt4c_ddct", "세액공제_지방대학맞춤형교육비용세액공제(코드:146)(", "서식의 지방대학맞춤형교육비용_공제세액(코드:4C)("},
    {"local_univ_donate_exmpt", "b_k1amt4d_ddct", "세액공제_지방대학기부설비에대한세액공제(코드:147)(", "서식의 지방대학기부설비_공제세액(코드:4D)("},
    {"overseas_dev_exmpt", "b_k1amt4f_ddct", "세액공제_해외자원개발사업지원세액공제(코드:148)(", "서식의 해외자원개발사업지원_공제세액(코드:4F)("},
    {"univ_edu_exmpt", "b_k1amt4i_ddct", "세액공제_대학맞춤형교육비용등세액공제(코드:149)(", "서식의 대학맞춤형교육비등세액공제_공제세액(코드:4I)("},
    {"univ_donate_exmpt", "b_k1amt4k_ddct", "세액공제_대학기부설비에대한세액공제(코드:13A)(", "서식의 대학기부설비에대한세액공제_공제세액(코드:4K)("},
    {"import_amount_inc_exmpt", "b_k1amt2c_ddct", "세액공제_수입금액증가세액공제(코드:13B)(", "서식의 수입금액증가세액공제_감면세액(코드:2C)("},
    {"value_added_exmpt", "b_k1amt4g_ddct", "세액공제_부가가치세매입자납부제도세액공제(코드:13C)(", "서식의 부가가치세매입자납부제도세액공제_감면세액(코드:4G)("},
};
// Pairs 1 to 11 report a difference, the others what the amount must be.
constexpr size_t FirstMustPair = 11;

// The amounts of A151 of which one not 0 opens the comparison with A106; the reductions of
// pairs 15 to 26 are not among them.
constexpr const char* Gate[] = {
    "intern_bank_int_exmpt", "fore_develop_exmpt", "cheju_science_exmpt", "cheju_promot_exmpt",
    "entpri_city_exmpt",     "entpri_city_str_exmpt", "med_entpri_invt_exmpt", "drft_impr_exmpt",
    "productv_invest_exmpt", "spcl_invest_exmpt",  "enrg_equip_exmpt",    "workers_exmpt",
    "temp_ivst_exmpt",       "env_eqp_exmpt",      "med_qlt_exmpt",       "phy_3_exmpt",
};

// One message for a missing A106 row. It lists every reduction, whichever gate amount opened the
// comparison.
const std::string NoA106 =
    A151 + "감면세액(국제금융거래이자, 해외자원개발배당, 사업전환중소기업, 중소기업, 기업의어음제도, 중소기업전자상거래, 생산성향상시설, "
           "특정설비, 에너지절약시설, 임시투자, 근로자복지증진시설, 환경보전시설투자, 의약품품진관리시설투자, 제3자물류비용,사업전환중소기업,"
           "무역조정지원기업의사업전환,기업구조조정전문회사의주식양도차익,행정중심복합도시등공장이전,사회적기업,지방대학맞춤형교육비용,"
           "지방대학기부설비에대한,해외자원개발사업지원,대학맞춤형교육비용등,대학기부설비에대한,수입금액증가,부가가치세매입자납부제도)과 일치하는 " +
    A106 + "서식의 공제세액(국제금융거래이자, 해외개발투자, 사업전환중소기업, 중소기업, 기업의어음제도개선, 중소기업전자상거래, "
           "생산성향상시설, 특정설비, 에너지절약시설, 임시투자, 근로자복지증진, 환경보전시설투자, 의약품품진관리시설투자, 제3자물류비용,"
           "사업전환중소기업,무역조정지원기업의사업전환,기업구조조정전문회사주식양도차익,세액감면_행정중심복합도시등공장이전,사회적기업,"
           "지방대학맞춤형교육비용,지방대학기부설비,해외자원개발사업지원,대학맞춤형교육비등,대학기부설비에대한,수입금액증가,"
           "부가가치세매입자납부제도)이 없거나, 서식이 없습니다.";

// A reduction total of A151 above 0 against its reduced tax on A105.
void totalRule(rel::TRelCheck& c, int64_t Total, const char* A105Column, const std::string& Item, const std::string& A105Item) {
    // A total of 0 or below passes without reading A105.
    if (Total <= 0) return;
    // The A105 column name serves both as the selected column and as the key the amount is read
    // by.
    const int64_t reduced = c.read(std::string(" select ") + A105Column + " from bnak1756 where" + ReturnKeyCondition).amount(A105Column);
    // Exact equality: a general-corporation total of 1,000 against a gen_corp_ass_std_amt of 900
    // fails.
    if (reduced != Total)
        c.fail("83", A151 + Item + "(" + num(Total) + ")가 '0'보다 큰 경우 " + A105 + A105Item + "(" + num(reduced) + ")과 일치해야 합니다.");
}

}  // namespace

bool UDF_RepRel_A151(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A151", A151);
    return c.run([&] {
        // One row of every column, shared by the gate, all pairs and both totals.
        const TRow a = c.read(" select * from bnak1817 where" + ReturnKeyCondition);
        bool open = false;
        // With this short-circuit or, amounts after the first nonzero one are not read.
        // spcl_invest_exmpt and temp_ivst_exmpt have no pair and only open the comparison, so a
        // lone temp_ivst_exmpt of 50 still compares all 26 pairs.
        for (const char* column : Gate) open = open || a.amount(column) != 0;
        if (open) {
            const TRow d = c.read(" select * from bnak1757 where" + ReturnKeyCondition);
            // A missing A106 row is a single failure, and no pair is compared.
            if (!d.found()) {
                c.fail("83", NoA106);
            } else {
                // Each pair is compared even when an earlier one failed, and each mismatch is its
                // own failure. Amounts of 0 on both forms are equal, so such pairs pass.
                for (size_t i = 0; i < std::size(Pairs); ++i) {
                    const TPair& p = Pairs[i];
                    const int64_t mine = a.amount(p.a151), theirs = d.amount(p.a106);
                    // Indexes 0 to 10 get the 'do not match' wording and 11 onward 'must match'.
                    // workers_exmpt, at index 10, is the last of the first kind.
                    if (mine != theirs)
                        c.fail("83", A151 + p.a151Piece + num(mine) + (i < FirstMustPair ? ")이 " : ")은 ") + A106 + p.a106Piece +
                                         num(theirs) + (i < FirstMustPair ? ")과 일치하지 않습니다." : ")과 일치해야 합니다."));
                }
            }
        }
        // Both totals are checked whether or not the gate opened. tot_exmpt is the
        // general-corporation total and exmpt_tx the cooperative-corporation one.
        totalRule(c, a.amount("tot_exmpt"), "gen_corp_ass_std_amt", "일반법인 감면세액합계", "항목(5)법인세감면세액_금액");
        totalRule(c, a.amount("exmpt_tx"), "ass_corp_ass_std_amt", "조합법인 감면세액합계", "항목(10)법인세감면세액_금액");
    });
}

// Relation checks of the statement of subsidies A141 (receipt dates within the business year)
// and of the appropriation of retained earnings A142 (net income and retained earnings against
// the statements of the corporation's kind, dividends and bonuses against A110); the check of
// A143 always passes.
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "base/diverDB.h"

namespace {

using rel::num;
using rel::TRow;

const std::string A142 = "A142(이익잉여금처분계산서) 서식의 ";

// An amount of A142 that is entered either as a positive item (profit, surplus) or as a
// negative one (loss, deficit), against the amount of a statement of the corporation's kind.
struct TSigned {
    const char* sql;              // the statement amount as "amt", up to the key condition
    const char* positive;         // "코드06.당기순이익("
    const char* negative;         // "( 코드35.당기순손실("
    const char* piece;            // the statement amount's label, up to the amount
    const char* missingPiece;     // the same where A142 has neither item
    const char* missingClosing;
};

// What A142 is compared with: the income statement and the balance sheet of a financial or a
// general corporation.
struct TKindForms {
    TSigned net;
    TSigned retained;
    bool netAsAmt;   // the A142 amounts of the net-income messages through UDF_FormatAmt
};

constexpr const char* NoNet = "A142(이익잉여금처분계산서) 서식의 당기순이익 또는, 당기순손실이 입력되지 않았습니다.";

constexpr TKindForms Financial = {
    {" select b_s2amt73 as amt from bnak1768 where", "코드06.당기순이익(", "( 코드35.당기순손실(",
     "A116(표준손익계산서(금융법인)) 서식의 당기순이익(순손실)(", "A116(표준손익계산서(금융법인)) 서식의 당기순이익(순손실)(", NoNet},
    {" select b_d3amt78 as amt from bnak1766 where", "코드01.처분전이익잉여금(", "( 코드30.처리전결손금(",
     "A114(표준대차대조표(금융법인)) 서식의 처분전이익잉여금또는처리전결손금(",
     "A114(표준대차대조표(금융법인)) 서식의 처분전이익잉여금또는처리전결손금(",
     "A142(이익잉여금처분계산서) 서식의 처분전이익잉여금 또는 처리전결손금이 입력되지 않았습니다."},
    false};

constexpr TKindForms General = {
    {" select b_s1amt82 as amt from bnak1767 where", "코드06.당기순이익(", "( 코드35.당기순손실(",
     "A115(표준손익계산서(일반법인)) 서식의 당기순이익(순손실)(", "A115(표준손익계산서(일반법인)) 서식의 당기순이익(순손실)(", NoNet},
    {" select b_d2amt56 as amt from bnak1765 where", "코드01.처분전이익잉여금(", "( 코드30.처리전결손금(",
     "A113(표준대차대조표(일반법인)) 서식의 미처분이익잉여금 또는 미처리결손금(",
     "A113(표준대차대조표(일반법인)) 서식의 처분전이익잉여금또는처리전결손금(",
     "A142(이익잉여금처분계산서) 서식의 미처분이익잉여금 또는 미처리결손금이 입력되지 않았습니다."},
    true};

// Exactly one of: the positive item against the statement, the negative item times -1 against
// it, or, with neither item, a statement amount that A142 lacks. The statement amount must
// convert; Own formats the A142 amounts.
template <typename Own>
void signedRule(rel::TRelCheck& c, int64_t Positive, int64_t Negative, const TSigned& s, Own&& own) {
    const TRow r = c.read(s.sql + ReturnKeyCondition);
    const int64_t theirs = r.whole("amt");
    const std::string shown = UDF_FormatAmt(r.text("amt"));
    if (Positive != 0) {
        if (theirs != Positive)
            c.fail("83", A142 + s.positive + own(Positive) + ")이 " + s.piece + shown + ")과 일치하지 않습니다.");
    } else if (Negative != 0) {
        if (zur::checkedSub(0, Negative) != theirs)
            c.fail("83", A142 + s.negative + own(Negative) + ") * -1 )이 " + s.piece + shown + ")" + "과 일치하지 않습니다.");
    } else if (theirs != 0) {
        c.fail("83", s.missingPiece + shown + ")과 일치하는 " + s.missingClosing);
    }
}

// A dividend amount of A142 against the appropriation booked on A110 (form code "A110").
void appropriationRule(rel::TRelCheck& c, int64_t Amount, const std::string& Head) {
    const TRow r = c.read(" select reward_prof_disp_tx from bnak1761 where" + ReturnKeyCondition);
    if (!r.found())
        c.fail("83", "A110", Head + "A110(주요계정명세서(갑)) 서식을 제출해야합니다.");
    else if (Amount != r.amount("reward_prof_disp_tx"))
        c.fail("83", "A110", Head + "A110(주요계정명세서(갑)) 서식의 상여_배당등-이익처분금액(" + num(r.amount("reward_prof_disp_tx")) +
                                 ")과 일치해야 합니다.");
}

}  // namespace

bool UDF_RepRel_A141(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A141", "A141(보조금등수취명세서) 서식의 ");
    return c.run([&] {
        const TRow m = c.read(" select busn_year_fr_dt, busn_year_to_dt from bnak1750 where" + ReturnKeyCondition);
        const TRow n = c.read(" select count(1) cnt from bnak1800 where" + ReturnKeyCondition +
                                  " and ( receive_dt < :fr or receive_dt > :to ) ",
                              {{"fr", m.text("busn_year_fr_dt")}, {"to", m.text("busn_year_to_dt")}});
        if (n.amount("cnt") >= 1) c.fail("83", "A141(보조금등수취명세서) 서식의 수취일자는 법인세공통의 사업년도 기간 이내이어야 합니다.");
    });
}

bool UDF_RepRel_A142(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A142", A142);
    return c.run([&] {
        const TRow a = c.read(" select term_net_prof, term_net_prof_loss, disp_bef_prof_surp, disp_bef_defic_amt, middle_divd_amt_1, "
                              "        div_tot, middle_divd_amt_2, prof_disp_reward from bnak1801 where" + ReturnKeyCondition);
        const std::string busntp = c.read(" select main_busntp_cd from bnak1750 where" + ReturnKeyCondition).text("main_busntp_cd");
        const TKindForms& k = TDataModule1::UDF_ChkCodePrefix(busntp) ? Financial : General;
        // 2 net income, 3 retained earnings before appropriation
        signedRule(c, a.amount("term_net_prof"), a.amount("term_net_prof_loss"), k.net,
                   [&](int64_t v) { return k.netAsAmt ? rel::amt(v) : num(v); });
        signedRule(c, a.amount("disp_bef_prof_surp"), a.amount("disp_bef_defic_amt"), k.retained, num);
        // 4 dividends and bonuses against A110, on a regular return
        if (c.isA260()) return;
        const int64_t middle = a.amount("middle_divd_amt_1"), dividends = a.amount("div_tot"), bonus = a.amount("prof_disp_reward");
        const int64_t paid = zur::checkedAdd(zur::checkedAdd(middle, dividends), bonus);
        if (paid > 0)
            appropriationRule(c, paid,
                              A142 + "(코드05)중간배당액(" + num(middle) + ")+코드(15)배당금(" + num(dividends) + ")+코드(26)이익처분에의한상여금(" +
                                  num(bonus) + ")이 '0'보다 큰 경우 ");
        const int64_t deficitDividend = a.amount("middle_divd_amt_2");
        if (deficitDividend > 0)
            appropriationRule(c, deficitDividend, A142 + "(코드34)중간배당액(" + num(deficitDividend) + ")" + "이 '0'보다 큰 경우 ");
    });
}

bool UDF_RepRel_A143(int&, const std::string&, const TKeys&) { return true; }

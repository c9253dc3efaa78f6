// Relation checks of the share statements A131 (changes in shareholdings) and A132 (share
// transfers): their tax agent against the common header, the business years of their B
// records against the return, the share counts and ratios of each year against its C totals
// line, and each transfer against the decrease by transfer on A131.
#include <optional>

#include "checks/DBChecks.h"
#include "checks/record/RuleRates.h"
#include "checks/relation/RelationFrame.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "platform/Text.h"

namespace {

using rel::num;
using rel::TRow;

const std::string A131 = "A131(주식등변동상황명세서) 서식의 ";
const std::string A132 = "A132(주식,출자지분양도명세서) 서식의 ";
const std::string A131Capital = "A131(주식등변동상황명세서_자본금변동상황) 서식의 ";
const std::string A131Shares = "A131(주식등변동상황명세서_주식수변동상황) 서식의 ";
const std::string Common = "A100(법인세신고공통) 서식의 ";

// A date as a calendar day: its digits without blanks around, as a number, so that
// "20251231", " 20251231" and "020251231" are the same day. No date for anything else.
std::optional<int64_t> day(const std::string& Text) {
    const std::string t = zur::trim(Text);
    if (!UDF_IsNumber(t) || t.size() > 18) return std::nullopt;
    return zur::StrToInt64(t);
}

bool sameDay(const std::string& a, const std::string& b) {
    const auto x = day(a), y = day(b);
    return x && y && *x == *y;
}

// The rows of a C part that belong to the business year ending on End.
std::vector<TRow> ofYear(rel::TRelCheck& c, const std::string& Sql, const std::string& End) {
    std::vector<TRow> rows;
    c.walk(Sql, [&](const TRow& r) {
        if (sameDay(r.text("busn_year_to_dt"), End)) rows.push_back(r);
    });
    return rows;
}

// The tax-agent rules of both statements: the A record against the common header, when the
// submitter is a tax agent. Head is the form's basic-data label.
void agentRules(rel::TRelCheck& c, const TRow& master, const TRow& a, const std::string& Head) {
    if (a.text("submit_user_tp") != "1") return;
    if (a.text("agent_cd") != master.text("agent_cd"))
        c.fail("83", Head + "세무대리인관리번호(" + a.text("agent_cd") + ")와 " + Common + "세무대리인관리번호(" +
                         master.text("agent_cd") + ")가 일치하지 않습니다.");
    if (master.text("agent_busnid") != a.text("submit_busnid"))
        c.fail("83", Head + "제출자_사업자등록번호(" + a.text("submit_busnid") + ")가 " + Common + "세무대리인_사업자등록번호(" +
                         master.text("agent_busnid") + ")와 일치하지 않습니다.");
}

TRow masterRow(rel::TRelCheck& c) {
    return c.read(" select agent_cd, agent_busnid, busn_year_fr_dt, busn_year_to_dt from bnak1750 where" + ReturnKeyCondition);
}

TRow recordA(rel::TRelCheck& c, const char* Table) {
    return c.read(std::string(" select agent_cd, submit_user_tp, submit_busnid from ") + Table + " where" + ReturnKeyCondition +
                  " order by rowid ");
}

// The counts issued at the start (기초) or the end (기말) of a year, ordinary and preferred.
struct TIssued {
    int64_t ordinary, preferred, total;
};

TIssued issued(const TRow& b, bool Start) {
    const int64_t ordinary = b.amount(Start ? "tot_stk_qty_init_ord" : "tot_stk_qty_end_ord");
    const int64_t preferred = b.amount(Start ? "tot_stk_qty_init_pre" : "tot_stk_qty_end_pre");
    return {ordinary, preferred, zur::checkedAdd(ordinary, preferred)};
}

// The shares issued at the start or the end of a year against the C totals line (Shares, 0
// without one).
void yearShares(rel::TRelCheck& c, const TRow& b, int64_t shares, bool Start) {
    const TIssued n = issued(b, Start);
    if (n.total != shares)
        c.fail("84", A131Capital + "사업연도_종료일자(" + b.text("busn_year_to_dt") + ")일때의 " +
                         (Start ? " 당기초_총발행주식수_보통주(" : " 당기말_총발행주식수_보통주(") + num(n.ordinary) + ") + " +
                         (Start ? "당기초_총발행주식수_우선주(" : "당기말_총발행주식수_우선주(") + num(n.preferred) + ")가 " + A131Shares +
                         (Start ? "기초주식수_합계(" : "기말주식수_합계(") + num(shares) + ")와 일치하지 않습니다.");
}

// The share ratio of the C totals line at the start or the end of a year (Rate, 0 without
// one) against its shares over the shares issued, both in tenths of a percent and cut, with a
// tolerance of 0.1 %; not tested for a year without shares issued.
void yearRatio(rel::TRelCheck& c, const TRow& b, int64_t shares, int64_t rate, bool Start) {
    const TIssued n = issued(b, Start);
    if (n.total == 0) return;
    const int64_t stated = (zur::Ext(rate) / 10).trunc();
    const int64_t computed = (zur::Ext(shares) / zur::Ext(n.total) * 100 * 10).trunc();
    if (stated < zur::checkedSub(computed, 1) || stated > zur::checkedAdd(computed, 1))
        c.fail("85", A131Shares + "사업연도_종료일자(" + b.text("busn_year_to_dt") + ")일때의 " + (Start ? " 기초지분율(" : "기말지분율(") +
                         rec::scaledText(rate, 2) + "%)이 " + (Start ? "기초주식수(" : "기말주식수(") + num(shares) + ") / ( " +
                         A131Capital + (Start ? "당기초_총발행주식수_우선주(" : "당기말_총발행주식수_우선주(") + num(n.preferred) + ") + " +
                         (Start ? "당기초_총발행주식수_보통주(" : "당기말_총발행주식수_보통주(") + num(n.ordinary) + ") ) " +
                         "x 100 ±0.1(허용오차)과 일치하지 않습니다.");
}

}  // namespace

bool UDF_RepRel_A131(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A131", A131);
    return c.run([&] {
        const TRow master = masterRow(c);
        const TRow a = recordA(c, "bnak1783");
        agentRules(c, master, a, "A131(주식등변동상황명세서_기본사항) 서식의 ");
        std::vector<TRow> years;
        c.walk(" select busn_year_fr_dt, busn_year_to_dt, tot_stk_qty_init_ord, tot_stk_qty_init_pre, tot_stk_qty_end_ord, "
               "        tot_stk_qty_end_pre from bnak1784 where" + ReturnKeyCondition + " order by busn_year_to_dt, rowid ",
               [&](const TRow& r) { years.push_back(r); });
        if (!a.found()) c.fail("83", A131 + "A레코드(83A131)가 입력되지 않았습니다.");
        if (years.empty()) c.fail("83", A131 + "B레코드(84A131)가 입력되지 않았습니다.");
        for (size_t i = 0; i < years.size(); ++i) {
            const TRow& b = years[i];
            if (i + 1 == years.size()) {
                const std::string first = years.front().text("busn_year_fr_dt"), last = b.text("busn_year_to_dt");
                if (first != master.text("busn_year_fr_dt"))
                    c.fail("84", A131Capital + "첫번째 사업연도시작일자(" + first + ")가 " + " " + Common + "사업연도시작일자(" +
                                     master.text("busn_year_fr_dt") + ")와 일치하지 않습니다.");
                if (last != master.text("busn_year_to_dt"))
                    c.fail("84", A131Capital + "마지막 사업연도종료일자(" + last + ")가 " + " " + Common + "사업연도종료일자(" +
                                     master.text("busn_year_to_dt") + ")와 일치하지 않습니다.");
            }
            const std::vector<TRow> totals =
                ofYear(c, " select gicho_jusik, gicho_rate_t, gimal_jusik, gimal_rate_t, busn_year_to_dt from bnak1982 where" +
                              ReturnKeyCondition + " and seqno = '000001' order by rowid ",
                       b.text("busn_year_to_dt"));
            if (totals.empty()) c.fail("85", A131 + "C레코드(85A131)가 입력되지 않았습니다.");
            auto value = [&](const char* column) { return totals.empty() ? 0 : totals.front().amount(column); };
            // The counts at the start and the end first, then the two ratios.
            yearShares(c, b, value("gicho_jusik"), true);
            yearShares(c, b, value("gimal_jusik"), false);
            yearRatio(c, b, value("gicho_jusik"), value("gicho_rate_t"), true);
            yearRatio(c, b, value("gimal_jusik"), value("gimal_rate_t"), false);
        }
    });
}

bool UDF_RepRel_A132(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A132", A132);
    return c.run([&] {
        const TRow master = masterRow(c);
        const TRow a = recordA(c, "bnak1785");
        agentRules(c, master, a, "A132(주식,출자지분양도명세서_기본사항) 서식의 ");
        const bool transfers = c.exists("bnak1983");
        std::vector<TRow> years;
        c.walk(" select busn_year_fr_dt, busn_year_to_dt, rtn_stk_tp, rtn_trns_cnt from bnak1786 where" + ReturnKeyCondition +
                   " order by rowid ",
               [&](const TRow& r) { years.push_back(r); });
        if (!a.found()) c.fail("83", A132 + "A레코드(83A132)가 입력되지 않았습니다.");
        if (years.empty()) c.fail("83", A132 + "B레코드(84A132)가 입력되지 않았습니다.");
        if (!transfers) c.fail("83", A132 + "C레코드(85A132)가 입력되지 않았습니다.");
        for (const TRow& b : years) {
            const std::string start = b.text("busn_year_fr_dt"), end = b.text("busn_year_to_dt");
            const std::string when = "서식의 사업연도_종료일자(" + end + ")일때의 ";
            if (b.amount("rtn_trns_cnt") == 0 && a.found())
                c.fail("83", "A132(주식,출자지분양도명세서_법인사항) " + when + "양도사항건수(" + std::to_string(b.amount("rtn_trns_cnt")) +
                                 ")가 '0'일 경우 " + "A132(주식,출자지분양도명세서) 서식을 신고할 수 없습니다.");
            // each decrease by transfer on A131 against the transfers of its shareholder on A132
            const std::vector<TRow> decreases = ofYear(
                c, " select stk_busnid_resid, dec1, busn_year_to_dt from bnak1982 where" + ReturnKeyCondition +
                       " and content_tp_corp = '3' and stk_stkh_tp in ('1', '4', '5') and seqno <> '000001' and dec1 > 0 "
                       " order by rowid ",
                end);
            const std::vector<TRow> transferred = ofYear(
                c, " select busnid_taker, trns_stk_cnt, trns_dt, busn_year_to_dt from bnak1983 where" + ReturnKeyCondition +
                       " order by rowid ",
                end);
            for (const TRow& d : decreases) {
                const std::string who = d.text("stk_busnid_resid");
                int64_t sum = 0;
                for (const TRow& r : transferred)
                    if (r.text("busnid_taker") == who) sum = zur::checkedAdd(sum, r.amount("trns_stk_cnt"));
                if (sum > 0 && sum != d.amount("dec1"))
                    c.fail("83", "A131(주식등변동상황명세서) " + when + "사업자(주민)등록번호(" + who + ")의 양도주식수(" +
                                     num(d.amount("dec1")) + ")와 " + "A132(주식,출자지분양도명세서) 서식의 주식수(출자좌수)(" + num(sum) +
                                     ")가 일치하지 않습니다.");
            }
            // every transfer date within the business year
            for (const TRow& r : transferred) {
                const std::string date = r.text("trns_dt");
                if (!date.empty() && (date < start || date > end))
                    c.fail("83", "A132(주식,출자지분양도명세서) " + when + "양도일자(" + date + ")는 사업연도_시작일(" + start +
                                     ")과 사업연도_종료일(" + end + ")사이에 있어야 합니다.");
            }
        }
    });
}

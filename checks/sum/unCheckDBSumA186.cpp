// Sum checks of forms A186 to A196: the relocation plan's transferred assets, repayment of
// debts to financial institutions, the self-rescue plan's unused amount, and the sheet totals
// and sheet counts of contributions in kind, share acquisitions on merger, corporate
// transfers and liquidation plans.
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "base/StrictNum.h"
#include "platform/Query.h"

bool UDF_DBSum_A186(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A186", "A186(이전계획서)", 2});
    return c.run([&] {
        zur::Query& q = c.q2();
        c.open(q, " select page, trns_amt_tot, law_rule_tp from bnak1873 where" + ReturnKeyCondition +
                      " order by rowid ");
        const int plans = q.recordCount();
        const int64_t transferred = stored::amount(q, "trns_amt_tot");
        const int32_t article = stored::integer(q, "law_rule_tp");
        q.close();
        // The assets must be listed for the articles 1 to 3, and for article 4 once a transfer
        // value is entered.
        if (!((article >= 1 && article <= 3) || (article == 4 && transferred > 0))) return;
        const int assets = sum::sheetPages(c, "bnak1874");
        if (plans != assets)
            c.fail(
                "A186(이전계획서) 서식의 이전계획 페이지 수(" + std::to_string(plans) + ")와 " +
                "양도자산 페이지 수(" + std::to_string(assets) + ")가 일치하지 않습니다." +
                "(관련법조항이 1,2,3 또는, 4이면서 양도가액 합계가 있으면 양도자산명세를 입력하셔야 합니다.)");
    });
}

bool UDF_DBSum_A188(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A188", "A188(금융기관부채상환(예정)명세서)", 1});
    return c.run([&] {
        const std::string head = "A188(금융기관부채상환(예정)명세서) 서식에 따른 ";
        sum::totalRule(c, {.Table = "bnak1876",
                           .Columns = {{"af_debt_amt", head + "당년상환액_부채금액의 합계("},
                                       {"af_rede_expt_amt", head + "당년상환액_상환예정금액의 합계("},
                                       {"af_rede_amt", head + "당년상환액_상황금액의 합계("}},
                           .Join = ")가 계(999999) 금액(",
                           .Close = ")과 일치하지 않습니다."});
    });
}

bool UDF_DBSum_A189(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A189", "A189(자구계획이행보고서)", 1});
    return c.run([&] {
        zur::Query& q = c.q2();
        c.open(q,
               " select negt_tot, use_not_amt from bnak1877 where" + ReturnKeyCondition + " order by rowid ");
        const int64_t proceeds = stored::amount(q, "negt_tot"), unused = stored::amount(q, "use_not_amt");
        q.close();
        c.open(q, " select sum(use_amt_tot) use_amt_tot from bnak1878 where" + ReturnKeyCondition +
                      " and gubun = '2' and seqno <> '999999' ");
        const int64_t used = stored::amount(q, "use_amt_tot");
        q.close();
        if (zur::checkedSub(proceeds, used) != unused)
            c.fail("A189(자구계획이행보고서) 서식 자구계획이행보고서_보고내용의 미사용액(" +
                   stored::amountText(unused) + ")이 " + "양도수증대금_누계 (" +
                   stored::amountText(proceeds) + ") - " + "사용계획.실적_누계(" + stored::amountText(used) +
                   ")" + "과 일치하지 않습니다.");
    });
}

namespace {

// The lines of every sheet of a part against the sheet's totals line. Label is the fallback
// label, Head the first piece of a comparison, MissingHead and MissingClose the pieces around
// the page number of a sheet without its totals line.
bool sheetTotals(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, sum::TSumDef Def,
                 const char* Table, std::vector<sum::TTotalColumn> Columns, const std::string& Head,
                 const std::string& MissingHead, const std::string& MissingClose) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, std::move(Def));
    return c.run([&] {
        sum::pageTotalRule(c, {.Table = Table,
                               .Columns = std::move(Columns),
                               .Head = Head,
                               .MissingClose = MissingClose,
                               .MissingHead = MissingHead});
    });
}

const std::string Missing = "]페이지의 합계(999999)가 없습니다.";

}  // namespace

bool UDF_DBSum_A193_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return sheetTotals(ErrSeq, ErrInsertSQL, Keys, {"84", "A193", "A193(현물출자명세서)", 1}, "bnak1886",
                       {{"cprice", "시가 ("},
                        {"bf_ivst_ledger_amt", "출자일전일의장부가액 ("},
                        {"incm_adj_loss", "손금산입액 ("}},
                       "A193(현물출자명세서)서식 [", "A193(현물출자명세서) 서식의 [", Missing);
}

bool UDF_DBSum_A194_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return sheetTotals(ErrSeq, ErrInsertSQL, Keys, {"84", "A194", "A194(합병법인 주식취득명세서)", 1},
                       "bnak1888",
                       {{"cnt", "수량 ("}, {"take_price", "취득가액 ("}, {"incm_adj_loss", "손금산입액 ("}},
                       "A194(합병법인 주식취득명세서)서식 [", "A194(합병법인 주식취득명세서) 서식의 [",
                       "]페이지가 없습니다.");
}

// The merger sheets must match the sheets of at least one of the two further parts.
bool UDF_DBSum_A195(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A195", "A195(법인양도양수에관한명세서)", 2});
    return c.run([&] {
        const int mergers = sum::sheetRows(c, "bnak1889");
        const int transfers = sum::sheetPages(c, "bnak1890");
        const int debts = sum::sheetPages(c, "bnak1891");
        if (mergers != transfers && mergers != debts)
            c.fail("A195(법인양도양수에관한명세서) 서식의 합병내역 페이지 수(" + std::to_string(mergers) +
                   ")가 " + "양도양수내역 페이지 수(" + std::to_string(transfers) + ") 또는, " +
                   "채무인수(변제)내역 페이지 수(" + std::to_string(debts) + ")와 일치하지 않습니다.");
    });
}

namespace {

const std::vector<sum::TTotalColumn> DebtColumns = {{"rcve_repay_amt", "인수(변제)금액의 합계금액 ("},
                                                    {"gurnt_debt_amt", "보증채무금액의 합계금액 ("}};

}  // namespace

bool UDF_DBSum_A195_3(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    const std::string form = "A195(법인양도양수에 관한 명세서_채무인수(변제)내역)";
    return sheetTotals(ErrSeq, ErrInsertSQL, Keys, {"85", "A195", form, 2}, "bnak1891", DebtColumns,
                       form + " 서식의 [", "", Missing);
}

bool UDF_DBSum_A196_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    const std::string form = "A196(법인청산계획서(28호)_채무인수(변제)내역)";
    return sheetTotals(ErrSeq, ErrInsertSQL, Keys, {"84", "A196", form, 2}, "bnak1893", DebtColumns,
                       form + " 서식의 [", "", Missing);
}

// Sum checks of forms A245 to A247: the transfer-price adjustments page by page, the
// shareholdings of foreign controlling shareholders and their names against form A158, and
// the withholding-tax adjustments.
#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "base/StrictNum.h"
#include "platform/Query.h"

// Checks forms A245 to A247; A245 itself passes with no rule. Each check builds a TSumCheck with
// its data code and form, then runs its rules inside c.run. It reads rows through c.q2() into
// local records, closes every query before the next open, and reports each mismatch through
// c.fail. For A245 the price lines of bnak2484 are gathered per page before the party rows of
// bnak2483 are walked. A246 compares each page's first row, and each row's name, with the first
// shareholder of that page in bnak1827; A247 hands its two tables to withholdingTotals.
bool UDF_DBSum_A245(int&, const std::string&, const TKeys&) { return true; }

bool UDF_DBSum_A245_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A245", "A245(거래가격조정신고서)", 1, true});
    return c.run([&] {
        // The lines of every page by its number: the sums of the three prices and the first
        // totals line.
        struct TPage {
            // sums adds the three prices of every line whose serial is not "999999". totals holds
            // the first such totals line, indexed the same way: 0 actual, 1 normal, 2 difference.
            std::array<int64_t, 3> sums{}, totals{};
            bool hasTotal = false;
        };
        std::map<std::string, TPage> pages;
        zur::Query& q = c.q2();
        c.open(q, " select page_no, seqno, real_trans_prc, normal_prc, diff_amt from bnak2484 where" +
                      ReturnKeyCondition + " order by rowid ");
        for (; !q.eof(); q.next()) {
            // The page key comes from sum::pageNumber, and operator[] creates a zeroed page on the
            // first row of that page.
            TPage& p = pages[sum::pageNumber(q, "page_no")];
            const std::array<int64_t, 3> row = {stored::amount(q, "real_trans_prc"),
                                                stored::amount(q, "normal_prc"),
                                                stored::amount(q, "diff_amt")};
            if (stored::text(q, "seqno") != "999999") {
                for (size_t i = 0; i < row.size(); ++i) p.sums[i] = zur::checkedAdd(p.sums[i], row[i]);
            } else if (!p.hasTotal) {
                p.totals = row;
                p.hasTotal = true;
            }
        }
        q.close();
        struct TParty {
            // page keeps the text as stored, for the messages. key is the pageNumber form used to
            // find the page's prices.
            std::string page, key;
            int64_t adjustment;
        };
        std::vector<TParty> parties;
        c.open(q,
               " select page_no, adj_diff_tot from bnak2483 where" + ReturnKeyCondition + " order by rowid ");
        for (; !q.eof(); q.next())
            parties.push_back({stored::text(q, "page_no"), sum::pageNumber(q, "page_no"),
                               stored::amount(q, "adj_diff_tot")});
        q.close();

        const struct {
            const char *head, *item;
        } prices[] = {{"A245(거래가격조정신고서)서식 (", "항목(15)실제거래가격"},
                      {"A245(거래가격조정신고서) 서식 (", "항목(16)정상가격"},
                      {"A245(거래가격조정신고서) 서식 (", "항목(18)차이금액"}};
        // The rules are driven by the rows of bnak2483. A page with price lines but no party row
        // is not checked, and a page named by two party rows is checked twice.
        for (const TParty& party : parties) {
            // A party whose page has no price lines gets a new empty page here, so each of its
            // three items reports a missing totals line.
            const TPage& p = pages[party.key];
            for (size_t i = 0; i < std::size(prices); ++i) {
                const std::string head = prices[i].head + party.page + ")페이지의 " + prices[i].item;
                if (!p.hasTotal)
                    c.fail(head + " 계('999999') 금액이 없습니다.");
                else if (p.sums[i] != p.totals[i])
                    c.fail(head + " 합계금액(" + stored::amountText(p.sums[i]) + ")과 계('999999')금액(" +
                           stored::amountText(p.totals[i]) + ")이 일치하지 않습니다.");
            }
        }
        for (const TParty& party : parties) {
            // The difference of a page without a totals line is 0, so the party's adjustment must
            // then be 0.
            const int64_t difference = pages[party.key].totals[2];
            if (party.adjustment != difference)
                c.fail("A245(거래가격조정신고서)서식의 (" + party.page + ")페이지의 " +
                       "항목(19)차이조정_계(" + stored::amountText(party.adjustment) + ")" + "는 " +
                       "항목(18)차이금액_계(" + stored::amountText(difference) + ")" +
                       "와 일치 하지 않습니다. ");
        }
    });
}

bool UDF_DBSum_A246(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    const std::string form = "A246(국외지배주주에게 지급하는 이자에 대한 조정명세서(을))";
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A246", form, 1, true});
    return c.run([&] {
        struct TSheet {
            std::string page, key, name;
            int64_t own, ownDirect, ownIndirect, share, shareDirect, shareIndirect;
        };
        std::vector<TSheet> sheets;
        zur::Query& q = c.q2();
        c.open(
            q,
            " select page_no, trade_nm, ow_own_tot, ow_own_dict, ow_own_indict, ow_share_tot, ow_share_dict, "
            "        ow_share_indict "
            "   from bnak2485 where" +
                ReturnKeyCondition + " order by rowid ");
        for (; !q.eof(); q.next())
            sheets.push_back({stored::text(q, "page_no"), sum::pageNumber(q, "page_no"),
                              stored::text(q, "trade_nm"), stored::amount(q, "ow_own_tot"),
                              stored::amount(q, "ow_own_dict"), stored::amount(q, "ow_own_indict"),
                              stored::amount(q, "ow_share_tot"), stored::amount(q, "ow_share_dict"),
                              stored::amount(q, "ow_share_indict")});
        q.close();
        // The shareholder of each page of form A158, the first row of the page.
        std::map<std::string, std::string> shareholders;
        c.open(q, " select page, stkh_nm from bnak1827 where" + ReturnKeyCondition + " order by rowid ");
        for (; !q.eof(); q.next())
            shareholders.try_emplace(sum::pageNumber(q, "page"), stored::text(q, "stkh_nm"));
        q.close();

        for (const TSheet& walked : sheets) {
            // The rules read the page's first row.
            const TSheet& s = *std::find_if(sheets.begin(), sheets.end(),
                                            [&](const TSheet& o) { return o.key == walked.key; });
            const std::string head = form + " 서식 (" + walked.page + ")페이지의 ";
            // Example: 600 direct plus 400 indirect must give a total of 1,000.
            if (s.own != zur::checkedAdd(s.ownDirect, s.ownIndirect))
                c.fail(head + "항목(6)소유지식수량_합계(" + stored::amountText(s.own) + ")는 직접수량(" +
                       stored::amountText(s.ownDirect) + ") + 간접수량(" + stored::amountText(s.ownIndirect) +
                       ")계산식과 일치하지 않습니다.");
            if (s.share != zur::checkedAdd(s.shareDirect, s.shareIndirect))
                c.fail(head + "항목(7)지분비율_합계(" + stored::amountText(s.share) + ")는 직접비율(" +
                       stored::amountText(s.shareDirect) + ") + 간접비율(" +
                       stored::amountText(s.shareIndirect) + ")계산식과 일치하지 않습니다.");
        }
        for (const TSheet& s : sheets) {
            const auto found = shareholders.find(s.key);
            // A page missing from A158 is compared against empty text.
            const std::string shareholder = found == shareholders.end() ? std::string() : found->second;
            // Unlike the quantity and share rules, the name is checked on each row's own name.
            if (s.name != shareholder)
                c.fail(form + "서식의 페이지번호(" + s.page + ")의 " + "항목(1)법인명(" + s.name + ")은 " +
                       "A158(국외지배주주에게지급하는이자에대한조정명세서(갑))서식의 같은페이지번호 " +
                       "항목(1)주주명(" + shareholder + ")" + "과 일치하지 않습니다.");
        }
    });
}

namespace {

// The lines of a withholding part against the sum of its totals lines; none reads 0.
bool withholdingTotals(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, const char* DataGb,
                       const char* Table, const std::vector<sum::TLabelledColumn>& Columns) {
    const std::string form = "A247(원천징수세액 조정명세서)";
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {DataGb, "A247", form, 1, true});
    return c.run([&] {
        // DataGb is joined in front of the form name for the column labels, so the data code leads
        // each message.
        sum::totalRule(c, {.Table = Table,
                           .Columns = sum::labelledColumns(DataGb + form + " 서식 ", Columns, " 합계("),
                           .Join = ")가 소계(999999) 금액(",
                           .Close = ")과 일치하지 않습니다.",
                           .SumTotalRows = true});
    });
}

}  // namespace

bool UDF_DBSum_A247(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return withholdingTotals(ErrSeq, ErrInsertSQL, Keys, "83", "bnak2486",
                             {{"capt", "원금(항목2)"},
                              {"curr_int", "당기발생이자(항목4)"},
                              {"curr_withhd__pay_amt", "지급액(항목6)"},
                              {"curr_withhd_tx_amt", "원천징수세액(항목8)"}});
}

bool UDF_DBSum_A247_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return withholdingTotals(ErrSeq, ErrInsertSQL, Keys, "84", "bnak2487",
                             {{"loss_no_amt", "손금불산입액(항목10)"}, {"adj_tx_amt", "조정세액(항목14)"}});
}

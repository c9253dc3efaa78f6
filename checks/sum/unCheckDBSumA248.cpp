// Sum checks of forms A248 and A249, the specified foreign corporations: the lines of each
// page of the surplus statement, their business years, and the carried-forward retained
// earnings from the subtotal of the latest business year.
#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "base/StrictNum.h"
#include "platform/Query.h"
#include "platform/Text.h"

bool UDF_DBSum_A248(int&, const std::string&, const TKeys&) { return true; }
bool UDF_DBSum_A249(int&, const std::string&, const TKeys&) { return true; }

namespace {

// A computation line of a page. It has a business year when both its dates are entered; the
// lines of the other two lists of the page have none.
struct TLine {
    int32_t page;
    std::string start, end;
    int64_t subtotal;
    bool dated() const { return !zur::trim(start).empty() && !zur::trim(end).empty(); }
};

std::string repeatedYear(int32_t Page, const std::string& Start, const std::string& End) {
    return "83A249(특정외국법인의 잉여금(결손금)명세서) 서식의 사업연도(항목6)에 중복 기간이 있습니다. 페이지(" +
           std::to_string(Page) + "), 사업연도(" + Start + " ~ " + End + ")";
}

}  // namespace

bool UDF_DBSum_A249_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys,
                     {"83", "A249", "A249(특정외국법인의 잉여금(결손금) 명세서)", 1, true});
    return c.run([&] {
        // The lines in the order of page and serial, which is the order of the overlap rule.
        std::vector<TLine> lines;
        zur::Query& q = c.q2();
        c.open(q, " select page_no, busn_fr_dt, busn_to_dt, sub_tot from bnak2490 where" +
                      ReturnKeyCondition + " order by page_no, seqno, rowid ");
        for (; !q.eof(); q.next())
            lines.push_back({stored::integer(q, "page_no"), stored::text(q, "busn_fr_dt"),
                             stored::text(q, "busn_to_dt"), stored::amount(q, "sub_tot")});
        q.close();

        std::map<int32_t, int> perPage, datedPerPage;
        for (const TLine& l : lines) {
            ++perPage[l.page];
            if (l.dated()) ++datedPerPage[l.page];
        }
        const std::string form = "84A249(특정외국법인의 잉여금(결손금) 명세서) 서식의 ";
        for (const auto& [page, count] : perPage)
            if (count > 4)
                c.fail(
                    "84",
                    form +
                        "조정이월이익잉영금내역, 이월결손금내역, 중간법인에대한배당처분내역 자료는 4건 이상 "
                        "될수없습니다. 페이지(" +
                        stored::amountText(page) + ")" + "건수(" + stored::amountText(count) + ")");
        for (const auto& [page, count] : datedPerPage)
            if (count > 3)
                c.fail("84", form + "조정이월이익잉영금내역 자료는 3건 이상 될수없습니다. 페이지(" +
                                 stored::amountText(page) + ")" + "건수(" + stored::amountText(count) + ")");

        // The same business year twice on a page: once per year. The lines of the other
        // lists, without a business year, are no repetition.
        std::map<std::tuple<int32_t, std::string, std::string>, int> years;
        for (const TLine& l : lines)
            if (l.dated()) ++years[{l.page, l.start, l.end}];
        for (const auto& [year, count] : years)
            if (count > 1) c.fail(repeatedYear(std::get<0>(year), std::get<1>(year), std::get<2>(year)));

        // A business year that overlaps another of its page, a shared first or last day
        // included; a year entered twice is the repetition above.
        for (const TLine& l : lines) {
            if (!l.dated()) continue;
            const bool overlaps = std::any_of(lines.begin(), lines.end(), [&](const TLine& o) {
                return &o != &l && o.dated() && o.page == l.page && (o.start != l.start || o.end != l.end) &&
                       o.start <= l.end && l.start <= o.end;
            });
            if (overlaps) c.fail(repeatedYear(l.page, l.start, l.end));
        }

        // The retained earnings of every page with a business year: the subtotal of the line
        // that ends last, less the two exempt amounts of the page's base record.
        for (const auto& [page, count] : datedPerPage) {
            const TLine* latest = nullptr;
            for (const TLine& l : lines)
                if (l.page == page && (!latest || l.end > latest->end)) latest = &l;
            c.open(q,
                   " select forword_surp, apply_exmpt_rsv_1, apply_exmpt_rsv_2 from bnak2489 where" +
                       ReturnKeyCondition + " and page_no = :page order by rowid ",
                   {{"page", int64_t{page}}});
            const int64_t carried = stored::amount(q, "forword_surp"),
                          first = stored::amount(q, "apply_exmpt_rsv_1"),
                          second = stored::amount(q, "apply_exmpt_rsv_2");
            q.close();
            if (carried != zur::checkedSub(zur::checkedSub(latest->subtotal, first), second))
                c.fail("83A249(특정외국법인의 잉여금(결손금)명세서) 서식의 조정이월이익잉여금(항목19)(" +
                       stored::amountText(carried) + ")가 " + "소계(항목10)(" +
                       stored::amountText(latest->subtotal) + ") - " + "적용제외유보소득(항목14)(" +
                       stored::amountText(first) + ") - " + "적용제외유보소득(항목18)(" +
                       stored::amountText(second) + ") " + "과 일치하지 않습니다. 페이지(" +
                       std::to_string(page) + ")");
        }
    });
}

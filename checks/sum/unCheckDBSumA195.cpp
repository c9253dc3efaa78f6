// Sum check of the transfers of form A195: every sheet carries a transferor side and then a
// transferee side, each side's lines add up to its own totals line, and the shares the
// transferor gives are the shares the transferee takes.
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "platform/Query.h"

namespace {

const std::string Form = "A195(법인양도양수에 관한 명세서_법인양도양수내역";

std::string sheet(const std::string& Side, int32_t Page) {
    return Form + Side + ") 서식의 [" + std::to_string(Page) + "]페이지의 ";
}

// The lines of one side against its totals line; Item names the column ("양도자_보유주식수").
void sideTotal(sum::TSumCheck& c, const std::string& Side, int32_t Page, const std::string& Item, int64_t Sum,
               int64_t Total) {
    if (Sum != Total)
        c.fail(sheet(Side, Page) + Item + " 합계(" + stored::amountText(Sum) + ")과 계('999999') 금액(" +
               stored::amountText(Total) + ")이 일치하지 않습니다.");
}

}  // namespace

bool UDF_DBSum_A195_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A195", Form + "_양도자.양수자)", 0});
    return c.run([&] {
        const std::vector<sum::TKindGroup> groups =
            sum::kindGroups(c, "bnak1890", {"own_stk_qty", "negt_stk_cnt"});
        // The transferor waiting for its transferee: its sheet (0 for none) and the shares its
        // totals line gives.
        int32_t pendingPage = 0;
        int64_t pendingShares = 0;
        for (size_t i = 0; i < groups.size(); ++i) {
            const sum::TKindGroup& g = groups[i];
            const std::string unpaired = sheet("_양수자", g.Page) + "양도양수내역(" + std::to_string(g.Kind) +
                                         ")이 일치하지 않습니다.";
            if (!g.Totals) {
                c.fail(sheet("_양도자.양수자", g.Page) + "구분(" + std::to_string(g.Kind) +
                       ")의 계('999999') 금액이 없습니다.");
            } else {
                const int64_t ownSum = g.Sums[0], sharesSum = g.Sums[1];
                const int64_t own = (*g.Totals)[0], shares = (*g.Totals)[1];
                if (g.Kind == 1) {
                    sideTotal(c, "_양도자", g.Page, "양도자_보유주식수", ownSum, own);
                    sideTotal(c, "_양도자", g.Page, "양도자_주식수", sharesSum, shares);
                    if (pendingPage == 0) {
                        pendingPage = g.Page;
                        pendingShares = shares;
                    } else {
                        c.fail(unpaired);
                    }
                } else if (g.Kind == 2) {
                    if (i == 0) {
                        c.fail(sheet("_양수자", g.Page) + "양도양수내역 중 양도자내역 입력되지 않았습니다.");
                    } else {
                        if (g.Page != pendingPage)
                            c.fail(unpaired);
                        else if (shares != pendingShares)
                            c.fail(sheet("_양수자", g.Page) + "양도주식수 (" + stored::amountText(shares) +
                                   ")과 양수주식수 (" + stored::amountText(pendingShares) +
                                   ")이 일치하지 않습니다.");
                        pendingPage = 0;
                    }
                    sideTotal(c, "_양수자", g.Page, "양수자_보유주식수", ownSum, own);
                    sideTotal(c, "_양수자", g.Page, "양수자_주식수", sharesSum, shares);
                }
                if (groups.size() < 2) c.fail(unpaired);
            }

            const int32_t totalLines = sum::countRows(c, "bnak1890", " and seqno = '999999' and page = :page ",
                                                      {{"page", int64_t{g.Page}}});
            if (totalLines == 1)
                c.fail(sheet("_양수자", g.Page) + "양도자 또는 양수자 내역이 입력되지 않았습니다.");
        }
    });
}

// Sum checks of forms A257 and A258, foreign taxes paid: the totals lines of the direct and
// deemed foreign tax credits, and of the indirect credit's part on foreign subsidiaries.
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "platform/Query.h"

namespace {

const std::string A257 = "A257(직접,간주외국납부세액명세서)";

// The income and the foreign tax of a credit part against its totals line. Income and Tax
// name the two columns in the messages ("3.소득금액").
sum::TTotalRule creditTotals(const char* DataGb, const char* Table, const std::string& Income,
                             const std::string& Tax) {
    const std::string head = DataGb + A257 + " 서식의 국외원천소득 ";
    return {.Table = Table,
            .Columns = {{"extern_withhd_incm", head + Income + "세부합계("},
                        {"extern_withhd_frn_paytx", head + Tax + "세부합계("}},
            .MissingTotal = head + "합계('999999') 금액이 없습니다.",
            .Join = ")와 총합계('999999')금액("};
}

}  // namespace

bool UDF_DBSum_A257(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A257", A257, 1, true});
    return c.run([&] { sum::totalRule(c, creditTotals("83", "bnak2155", "3.소득금액", "5.외국납부세액")); });
}

// A deemed credit without income is not tested.
bool UDF_DBSum_A257_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A257", A257, 1, true});
    return c.run([&] {
        const sum::TTotalRule rule = creditTotals("84", "bnak2156", "8.소득금액", "10.간주외국납부세액");
        if (sum::readAmounts(c, rule.Table, rule.Columns, true, rule.DetailWhere).Values[0] < 1) return;
        sum::totalRule(c, rule);
    });
}

bool UDF_DBSum_A258(int&, const std::string&, const TKeys&) { return true; }

// The lines of the second part against its totals line "9999"; a missing totals line reads 0
// and shows as an empty text. The messages show both values without thousands separators.
bool UDF_DBSum_A258_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"85", "A258", "A258(간접외국납부세액공제명세서)", 1, true});
    return c.run([&] {
        const std::string head = "85A258(간접외국납부세액공제명세서)서식의 ";
        const std::vector<sum::TTotalColumn> columns = {
            {"frn_comp_2_diss_incm", head + "(14)외국자회사의 해당사업연도_소득금액 합계"},
            {"frn_comp_2_diss_corp", head + "(15)외국자회사의 해당사업연도_법인세액 합계"},
            {"revn_divd_amt", head + "(16)수입배당금액 합계"},
            {"frn_comp_2_revn_divd_frn_paytx",
             head + "(17)외국자회사의 수입배당금액에 대응하는 외국손회사의 외국납부세액 합계"},
            {"revn_divd_indict_frn_paytx", head + "(18)수입배당금액에 대응하는 간접외국납부세액 합계"}};
        const std::vector<int64_t> sums =
            sum::readAmounts(c, "bnak2159", columns, true, " and seqno <> '9999' ").Values;
        zur::Query& q = c.q2();
        c.open(q, " select" + sum::columnList(columns, false) + " from bnak2159 where" + ReturnKeyCondition +
                      " and seqno = '9999' order by rowid ");
        std::vector<int64_t> totals;
        std::vector<std::string> shown;
        for (const sum::TTotalColumn& col : columns) {
            totals.push_back(stored::amount(q, col.Column));
            shown.push_back(stored::text(q, col.Column));
        }
        q.close();
        for (size_t i = 0; i < columns.size(); ++i)
            if (totals[i] != sums[i])
                c.fail(columns[i].First + shown[i] + ")가 " + "계산값(" + std::to_string(sums[i]) +
                       ")과 일치하지 않습니다.");
    });
}

bool UDF_DBSum_A258_3(int&, const std::string&, const TKeys&) { return true; }

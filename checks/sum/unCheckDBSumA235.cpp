// Sum checks of forms A235 to A239: the transaction test of the tax-haven judgement (sheet
// totals and the shares of wholesale and other business), and the transaction kinds of the
// arm's-length price reports for intangible assets and services.
#include <array>
#include <iterator>
#include <map>
#include <vector>

#include "checks/DBChecks.h"
#include "checks/record/RuleRates.h"
#include "checks/sum/SumFrame.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "platform/Query.h"
#include "platform/Text.h"

bool UDF_DBSum_A235(int&, const std::string&, const TKeys&) { return true; }
bool UDF_DBSum_A236(int&, const std::string&, const TKeys&) { return true; }
bool UDF_DBSum_A237(int&, const std::string&, const TKeys&) { return true; }
bool UDF_DBSum_A238(int&, const std::string&, const TKeys&) { return true; }
bool UDF_DBSum_A239(int&, const std::string&, const TKeys&) { return true; }

namespace {

const std::string A236 = "A236(조세피난처과세조정적용범위판정명세서(을)) 서식 ";

// The amounts of the transaction test in the order of the sheet totals: revenue of the three
// business years and their total, then the purchase costs the same way; then the two ratios.
constexpr const char* Columns[] = {
    "busn_year1_revn",    "busn_year2_revn",    "busn_year3_revn", "revn_tot",      "busn_year1_purbase",
    "busn_year2_purbase", "busn_year3_purbase", "purbase_tot",     "revn_per_pcnt", "purbase_per_pcnt"};
constexpr size_t Totals = 8, RevenueTotal = 3, PurchaseTotal = 7, RevenueRatio = 8, PurchaseRatio = 9;
constexpr size_t ColumnCount = std::size(Columns);

const char* const TotalLabels[Totals] = {"사업연도1_수입금액의  합계(", "사업연도2_수입금액의  합계(",
                                         "사업연도3_수입금액의  합계(", "수입금액합계의 합계(",
                                         "사업연도1_매입원가의  합계(", "사업연도2_매입원가의  합계(",
                                         "사업연도3_매입원가의  합계(", "매입원가합계의 합계("};

using TAmounts = std::array<int64_t, ColumnCount>;

// One sheet: the sums of its lines, and its rows "000001", "000002" and "999999" (the first
// of each; a missing row reads 0).
struct TSheet {
    TAmounts sums{};
    TAmounts wholesale{}, other{}, total{};
    bool hasWholesale = false, hasOther = false, hasTotal = false;
};

// A row's share of the sheet's total in hundredths of a per cent (the quotient first, then
// times 10,000, in extended floating point and cut) against its stored ratio, one hundredth
// either way; a row without an amount is not tested. A total of 0 under a row with an amount
// raises the division by zero that ends the check.
void shareOfTotal(sum::TSumCheck& c, int64_t Amount, int64_t Total, int64_t Ratio, const std::string& First,
                  const std::string& Subtotal, const std::string& RatioLabel) {
    if (Amount == 0) return;
    const int64_t share = (zur::Ext(Amount) / zur::Ext(Total) * 10'000).trunc();
    if (Ratio >= zur::checkedSub(share, 1) && Ratio <= zur::checkedAdd(share, 1)) return;
    c.fail(A236 + First + stored::amountText(Amount) + Subtotal + stored::amountText(Total) +
           ") 의 계산값이" + RatioLabel + rec::scaledText(Ratio, 2) + ")(%)과 일치하지 않습니다.");
}

}  // namespace

bool UDF_DBSum_A236_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys,
                     {"84", "A236", "A236(조세피난처 과세조정 적용범위 판정명세서(갑))", 1, true});
    return c.run([&] {
        std::string list;
        for (const char* col : Columns) list += std::string(", ") + col;
        std::map<int32_t, TSheet> sheets;
        zur::Query& q = c.q2();
        c.open(q, " select page, seqno" + list + " from bnak2466 where" + ReturnKeyCondition +
                      " order by rowid ");
        for (; !q.eof(); q.next()) {
            TSheet& s = sheets[stored::integer(q, "page")];
            TAmounts row{};
            for (size_t i = 0; i < ColumnCount; ++i) row[i] = stored::amount(q, Columns[i]);
            const std::string seqno = stored::text(q, "seqno");
            if (seqno != "999999")
                for (size_t i = 0; i < ColumnCount; ++i) s.sums[i] = zur::checkedAdd(s.sums[i], row[i]);
            const auto keepFirst = [&](TAmounts& to, bool& has) {
                if (has) return;
                to = row;
                has = true;
            };
            if (seqno == "000001") keepFirst(s.wholesale, s.hasWholesale);
            if (seqno == "000002") keepFirst(s.other, s.hasOther);
            if (seqno == "999999") keepFirst(s.total, s.hasTotal);
        }
        q.close();

        for (const auto& [page, s] : sheets) {
            for (size_t i = 0; i < Totals; ++i)
                if (s.sums[i] != s.total[i])
                    c.fail(A236 + TotalLabels[i] + stored::amountText(s.sums[i]) + ")가 " +
                           "계(999999) 금액(" + stored::amountText(s.total[i]) + ")과 일치하지 않습니다.");

            struct TShare {
                const TAmounts& row;
                size_t amount, ratio;
                const char *first, *subtotal, *label;
            };
            const TShare shares[] = {
                {s.wholesale, RevenueTotal, RevenueRatio, "도매업_수입금액  합계(",
                 ") / 소계_수입금액  합계(", "도매업수입금액_총거래금액대비비율(000001)("},
                {s.other, RevenueTotal, RevenueRatio, "그밖의사업_수입금액  합계(",
                 ") / 소계_수입금액  합계(", "그밖의사업수입금액_총거래금액대비비율(000002)("},
                {s.total, RevenueTotal, RevenueRatio, "도매업+그밖의사업_수입금액  합계(",
                 ") / 소계_수입금액  합계(", "도매업+그밖의사업수입금액_총거래금액대비비율(999999)("},
                {s.wholesale, PurchaseTotal, PurchaseRatio, "도매업_매입원가  합계(",
                 ") / 소계_매입원가  합계(", "도매업매입원가_총거래금액대비비율(000001)("},
                {s.other, PurchaseTotal, PurchaseRatio, "그밖의사업_매입원가  합계(",
                 ") / 소계_매입원가  합계(", "그밖의사업매입원가_총거래금액대비비율(000002)("},
                {s.total, PurchaseTotal, PurchaseRatio, "도매업+그밖의사업_매입원가  합계(",
                 ") / 소계_매입원가  합계(", "도매업+그밖의사업매입원가_총거래금액대비비율(999999)("}};
            for (const TShare& sh : shares)
                shareOfTotal(c, sh.row[sh.amount], s.total[sh.amount], sh.row[sh.ratio], sh.first,
                             sh.subtotal, sh.label);
        }
    });
}

namespace {

// A kind of transaction may occur once per serial. Every repeated kind of a serial is
// reported once, whatever the order of the rows.
bool repeatedKinds(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, const char* DocumCd,
                   const std::string& Form, const char* Table, const char* KindColumn,
                   const std::string& First, const std::string& KindPiece, const std::string& Close) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", DocumCd, Form, 1, true});
    return c.run([&] {
        const std::string kind = zur::checkedIdentifier(KindColumn);
        struct TRepeat {
            std::string serial, kind;
        };
        std::vector<TRepeat> repeats;
        zur::Query& q = c.q2();
        c.open(q, " select seqno, " + kind + " from " + zur::checkedIdentifier(Table) + " where" +
                      ReturnKeyCondition + " group by seqno, " + kind +
                      " having count(*) > 1 order by seqno, " + kind);
        for (; !q.eof(); q.next()) repeats.push_back({stored::text(q, "seqno"), stored::text(q, kind)});
        q.close();
        for (const TRepeat& r : repeats)
            c.fail(First + std::to_string(zur::StrToInt64(r.serial)) + ")의 " + KindPiece + r.kind + Close);
    });
}

}  // namespace

bool UDF_DBSum_A238_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return repeatedKinds(
        ErrSeq, ErrInsertSQL, Keys, "A238", "A238(무형자산에 대한 정상가격산출방법신고서)", "bnak2470",
        "intang_trns_kd", "A238(무형자산에 대한 정상가격산출방법신고서)서식 일련번호(",
        "무형자산중 무형거래의종류(", ")가 중복된 것이 존재합니다.(일련번호별 무형거래의 종류 중복불가)");
}

bool UDF_DBSum_A239_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return repeatedKinds(
        ErrSeq, ErrInsertSQL, Keys, "A239", "A239(용역거래에 대한 정상가격산출방법신고서)", "bnak2472",
        "serv_trns_kd", "A239(용역거래에 대한 정상가격산출방법신고서)서식 일련번호(",
        "용역거래중 용역거래의종류(", ")가 중복된 것이 존재합니다.(일련번호별 용역거래의 종류 중복불가)");
}

// Sum checks of the statement of changes in shareholdings (A131) and of the statement of
// share transfers (A132): the dates and change counts of the capital-change rows, the share
// counts per business year, and the transfer counts and totals.
#include <array>
#include <map>
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "base/StrictNum.h"
#include "platform/Query.h"
#include "platform/Text.h"

namespace {

// True when the first text is empty or equals the second.
bool sameOrEmpty(const std::string& First, const std::string& Second) { return First.empty() || First == Second; }

// True when either text is empty or the first sorts before the second (an earlier yyyymmdd).
bool isBefore(const std::string& First, const std::string& Second) {
    return First.empty() || Second.empty() || First < Second;
}

// Business-year end dates are compared as numbers, as the rules compare the date column with
// the date of the other part; a date that is no number ends the check in its fallback row.
bool sameYear(const std::string& First, const std::string& Second) {
    return zur::StrToInt64(First) == zur::StrToInt64(Second);
}

// A row of a part whose rows belong to a business year.
struct TYearRow {
    std::string year;  // busn_year_to_dt as stored
    std::string seqno;
    bool seqnoNull = false;

    void read(const zur::Query& q) {
        year = stored::text(q, "busn_year_to_dt");
        seqno = stored::text(q, "seqno");
        seqnoNull = q.fieldIsNull("seqno");
    }
};

const std::string A131 = "A131(주식등변동상황명세서) 서식의 ";

constexpr std::array<const char*, 14> ShareColumns = {"gicho_jusik", "inc1", "inc2", "inc3", "inc4",
                                                      "inc5",        "inc6", "inc7", "dec1", "dec2",
                                                      "dec3",        "dec4", "dec5", "gimal_jusik"};

constexpr std::array<const char*, 14> ShareCaptions = {
    "기초주식수의 합계(",          "증가주식수_양수의 합계(",   "증가주식수_유상증자의 합계(",
    "증가주식수_무상증자의 합계(", "증가주식수_상속의 합계(",   "증가주식수_증여의 합계(",
    "증가주식수_출자전환의 합계(", "증가주식수_기타의 합계(",   "감소주식수_양도의 합계(",
    "감소주식수_상속의 합계(",     "감소주식수_증여의 합계(",   "감소주식수_감자의 합계(",
    "감소주식수_기타의 합계(",     "기말주식수의 합계("};

using TShares = std::array<int64_t, 14>;

// A row of the share counts (85A131).
struct TShareRow : TYearRow {
    std::string holder;  // stk_busnid_resid
    TShares shares{};
};

std::vector<TShareRow> shareRows(sum::TSumCheck& c) {
    zur::Query& q = c.q2();
    std::vector<TShareRow> rows;
    c.open(q, " select * from bnak1982 where" + ReturnKeyCondition + " order by rowid ");
    for (; !q.eof(); q.next()) {
        TShareRow r;
        r.read(q);
        r.holder = stored::text(q, "stk_busnid_resid");
        for (size_t i = 0; i < ShareColumns.size(); ++i) r.shares[i] = stored::amount(q, ShareColumns[i]);
        rows.push_back(std::move(r));
    }
    q.close();
    return rows;
}

// The rows of a part whose business-year end equals Year, counted as count(seqno) counts.
template <typename Row>
int64_t rowsOfYear(const std::vector<Row>& Rows, const std::string& Year) {
    int64_t n = 0;
    for (const Row& r : Rows)
        if (sameYear(r.year, Year) && !r.seqnoNull) ++n;
    return n;
}

}  // namespace

bool UDF_DBSum_A131(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A131", "A131(주식등변동상황명세서)", 1});
    return c.run([&] {
        struct TCapitalRow {
            std::string from, to, listed, merged;
            int64_t changes;
        };
        std::vector<TCapitalRow> rows;
        zur::Query& q = c.q2();
        c.open(q, " select busn_year_fr_dt, busn_year_to_dt, regst_dt, merge_part_dt, chng_stk_qty from bnak1784 "
                  " where" + ReturnKeyCondition + " order by busn_year_to_dt, rowid ");
        for (; !q.eof(); q.next())
            rows.push_back({stored::text(q, "busn_year_fr_dt"), stored::text(q, "busn_year_to_dt"),
                            stored::text(q, "regst_dt"), stored::text(q, "merge_part_dt"),
                            stored::amount(q, "chng_stk_qty")});
        q.close();

        // The dates of the row before and the end date that its change dates must equal: a
        // change inside a year splits it into two rows, the first ending on the change date.
        std::string listed, merged, end;
        std::vector<TShareRow> shares;
        bool sharesRead = false;
        for (size_t i = 0; i < rows.size(); ++i) {
            const TCapitalRow& r = rows[i];
            if (i + 1 < rows.size()) end = r.to;
            if (!isBefore(listed, r.from))
                c.fail(A131 + "상장(등록)변경일(" + listed + ")은 " + "그 다음의 사업연도(시작일자)(" + r.from +
                       ")보다 이전이어야 합니다.");
            if (!isBefore(merged, r.from))
                c.fail(A131 + "합병,분할일(" + merged + ")은 " + "그 다음의 사업연도(시작일자)(" + r.from +
                       ")보다 이전이어야 합니다.");
            listed = r.listed;
            merged = r.merged;
            if (!sameOrEmpty(listed, end))
                c.fail(A131 + "상장(등록)변경일(" + listed + ")은 " + "그 다음의 사업연도(종료일자)(" + end +
                       ")와 같아야 합니다.");
            if (!sameOrEmpty(merged, end))
                c.fail(A131 + "합병,분할일(" + merged + ")은 " + "그 다음의 사업연도(종료일자)(" + end +
                       ")와 같아야 합니다.");
            if (rows.size() >= 2 && zur::trim(listed).empty() && zur::trim(merged).empty())
                c.fail(A131 + "2건 이상 입력되면 상장(등록)변경일(" + listed + "), 합병,분할일(" + merged +
                       ") 중 하나라도 입력되지 않으면 오류입니다.");
            if (r.changes > 0) {
                if (!sharesRead) {
                    shares = shareRows(c);
                    sharesRead = true;
                }
                // The total and subtotal rows of the year are rows of the part and count too.
                const int64_t entered = rowsOfYear(shares, r.to);
                if (entered != r.changes)
                    c.fail(A131 + "사업연도_종료일자(" + r.to + ") 일때의 " + " 자본금변동상황(B 레코드)의 주식수변동상황건수(" +
                           stored::amountText(r.changes) + ")와 " + "주식수변동상황(C 레코드)에 입력된 건수(" +
                           stored::amountText(entered) + ")가 일치하지 않습니다.");
            }
        }
    });
}

bool UDF_DBSum_A131_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"85", "A131", "A131(주식등변동상황명세서)", 1});
    return c.run([&] {
        std::vector<std::string> years;
        zur::Query& q = c.q2();
        c.open(q, " select busn_year_to_dt from bnak1784 where" + ReturnKeyCondition + " order by rowid ");
        for (; !q.eof(); q.next()) years.push_back(stored::text(q, "busn_year_to_dt"));
        q.close();
        if (years.empty()) return;
        const std::vector<TShareRow> shares = shareRows(c);

        for (const std::string& year : years) {
            // The first total row, the first subtotal row and the sums of the holders.
            TShares total{}, minority{}, holders{};
            bool hasTotal = false, hasMinority = false;
            std::map<std::string, int> holderRows;
            for (const TShareRow& r : shares) {
                if (!sameYear(r.year, year)) continue;
                ++holderRows[r.holder];
                if (r.seqno == "000001") {
                    if (!hasTotal) total = r.shares;
                    hasTotal = true;
                } else if (r.seqno == "000002") {
                    if (!hasMinority) minority = r.shares;
                    hasMinority = true;
                } else if (!r.seqnoNull) {
                    for (size_t i = 0; i < holders.size(); ++i) holders[i] = zur::checkedAdd(holders[i], r.shares[i]);
                }
            }
            const std::string head = "사업연도_종료일자(" + year + ") 일때의 ";
            for (size_t i = 0; i < ShareColumns.size(); ++i)
                if (zur::checkedAdd(minority[i], holders[i]) != total[i])
                    c.fail(A131 + head + ShareCaptions[i] + stored::amountText(total[i]) + ")가 " + "소액주주의 소계(" +
                           stored::amountText(minority[i]) + ") + " + "개별주주보유주식수(" +
                           stored::amountText(holders[i]) + ")와 일치하지 않습니다 ");
            for (const auto& [holder, n] : holderRows)
                if (n > 1)
                    c.fail("A131(주식등변동상황명세서_주식수변동상황)  서식의 " + head + "사업자(주민)등록번호(" + holder +
                           ")가 중복되었습니다.");
        }
    });
}

namespace {

const std::string TotalTaker = "AAAAAAAAAAAAA";

// A row of the transfers (85A132).
struct TTransferRow : TYearRow {
    std::string taker;  // busnid_taker
    bool takerNull = false;
    int64_t shares = 0;

    // The total row of its year carries thirteen A or nothing as the transferee.
    bool total() const { return !takerNull && (taker == TotalTaker || taker.empty()); }
    bool transferee() const { return !takerNull && !total(); }
};

std::vector<TTransferRow> transferRows(sum::TSumCheck& c) {
    zur::Query& q = c.q2();
    std::vector<TTransferRow> rows;
    c.open(q, " select seqno, busn_year_to_dt, busnid_taker, trns_stk_cnt from bnak1983 where" + ReturnKeyCondition +
                  " order by rowid ");
    for (; !q.eof(); q.next()) {
        TTransferRow r;
        r.read(q);
        r.taker = stored::text(q, "busnid_taker");
        r.takerNull = q.fieldIsNull("busnid_taker");
        r.shares = stored::amount(q, "trns_stk_cnt");
        rows.push_back(std::move(r));
    }
    q.close();
    return rows;
}

}  // namespace

bool UDF_DBSum_A132(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A132", "A132(주식,출자지분양도명세서_법인사항)", 1});
    return c.run([&] {
        struct TCorpRow {
            int64_t transfers;
            std::string year;
        };
        std::vector<TCorpRow> rows;
        zur::Query& q = c.q2();
        c.open(q, " select rtn_trns_cnt, busn_year_to_dt from bnak1786 where" + ReturnKeyCondition + " order by rowid ");
        for (; !q.eof(); q.next()) rows.push_back({stored::amount(q, "rtn_trns_cnt"), stored::text(q, "busn_year_to_dt")});
        q.close();

        std::vector<TTransferRow> transfers;
        bool transfersRead = false;
        for (const TCorpRow& r : rows) {
            if (r.transfers <= 0) continue;
            if (!transfersRead) {
                transfers = transferRows(c);
                transfersRead = true;
            }
            // The total rows of the year are rows of the part and count too.
            const int64_t entered = rowsOfYear(transfers, r.year);
            if (entered != r.transfers)
                c.fail("A132(주식,출자지분양도명세서) 서식의 사업연도_종료일자(" + r.year + ")일때 " +
                       " 법인사항(B 레코드)에 입력된 양도사항건수(" + stored::amountText(r.transfers) + ")와 " +
                       "양도사항(C 레코드)에 입력된 건수(" + stored::amountText(entered) + ")가 일치하지 않습니다.");
        }
    });
}

bool UDF_DBSum_A132_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"85", "A132", "A132(주식,출자지분양도명세서_양도사항)", 1});
    return c.run([&] {
        const std::vector<TTransferRow> rows = transferRows(c);
        for (const TTransferRow& total : rows) {
            if (!total.total()) continue;
            int64_t sum = 0;
            for (const TTransferRow& r : rows)
                if (r.transferee() && sameYear(r.year, total.year)) sum = zur::checkedAdd(sum, r.shares);
            if (total.shares != sum)
                c.fail("A132(주식,출자지분양도명세서_양도사항) 서식의 사업연도_종료일자(" + total.year + ")일때 " +
                       "주식수(출자좌수)의 계(" + stored::amountText(total.shares) + ")가 " + "개별주식수의 합계(" +
                       stored::amountText(sum) + ")와 일치하지 않습니다 ");
        }
    });
}

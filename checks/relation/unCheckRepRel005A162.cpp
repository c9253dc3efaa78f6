// Relation checks of the branch retained income A162 (its taxable income on A101), the
// combined standard balance sheet A172 (its totals against the standard balance sheets of
// the corporation's kind) and the job-creating start-up reduction A174 (its total on A166);
// the checks of A165 and A166 always pass: the forms that feed them compare their amounts.
#include <optional>

#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "base/diverDB.h"

namespace {

using rel::TRow;

// One total of A172 against a standard balance sheet: the statement of every pair of rows of
// the return that carries all three amounts ("own", "debit", "credit"), and the message of a
// pair whose own total is not debit less credit. The balance sheets of the general
// corporation are bnak1764 (A112) and bnak1765 (A113), that of the financial corporation
// bnak1766 (A114); the three parts of A172 are bnak1846, bnak1847 and bnak1848.
struct TTotal {
    const char* own;      // table.column of the balance sheet ("a")
    const char* debit;    // of the part of A172 ("b")
    const char* credit;
    const char* tables;
    std::string (*message)(const TRow& r);
};

std::string shown(const TRow& r, const char* column) { return UDF_FormatAmt(r.text(column)); }

const TTotal Totals[] = {
    {"a.b_d1amt72", "b.b_h1amt196", "b.b_h1amt197", " from bnak1764 a, bnak1846 b ",
     [](const TRow& r) {
         return "A172(합계표준대차대조표_일반법인_자산) 서식의 자산총계(" + shown(r, "own") + ")가 " +
                "A112(표준대차대조표(일반법인_자산)) 서식의 차변_합계_자산총계_일반(" + shown(r, "debit") + ")" + " - " +
                "대변_합계_자산총계_일반(" + shown(r, "credit") + ")와 일치하지 않습니다.";
     }},
    {"a.b_d2amt66", "b.b_h2amt164", "b.b_h2amt163", " from bnak1765 a, bnak1847 b ",
     [](const TRow& r) {
         return "A172(합계표준대차대조표_일반법인_부채자본) 서식의 부채와자본총계(" + shown(r, "own") + ")가 " +
                "A113(표준대차대조표(일반법인_부채자본)) 서식의 대변_합계_부채와자본총계(" + shown(r, "debit") + ")" + " - " +
                "차변_합계_부채와자본총계(" + shown(r, "credit") + ")와 일치하지 않습니다.";
     }},
    {"a.b_d3amt43", "b.b_h4amt127", "b.b_h4amt128", " from bnak1766 a, bnak1848 b ",
     [](const TRow&) -> std::string {
         return "A172(합계표준대차대조표_금융법인) 서식의 자산 총계가 A114(표준대차대조표(금융법인)) 서식의 자산 총계와 일치하지 않습니다.";
     }},
    {"a.b_d3amt84", "b.b_h4amt251", "b.b_h4amt250", " from bnak1766 a, bnak1848 b ",
     [](const TRow&) -> std::string {
         return "A172(합계표준대차대조표_금융법인) 서식의 부채 총계가 A114(표준대차대조표(금융법인)) 서식의 부채 총계와 일치하지 않습니다.";
     }},
};

// One row for the first pair (in stored order) whose own total differs from debit less
// credit; a pair with an empty amount, and a missing form, give none. The difference is
// taken exactly here rather than in the database, whose integers turn inexact on overflow.
void totalRule(rel::TRelCheck& c, const TTotal& t) {
    std::optional<TRow> first;
    const std::string own = t.own, debit = t.debit, credit = t.credit;
    c.walk(" select " + own + " as own, " + debit + " as debit, " + credit + " as credit" + t.tables + "where" +
               UDF_ReturnKeyCondition("a") + " and" + UDF_ReturnKeyCondition("b") + " and " + own + " is not null and " + debit +
               " is not null and " + credit + " is not null order by a.rowid, b.rowid ",
           [&](const TRow& r) {
               if (!first && r.amount("own") != zur::checkedSub(r.amount("debit"), r.amount("credit"))) first = r;
           });
    if (first) c.fail("83", t.message(*first));
}

}  // namespace

bool UDF_RepRel_A162(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A162", "A162(지점유보소득금액계산서) 서식의 ");
    return c.run([&] {
        const int64_t income = c.read(" select ASS_INCOME_AMT from bnak1831 where" + ReturnKeyCondition + " order by rowid ")
                                   .amount("ASS_INCOME_AMT");
        const int64_t retained = c.read(" select OVER_INCM from bnak1752 where" + ReturnKeyCondition + " order by rowid limit 1 ")
                                     .amount("OVER_INCM");
        if (income != retained)
            c.fail("83", "A162(지점유보소득금액계산서) 서식의 과세대상소득금액(" + rel::amt(income) + ")은 " +
                             "A101(법인세과세표준및세액조정계산서) 서식의 지점유보소득(" + rel::amt(retained) + ")" +
                             " 금액과 일치 해야 합니다.");
    });
}

bool UDF_RepRel_A172(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A172", "A172(합계표준대차대조표) 서식의 ");
    return c.run([&] {
        const std::string busntp = c.read(" select main_busntp_cd from bnak1750 where" + ReturnKeyCondition).text("main_busntp_cd");
        const bool financial = TDataModule1::UDF_ChkCodePrefix(busntp);
        for (size_t i = financial ? 2 : 0, end = i + 2; i < end; ++i) totalRule(c, Totals[i]);
    });
}

bool UDF_RepRel_A165(int&, const std::string&, const TKeys&) { return true; }

bool UDF_RepRel_A166(int&, const std::string&, const TKeys&) { return true; }

bool UDF_RepRel_A174(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A174", "A174(고용창출형창업기업감면세액계산서) 서식의 ");
    return c.run([&] {
        const int64_t total = c.read(" select exmpt_amt_tot from bnak1855 where" + ReturnKeyCondition + " order by rowid ")
                                  .amount("exmpt_amt_tot");
        if (total == 0) return;
        rel::repeatedOn(c, " select employ_new_amt from bnak1837 where" + ReturnKeyCondition + " order by rowid ",
                        "A174(고용창출형창업기업감면세액계산서) 서식의 세액감면액 계와 일치하는 A166(세액감면신청서) 서식의 "
                        "고용창출형창업기업에 대한 세액감면 대상세액이 없거나, 서식이 없습니다.",
                        {{total, "employ_new_amt", "A174(고용창출형창업기업감면세액계산서) 서식의 세액감면액 계(",
                          ")가 A166(세액감면신청서) 서식의 고용창출형창업기업에 대한 세액감면 대상세액(", ")과 일치하지 않습니다."}});
    });
}

// Relation checks of the tax-haven scope sheets A235 to A237 (each page, name and currency
// unit under exactly one page of A216, which must meet the sheet's criterion; A236's business
// years alike on every line of a page) and of the arm's-length pricing reports for intangible
// assets A238 and for services A239 (each related party under its serial and name on A157).
// Every check ends an exception in its own fallback row, so that a return never passes with
// its checks cut short.
#include <variant>

#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "platform/Text.h"

namespace {

using rel::TRow;
using TValue = std::variant<std::string, int64_t>;

// True when exactly one row of Table for the return has Column equal to Value and, with a
// filter, FilterColumn equal to FilterValue. Values are bound: a page as a number, a name or
// a serial as a text compared exactly.
bool existsOnce(rel::TRelCheck& c, const char* Table, const char* Column, const TValue& Value, const char* FilterColumn = nullptr,
                const TValue& FilterValue = int64_t{0}) {
    std::string sql = " select case when count(1) = 1 then 'Y' else 'N' end as yn from " + zur::checkedIdentifier(Table) + " where" +
                      ReturnKeyCondition + " and " + zur::checkedIdentifier(Column) + " = :v ";
    if (!FilterColumn) return c.read(sql, {{"v", Value}}).text("yn") == "Y";
    sql += " and " + zur::checkedIdentifier(FilterColumn) + " = :f ";
    return c.read(sql, {{"v", Value}, {"f", FilterValue}}).text("yn") == "Y";
}

const char* const A216Sheet = "A216(조세피난처 과세조정 판정명세서(갑))";

// One scope sheet: its common part's table, whether it carries a currency unit, and the
// messages of its page, name and unit against A216 (the page or name follows each head).
struct TScopeSheet {
    const char* table;
    bool withUnit;
    std::string pageHead, pageTail;
    std::string nameHead, nameTail;
    std::string unitHead, unitTail;   // the value between them only where unitHead ends in "("
};

// The page, name and unit of every line of the sheet under exactly one page of A216; then
// Criterion for the A216 row of the page (both empty without one).
template <typename Criterion>
void againstA216(rel::TRelCheck& c, const TScopeSheet& s, Criterion&& criterion) {
    c.walk(" select PAGE, TRNS_NM" + std::string(s.withUnit ? ", UNIT" : "") + " from " + s.table + " where" + ReturnKeyCondition +
               " order by rowid ",
           [&](const TRow& r) {
               const int64_t page = r.whole("PAGE");
               const std::string p = r.text("PAGE");
               if (!existsOnce(c, "bnak1974", "PAGE", page)) {
                   c.fail("83", s.pageHead + p + s.pageTail);
               } else {
                   if (!existsOnce(c, "bnak1974", "TRADE_NM", r.text("TRNS_NM"), "PAGE", page))
                       c.fail("83", s.nameHead + r.text("TRNS_NM") + s.nameTail);
                   if (s.withUnit && !existsOnce(c, "bnak1974", "UNIT", r.text("UNIT"), "PAGE", page))
                       c.fail("83", s.unitHead + (s.unitHead.back() == '(' ? r.text("UNIT") : "") + s.unitTail);
               }
               criterion(p, c.read(" select BUSNTP_OWNERBUSN_FG1, BUSNTP_OWNERBUSN_FG2, FORN_HLDCOMP_FG from bnak1974 where" +
                                       ReturnKeyCondition + " and page = :page order by rowid ",
                                   {{"page", page}}));
           });
}

// Each related party of a pricing report under its serial on A157 and, there, its name.
void againstA157(rel::TRelCheck& c, const char* Table, const std::string& Head, const std::string& NoSerial, bool Trim) {
    c.walk(" select SEQNO, EXTERN_NOR_TRADE_NM from " + std::string(Table) + " where" + ReturnKeyCondition + " order by rowid ",
           [&](const TRow& r) {
               const std::string s = r.text("SEQNO"), n = r.text("EXTERN_NOR_TRADE_NM");
               if (!existsOnce(c, "bnak1826", "SEQNO", s))
                   c.fail("83", Head + s + NoSerial);
               else if (!existsOnce(c, "bnak1826", "TRADE_NM1", Trim ? zur::trim(n) : n, "SEQNO", s))
                   c.fail("83", Head + s + ")의 법인명(" + n + ")이 A157(국제거래명세서)법인명과 일치 하지 않습니다.");
           });
}

}  // namespace

bool UDF_RepRel_A235(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    static const std::string Head = "83A235(조세피난처 과세조정 적용범위 판정명세서(갑)) 서식의 해당 ";
    static const TScopeSheet Sheet = {"BNAK2464",
                                      true,
                                      Head + "페이지번호(",
                                      std::string(")가 ") + A216Sheet + " 페이지번호에 존재 하지 않습니다.",
                                      Head + "페이지의 법인명(",
                                      std::string(")가 ") + A216Sheet + "의 해당 페이지 법인명과 상이 합니다.",
                                      Head + "페이지의 화폐단위(",
                                      std::string(")가 ") + A216Sheet + "의 해당 페이지 화폐단위와 상이 합니다."};
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A235", "A235(조세피난처 과세조정 적용범위 판정명세서(갑)) 서식의 ");
    return c.run([&] {
        againstA216(c, Sheet, [&](const std::string& p, const TRow& a) {
            const std::string fg1 = a.text("BUSNTP_OWNERBUSN_FG1"), fg2 = a.text("BUSNTP_OWNERBUSN_FG2");
            if (fg1 != "Y" && fg2 != "Y")
                c.fail("83", "A235(조세피난처 과세조정 적용범위 판정명세서(갑))서식의 (" + p + ")페이지에 해당하는 " + A216Sheet +
                                 "서식의 항목(21)[제18조제1항제1호의 기준에 해당하는지 여부](" + fg1 + ")가 'Y' " +
                                 "또는 항목(22)[제18조제1항제2호의 기준에 해당하는지 여부](" + fg2 + ")가 'Y' 이어야 합니다.");
        });
    });
}

bool UDF_RepRel_A236(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    static const std::string Head = "83A236(조세피난처 과세조정 적용범위 판정명세서(을)-공통) 서식의 ";
    static const TScopeSheet Sheet = {"BNAK2465",
                                      true,
                                      Head + "해당 페이지번호(",
                                      std::string(")가 ") + A216Sheet + " 페이지에 존재 하지 않습니다.",
                                      Head + "해당 페이지의 법인명(",
                                      std::string(")이  ") + A216Sheet + "의 해당 페이지 법인명과 일치 하지 않습니다.",
                                      Head + "화폐단위와 ",
                                      std::string(A216Sheet) + " 화폐단위가 일치 하지 않습니다."};
    // The business-year columns of the transaction part and their captions.
    static const char* const Years[6][2] = {{"BUSN_YEAR1_FR", "사업연도1_시작"}, {"BUSN_YEAR1_TO", "사업연도1_종료"},
                                            {"BUSN_YEAR2_FR", "사업연도2_시작"}, {"BUSN_YEAR2_TO", "사업연도2_종료"},
                                            {"BUSN_YEAR3_FR", "사업연도3_시작"}, {"BUSN_YEAR3_TO", "사업연도3_종료"}};
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A236", "A236(조세피난처 과세조정 적용범위 판정명세서(을)) 서식의 ");
    return c.run([&] {
        againstA216(c, Sheet, [&](const std::string& p, const TRow& a) {
            const std::string fg1 = a.text("BUSNTP_OWNERBUSN_FG1");
            if (fg1 != "Y")
                c.fail("83", "A236(조세피난처 과세조정 적용범위 판정명세서(을))서식의 (" + p + ")페이지에 해당하는 " + A216Sheet +
                                 "서식의 항목(21)[제18조제1항제2호 기준에 해당하는지 여부](" + fg1 + ")가 'Y' " + "이어야 합니다.");
        });
        // Every line of a page carries the business years of its first line, or none.
        std::vector<int64_t> pages;
        c.walk(" select distinct page from bnak2466 where" + ReturnKeyCondition + " order by page ",
               [&](const TRow& r) { pages.push_back(r.whole("page")); });
        for (const int64_t q : pages) {
            const TRow first = c.read(" select * from bnak2466 where" + ReturnKeyCondition + " and page = :page order by rowid ",
                                      {{"page", q}});
            for (const auto& [column, caption] : Years) {
                const std::string v = first.text(column);
                const bool alike = !c.read(" select 1 as found from bnak2466 where" + ReturnKeyCondition + " and page = :page and " +
                                               std::string(column) + " <> :v ",
                                           {{"page", q}, {"v", v}})
                                        .found();
                if (!alike)
                    c.fail("84", std::string("84A236(조세피난처 과세조정 적용범위 판정명세서(을)-거래기준)서식의 ") + caption + "(" + v +
                                     ")일이 (" + std::to_string(q) + ")페이지에서 각각의 일련번호 마다 사업연도 시작,종료일이 일치해야 합니다.");
            }
        }
    });
}

bool UDF_RepRel_A237(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    static const std::string Head = "83A237(조세피난처 과세조정 적용범위 판정명세서(병)_공통) 서식의 해당 ";
    static const TScopeSheet Sheet = {"BNAK2467",
                                      false,
                                      Head + "페이지번호(",
                                      std::string(")가 ") + A216Sheet + " 존재 하지 않습니다.",
                                      Head + "페이지의 법인명(",
                                      std::string(")이 ") + A216Sheet + " 법인명이 상이 합니다.",
                                      "",
                                      ""};
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A237", "A237(조세피난처 과세조정 적용범위 판정명세서(병)) 서식의 ");
    return c.run([&] {
        againstA216(c, Sheet, [&](const std::string& p, const TRow& a) {
            const std::string fg = a.text("FORN_HLDCOMP_FG");
            if (fg != "Y")
                c.fail("83", "A237(조세피난처 과세조정 적용범위 판정명세서(병))서식의 (" + p + ")페이지에 해당하는 " + A216Sheet +
                                 "서식의 항목(23)[제18조의2에 해당하는지 여부](" + fg + ")가 'Y' " + "이어야 합니다.");
        });
    });
}

bool UDF_RepRel_A238(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A238", "A238(무형자산에 대한 정상가격산출방법신고서) 서식의 ");
    return c.run([&] {
        againstA157(c, "BNAK2469", "83A238(무형자산에 대한 정상가격산출방법신고서_국외특수관계자 ) 서식의 해당 일련번호(",
                    ")가 A157(국제거래명세서)의 일련번호와 일치 하지 않습니다.", false);
    });
}

bool UDF_RepRel_A239(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A239", "A239(용역거래에 대한 정상가격산출방법신고서) 서식의 ");
    return c.run([&] {
        againstA157(c, "BNAK2471", "83A239(용역거래에 대한 정상가격산출방법신고서 ) 서식의 해당 일련번호(",
                    ")가 A157(국제거래명세서)일련번호와 일치 하지 않습니다.", true);
    });
}

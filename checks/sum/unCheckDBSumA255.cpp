// Sum checks of form A255, credits for foreign-source income: the credit limit against the
// totals of its two detail parts, the totals lines of both parts, and every reduced income
// against the total income of its serial and country.
#include <array>
#include <optional>
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "base/StrictNum.h"
#include "platform/Query.h"

namespace {

// The seven incomes of the total-income part, in the order of their item codes 01 to 07,
// with the names the messages give them.
struct TIncome {
    // Three checks of form A255 share the table of seven incomes. UDF_DBSum_A255 reads the two
    // limit amounts of bnak2151 and compares each with the totals row of one detail part, bnak2152
    // or bnak2153. UDF_DBSum_A255_2 compares each income of bnak2152 with its totals row, and the
    // seven totals with tot. UDF_DBSum_A255_3 checks the totals of bnak2153, then matches its
    // serials, countries and items against bnak2152 and bounds each claimed amount by the income
    // of its serial. The checks read through c.q2() or sum::readAmounts and report through c.fail.
    const char* column;
    const char* name;      // 이자
    const char* numbered;  // 15.이자
};
// The array order ties three things together: index i is item code i + 1 ("05" is 양도), the i-th
// column of incomeColumns, and the i-th value that readAmounts returns for that list.
constexpr std::array<TIncome, 7> Incomes = {{{"extern_withhd_incm_int", "이자", "15.이자"},
                                             {"extern_withhd_incm_divd", "배당", "16.배당"},
                                             {"extern_withhd_incm_rent", "임대사용료", "17.임대사용료"},
                                             {"extern_withhd_incm_prsn", "인적용역", "18.인적용역"},
                                             {"extern_withhd_incm_negt", "양도", "19.양도"},
                                             {"extern_withhd_incm_busn", "사업", "20.사업"},
                                             {"extern_withhd_incm_etc_incm", "그외의소득", "21.그외의소득"}}};

// Keeps only the column names, in Incomes order, so Values[i] from readAmounts answers Incomes[i].
std::vector<sum::TTotalColumn> incomeColumns() {
    std::vector<sum::TTotalColumn> columns;
    for (const TIncome& i : Incomes) columns.push_back({i.column});
    return columns;
}

// The item code of an income: "01" to "07".
std::string itemCode(size_t Index) { return "0" + std::to_string(Index + 1); }

}  // namespace

namespace {

// An amount of the credit limit against the totals line of a detail part (its first row of
// serial "999999"): a part without one has no details.
void limitAgainstPart(sum::TSumCheck& c, const char* DataGb, int64_t Limit, const char* Table,
                      const std::string& Missing, const std::string& First, const std::string& Middle) {
    // Reads tot alone, so Values[0] is the part's total. Without a totals row, Found is false and
    // Missing is reported under DataGb.
    const sum::TAmountsRead part = sum::readAmounts(c, Table, {{"tot"}}, false, " and seqno = '999999' ");
    if (!part.Found)
        c.fail(DataGb, Missing);
    else if (Limit != part.Values[0])
        c.fail(DataGb, First + stored::amountText(Limit) + Middle + stored::amountText(part.Values[0]) +
                           ")가 일치하지 않습니다.");
}

}  // namespace

bool UDF_DBSum_A255(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A255", "A255(공제감면세액계산서(5))", 1, true});
    return c.run([&] {
        // limit[0] and limit[1] follow the order in which the two columns are listed.
        const std::vector<int64_t> limit =
            sum::readAmounts(c, "bnak2151", {{"lim_extern_withhd"}, {"lim_bal_extern_withhd"}}, false, "")
                .Values;
        const std::string form = "83A255(공제감면서세액계산서(5)) 서식의 ";
        // The first limit is compared with bnak2152 under data code "83", the second with bnak2153
        // under "85". Each mismatch message shows both amounts.
        limitAgainstPart(c, "83", limit[0], "bnak2152",
                         "83A255(국외원천소득총액계산 내역) 서식의 세부내역이 존재하지 않습니다.",
                         form + " 국외원천소득총액(", ")과 국외원천소득총액계산내역합계(");
        limitAgainstPart(c, "85", limit[1], "bnak2153",
                         "83A255(차감되는 감면국외원천소득내역) 서식의 세부내역이 존재하지 않습니다.",
                         form + "차감되는 감면국외원천소득합계(", ")와 차감되는 감면국외원천소득내역합계(");
    });
}

bool UDF_DBSum_A255_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A255", "A255(공제감면세액계산서(5))", 1, true});
    return c.run([&] {
        const std::string head = "84A255(공제감면세액계산서(5)) 서식의 국외원천소득";
        // One totals rule runs per income, so each income reports its own missing or unequal
        // total.
        for (const TIncome& i : Incomes)
            sum::totalRule(c, {.Table = "bnak2152",
                               .Columns = {{i.column, head + i.name + "세부합계("}},
                               .MissingTotal = head + i.name + " 합계('999999') 금액이 없습니다.",
                               .Join = ")와 총합계('999999')금액("});

        std::vector<sum::TTotalColumn> columns = incomeColumns();
        // tot is appended after the seven incomes, so total.back() is tot and indexes 0 to 6
        // remain the incomes.
        columns.push_back({"tot"});
        const std::vector<int64_t> total =
            sum::readAmounts(c, "bnak2152", columns, false, " and seqno = '999999' ").Values;
        int64_t incomes = 0;
        // Example: interest 100, dividends 200 and the other five at 0 give 300, which must equal
        // tot.
        for (size_t i = 0; i < Incomes.size(); ++i) incomes = zur::checkedAdd(incomes, total[i]);
        if (incomes != total.back())
            c.fail(head + "의 [이자+ 배당+임대사용료+인적용역+양도+사업+그외의소득]의 합계(" +
                   stored::amountText(incomes) + ")와 총합계('999999')금액(" +
                   stored::amountText(total.back()) + ")이 일치하지 않습니다.");
    });
}

bool UDF_DBSum_A255_3(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"85", "A255", "A255(공제감면세액계산서(5))", 1, true});
    return c.run([&] {
        const std::string form = "85A255(공제감면세액계산서(5))";
        // Detail rows are all rows except the grand total, so a row with seqno "999999" but
        // another add_seqno still counts as a detail. The grand total needs both fields at
        // "999999".
        sum::totalRule(
            c, {.Table = "bnak2153",
                .Columns = {{"tot", form + " 서식의 차감되는 감면국외 원천소득세부합계("}},
                .MissingTotal = form + " 서식의 차감되는 감면국외 원천소득세 합계('999999') 금액이 없습니다.",
                .Join = ")와 총합계('999999')금액(",
                .DetailWhere = " and (seqno <> '999999' or add_seqno <> '999999') ",
                .TotalWhere = " and seqno = '999999' and add_seqno = '999999' "});

        // The serials of the reduced income, in the order they first occur.
        std::vector<std::string> serials;
        zur::Query& q = c.q2();
        // Grouping by seqno and ordering by min(rowid) lists each serial once, in the order it
        // first appears.
        c.open(q, " select seqno from bnak2153 where" + ReturnKeyCondition +
                      " and seqno <> '999999' group by seqno order by min(rowid) ");
        for (; !q.eof(); q.next()) serials.push_back(stored::text(q, "seqno"));
        q.close();

        const std::string part4 = form + "서식의 4.차감되는 감면국외원천소득계산내역";
        for (const std::string& s : serials) {
            // The alias seqno_ lets the serial of the matching income row be read apart from the
            // bound serial.
            c.open(q,
                   " select seqno seqno_ from bnak2152 where" + ReturnKeyCondition +
                       " and seqno = :seqno and seqno <> '999999' order by rowid ",
                   {{"seqno", s}});
            // Found and the serial text are taken before close. A serial without any bnak2152 row
            // is reported as absent.
            const bool found = stored::hasRow(q);
            const std::string total = stored::text(q, "seqno_");
            q.close();
            if (!found)
                c.fail(part4 + "의 일련번호(" + s + ")" +
                       "가 3.국외원천소득총액계산내역(84A255)의 일련번호에 없습니다.");
            else if (total != s)
                c.fail(part4 + "의 일련번호(" + s + ")" + "가 3.국외원천소득총액계산내역의 일련번호(" +
                       total + ")가 일치하지 않습니다.");
        }

        // The country of every reduced income, and its item, which the total income of the
        // same serial and country must carry.
        struct TReduced {
            std::string seqno, country, item;
        };
        std::vector<TReduced> reduced;
        // Every row whose seqno is not "999999" is checked for its country and item, rows with
        // add_seqno "999999" included.
        c.open(q, " select seqno, country_cd, exmpt_extern_withhd_incm_item from bnak2153 where" +
                      ReturnKeyCondition + " and seqno <> '999999' order by rowid ");
        for (; !q.eof(); q.next())
            reduced.push_back({stored::text(q, "seqno"), stored::text(q, "country_cd"),
                               stored::text(q, "exmpt_extern_withhd_incm_item")});
        q.close();
        const std::vector<sum::TTotalColumn> columns = incomeColumns();
        for (const TReduced& r : reduced) {
            // The income row is matched on serial text and country together. When none exists, the
            // item rule is skipped for that row.
            const sum::TAmountsRead income = sum::readAmounts(
                c, "bnak2152", columns, false, " and seqno = :seqno and country_cd = :country_cd ", false,
                {{"seqno", r.seqno}, {"country_cd", r.country}});
            if (!income.Found) {
                c.fail(
                    part4 + " 일련번호(" + r.seqno + ")의 " + "국가코드(" + r.country +
                    ")가 84A2255(공제감면세액계산서(5))서식 3.국외원천소득총액계산내역 동일 일련번호 국가코드에 없습니다.");
                continue;
            }
            // The item picks its income by code: item "03" matches index 2, 임대사용료, and fails when
            // that income is 0. An item outside "01" to "07" matches none and is not checked.
            for (size_t i = 0; i < Incomes.size(); ++i)
                if (r.item == itemCode(i) && income.Values[i] == 0)
                    c.fail(
                        part4 + "의 항목(23)감면을적용받은국외원천소득항목(" + r.item +
                        ")은 84A2255(공제감면세액계산서(5))서식 3.국외원천소득총액계산내역의 해당 국외원천소득 항목 값이 "
                        "0이기 때문에" +
                        "입력할 수 없습니다.");
        }

        // The reduced income of each item of a serial may not exceed that income of the serial.
        // Serials match as numbers here ("000001" is 1); the first row of each item counts.
        struct TIncomeLine {
            int64_t serial;
            std::array<int64_t, 7> amounts;
        };
        std::vector<TIncomeLine> incomeLines;
        c.open(q, " select seqno," + sum::columnList(columns, false) + " from bnak2152 where" +
                      ReturnKeyCondition + " and seqno <> '999999' order by rowid ");
        for (; !q.eof(); q.next()) {
            // Serials are converted to numbers here, so "000001" and "1" fall on the same serial.
            TIncomeLine l{zur::StrToInt64(stored::text(q, "seqno")), {}};
            for (size_t i = 0; i < Incomes.size(); ++i) l.amounts[i] = stored::amount(q, Incomes[i].column);
            incomeLines.push_back(l);
        }
        q.close();
        struct TClaim {
            int64_t serial;
            std::string item;
            int64_t amount;
        };
        std::vector<TClaim> claims;
        // Claims leave out every row whose seqno or add_seqno is "999999".
        c.open(q,
               " select seqno, exmpt_extern_withhd_incm_item, exmpt_extern_withhd_incm from bnak2153 where" +
                   ReturnKeyCondition + " and seqno <> '999999' and add_seqno <> '999999' order by rowid ");
        for (; !q.eof(); q.next())
            claims.push_back({zur::StrToInt64(stored::text(q, "seqno")),
                              stored::text(q, "exmpt_extern_withhd_incm_item"),
                              stored::amount(q, "exmpt_extern_withhd_incm")});
        q.close();

        for (const std::string& s : serials) {
            const int64_t serial = zur::StrToInt64(s);
            std::array<int64_t, 7> amounts{};
            // Only the first income line of a serial is used. If the serial has none, all seven
            // amounts stay 0 and any positive claim exceeds them.
            for (const TIncomeLine& l : incomeLines)
                if (l.serial == serial) {
                    amounts = l.amounts;
                    break;
                }
            for (size_t i = 0; i < Incomes.size(); ++i) {
                const std::string item = itemCode(i);
                std::optional<int64_t> claimed;
                // Only the first claim of the serial and item is compared. A serial without a
                // claim for an item is not checked for that item.
                for (const TClaim& cl : claims)
                    if (cl.serial == serial && cl.item == item) {
                        claimed = cl.amount;
                        break;
                    }
                // Example: a claim of 500 under item "01" against interest of 300 fails; a claim
                // equal to the income passes.
                if (claimed && *claimed > amounts[i])
                    c.fail(part4 + "의 일련번호(" + s + ")의" + "23.감면을 적용받은 국외원천소득항목(" +
                           item + ")에 해당하는 24.감면을 적용받은 국외원천소득(" +
                           stored::amountText(*claimed) + ")이 " + "3.국외원천소득총액계산내역의 일련번호(" +
                           s + ")의 " + Incomes[i].numbered + "(" + stored::amountText(amounts[i]) +
                           ")를 초과하였습니다.");
            }
        }
    });
}

// Sum check of the combined standard balance sheet (A172): every item that has detail items
// against the sum of their stored amounts, debit and credit columns apart.
#include <array>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "base/StrictNum.h"
#include "platform/Query.h"
#include "platform/Text.h"

namespace {

// One item: the label its message shows, the columns whose sum is its amount and the
// columns whose sum must equal it. A column list is the names each followed by "|".
struct TCheckAmt {
    // The label goes into the failure message between the form name and the stored amount. Labels
    // come in pairs ending _차변 and _대변, one for each of the two columns of the same item.
    const char* ItemNm;
    // Every rule here names a single column. It still goes through listSum like the detail list,
    // so a list of several names would be added up.
    const char* TotalFlds;
    // A detail list may name columns that are themselves the total of another rule: B_H1AMT19 is
    // the total of the first asset rule and also a detail of (1)당좌자산. Each rule adds stored
    // columns, not the results of other rules. So the order of rules in an array does not change
    // which ones fail, and one wrong subtotal can fail both its own rule and its parent's.
    const char* DetailFlds;
};

// The assets of a general corporation (bnak1846).
constexpr std::array<TCheckAmt, 24> AssetRules = {{
    {"5.단기대여금(07)_차변", "B_H1AMT19|", "B_H1AMT22|B_H1AMT25|"},
    {"5.단기대여금(07)_대변", "B_H1AMT20|", "B_H1AMT23|B_H1AMT26|"},
    {"6.미수금(10)_차변", "B_H1AMT28|", "B_H1AMT31|B_H1AMT34|B_H1AMT37|"},
    {"6.미수금(10)_대변", "B_H1AMT29|", "B_H1AMT32|B_H1AMT35|B_H1AMT38|"},
    {"(1)당좌자산(02)_차변", "B_H1AMT04|",
     "B_H1AMT07|B_H1AMT10|B_H1AMT13|B_H1AMT16|B_H1AMT19|B_H1AMT28|B_H1AMT40|B_H1AMT198|B_H1AMT43|"},
    {"(1)당좌자산(02)_대변", "B_H1AMT05|",
     "B_H1AMT08|B_H1AMT11|B_H1AMT14|B_H1AMT17|B_H1AMT20|B_H1AMT29|B_H1AMT41|B_H1AMT199|B_H1AMT44|"},
    {"(2)재고자산(16)_차변", "B_H1AMT46|",
     "B_H1AMT49|B_H1AMT52|B_H1AMT55|B_H1AMT58|B_H1AMT61|B_H1AMT64|B_H1AMT67|B_H1AMT70|B_H1AMT73|B_H1AMT76|B_H1AMT79|B_H1AMT82|B_H1AMT85|"},
    {"(2)재고자산(16)_대변", "B_H1AMT47|",
     "B_H1AMT50|B_H1AMT53|B_H1AMT56|B_H1AMT59|B_H1AMT62|B_H1AMT65|B_H1AMT68|B_H1AMT71|B_H1AMT74|B_H1AMT77|B_H1AMT80|B_H1AMT83|B_H1AMT86|"},
    {"I.유동자산(01)_차변", "B_H1AMT01|", "B_H1AMT04|B_H1AMT46|"},
    {"I.유동자산(01)_대변", "B_H1AMT02|", "B_H1AMT05|B_H1AMT47|"},
    {"4.장기대여금(40)_차변", "B_H1AMT100|", "B_H1AMT103|B_H1AMT106|B_H1AMT109|"},
    {"4.장기대여금(40)_대변", "B_H1AMT101|", "B_H1AMT104|B_H1AMT107|B_H1AMT110|"},
    {"(1)투자자산(37)_차변", "B_H1AMT91|",
     "B_H1AMT94|B_H1AMT97|B_H1AMT200|B_H1AMT100|B_H1AMT115|B_H1AMT127|"},
    {"(1)투자자산(37)_대변", "B_H1AMT92|",
     "B_H1AMT95|B_H1AMT98|B_H1AMT201|B_H1AMT101|B_H1AMT116|B_H1AMT128|"},
    {"(2)유형자산(50)_차변", "B_H1AMT130|",
     "B_H1AMT133|B_H1AMT136|B_H1AMT139|B_H1AMT142|B_H1AMT145|B_H1AMT148|B_H1AMT151|B_H1AMT154|B_H1AMT157|"},
    {"(2)유형자산(50)_대변", "B_H1AMT131|",
     "B_H1AMT134|B_H1AMT137|B_H1AMT140|B_H1AMT143|B_H1AMT146|B_H1AMT149|B_H1AMT152|B_H1AMT155|B_H1AMT158|"},
    {"(3)무형자산(60)_차변", "B_H1AMT160|",
     "B_H1AMT163|B_H1AMT166|B_H1AMT169|B_H1AMT172|B_H1AMT175|B_H1AMT178|B_H1AMT181|B_H1AMT184|B_H1AMT187|B_H1AMT190|B_H1AMT193|"},
    {"(3)무형자산(60)_대변", "B_H1AMT161|",
     "B_H1AMT164|B_H1AMT167|B_H1AMT170|B_H1AMT173|B_H1AMT176|B_H1AMT179|B_H1AMT182|B_H1AMT185|B_H1AMT188|B_H1AMT191|B_H1AMT194|"},
    {"(4)기타비유동자산(75)_차변", "B_H1AMT202|",
     "B_H1AMT112|B_H1AMT204|B_H1AMT206|B_H1AMT118|B_H1AMT121|B_H1AMT208|"},
    {"(4)기타비유동자산(75)_대변", "B_H1AMT203|",
     "B_H1AMT113|B_H1AMT205|B_H1AMT207|B_H1AMT119|B_H1AMT122|B_H1AMT209|"},
    {"II.비유동자산(36)_차변", "B_H1AMT88|", "B_H1AMT91|B_H1AMT130|B_H1AMT160|B_H1AMT202|"},
    {"II.비유동자산(36)_대변", "B_H1AMT89|", "B_H1AMT92|B_H1AMT131|B_H1AMT161|B_H1AMT203|"},
    {"자산총계(72)_차변", "B_H1AMT196|", "B_H1AMT01|B_H1AMT88|"},
    {"자산총계(72)_대변", "B_H1AMT197|", "B_H1AMT02|B_H1AMT89|"},
}};

// The liabilities and equity of a general corporation (bnak1847).
constexpr std::array<TCheckAmt, 24> LiabilityRules = {{
    {"5.선수금(06)_차변", "B_H2AMT16|", "B_H2AMT19|B_H2AMT22|B_H2AMT25|"},
    {"5.선수금(06)_대변", "B_H2AMT17|", "B_H2AMT20|B_H2AMT23|B_H2AMT26|"},
    {"3.장기차입금(17)_차변", "B_H2AMT49|", "B_H2AMT52|B_H2AMT55|B_H2AMT58|"},
    {"3.장기차입금(17)_대변", "B_H2AMT50|", "B_H2AMT53|B_H2AMT56|B_H2AMT59|"},
    {"I.유동부채(01)_차변", "B_H2AMT01|",
     "B_H2AMT04|B_H2AMT07|B_H2AMT10|B_H2AMT13|B_H2AMT16|B_H2AMT28|B_H2AMT31|B_H2AMT34|B_H2AMT180|B_H2AMT40|"},
    {"I.유동부채(01)_대변", "B_H2AMT02|",
     "B_H2AMT05|B_H2AMT08|B_H2AMT11|B_H2AMT14|B_H2AMT17|B_H2AMT29|B_H2AMT32|B_H2AMT35|B_H2AMT181|B_H2AMT41|"},
    {"II.비유동부채(15)_차변", "B_H2AMT43|",
     "B_H2AMT46|B_H2AMT170|B_H2AMT49|B_H2AMT61|B_H2AMT64|B_H2AMT67|B_H2AMT37|B_H2AMT70|B_H2AMT73|B_H2AMT76|B_H2AMT79|B_H2AMT82|"},
    {"II.비유동부채(15)_대변", "B_H2AMT44|",
     "B_H2AMT47|B_H2AMT171|B_H2AMT50|B_H2AMT62|B_H2AMT65|B_H2AMT68|B_H2AMT38|B_H2AMT71|B_H2AMT74|B_H2AMT77|B_H2AMT80|B_H2AMT83|"},
    {"부채총계(29)_차변", "B_H2AMT85|", "B_H2AMT01|B_H2AMT43|"},
    {"부채총계(29)_대변", "B_H2AMT86|", "B_H2AMT02|B_H2AMT44|"},
    {"III.자본금(41)_차변", "B_H2AMT88|", "B_H2AMT91|B_H2AMT94|"},
    {"III.자본금(41)_대변", "B_H2AMT89|", "B_H2AMT92|B_H2AMT95|"},
    {"IV.자본잉여금(44)_차변", "B_H2AMT97|", "B_H2AMT100|B_H2AMT103|B_H2AMT106|B_H2AMT109|B_H2AMT112|"},
    {"IV.자본잉여금(44)_대변", "B_H2AMT98|", "B_H2AMT101|B_H2AMT104|B_H2AMT107|B_H2AMT110|B_H2AMT113|"},
    {"V.자본조정(57)_차변", "B_H2AMT136|", "B_H2AMT139|B_H2AMT142|B_H2AMT145|B_H2AMT148|B_H2AMT157|"},
    {"V.자본조정(57)_대변", "B_H2AMT137|", "B_H2AMT140|B_H2AMT143|B_H2AMT146|B_H2AMT149|B_H2AMT158|"},
    {"VI.기타포괄손익누계액(68)_차변", "B_H2AMT172|",
     "B_H2AMT151|B_H2AMT154|B_H2AMT174|B_H2AMT176|B_H2AMT178|"},
    {"VI.기타포괄손익누계액(68)_대변", "B_H2AMT173|",
     "B_H2AMT152|B_H2AMT155|B_H2AMT175|B_H2AMT177|B_H2AMT179|"},
    {"VII.이익잉여금(50)_차변", "B_H2AMT115|",
     "B_H2AMT118|B_H2AMT121|B_H2AMT124|B_H2AMT127|B_H2AMT130|B_H2AMT133|"},
    {"VII.이익잉여금(50)_대변", "B_H2AMT116|",
     "B_H2AMT119|B_H2AMT122|B_H2AMT125|B_H2AMT128|B_H2AMT131|B_H2AMT134|"},
    {"자본총계(65)_차변", "B_H2AMT160|", "B_H2AMT88|B_H2AMT97|B_H2AMT136|B_H2AMT172|B_H2AMT115|"},
    {"자본총계(65)_대변", "B_H2AMT161|", "B_H2AMT89|B_H2AMT98|B_H2AMT137|B_H2AMT173|B_H2AMT116|"},
    {"부채와자본총계(66)_차변", "B_H2AMT163|", "B_H2AMT85|B_H2AMT160|"},
    {"부채와자본총계(66)_대변", "B_H2AMT164|", "B_H2AMT86|B_H2AMT161|"},
}};

// The whole balance sheet of a financial corporation (bnak1848). The credit row of
// VIII.자본잉여금(69) names the credit items that follow its three detail items' debit items
// (208, 211, 214) in the 85A172 layout.
constexpr std::array<TCheckAmt, 42> CheckAmtList = {{
    {"I.현금및예치금(01)_차변", "B_H4AMT01|", "B_H4AMT04|B_H4AMT07|B_H4AMT10|"},
    {"I.현금및예치금(01)_대변", "B_H4AMT02|", "B_H4AMT05|B_H4AMT08|B_H4AMT11|"},
    {"(1)단기매매증권(86)_차변", "B_H4AMT254|", "B_H4AMT256|B_H4AMT258|B_H4AMT260|"},
    {"(1)단기매매증권(86)_대변", "B_H4AMT255|", "B_H4AMT257|B_H4AMT259|B_H4AMT261|"},
    {"(2)매도가능증권(90)_차변", "B_H4AMT262|", "B_H4AMT264|B_H4AMT266|B_H4AMT268|"},
    {"(2)매도가능증권(90)_대변", "B_H4AMT263|", "B_H4AMT265|B_H4AMT267|B_H4AMT269|"},
    {"(3)만기보유증권(94)_차변", "B_H4AMT270|", "B_H4AMT272|B_H4AMT274|B_H4AMT276|"},
    {"(3)만기보유증권(94)_대변", "B_H4AMT271|", "B_H4AMT273|B_H4AMT275|B_H4AMT277|"},
    {"II.유가증권(85)_차변", "B_H4AMT252|", "B_H4AMT254|B_H4AMT262|B_H4AMT270|B_H4AMT278|"},
    {"II.유가증권(85)_대변", "B_H4AMT253|", "B_H4AMT255|B_H4AMT263|B_H4AMT271|B_H4AMT279|"},
    {"III.대출채권(15)_차변", "B_H4AMT43|", "B_H4AMT46|B_H4AMT49|B_H4AMT52|B_H4AMT55|B_H4AMT58|B_H4AMT61|"},
    {"III.대출채권(15)_대변", "B_H4AMT44|", "B_H4AMT47|B_H4AMT50|B_H4AMT53|B_H4AMT56|B_H4AMT59|B_H4AMT62|"},
    {"V.리스자산(23)_차변", "B_H4AMT67|", "B_H4AMT70|B_H4AMT73|B_H4AMT76|B_H4AMT79|"},
    {"V.리스자산(23)_대변", "B_H4AMT68|", "B_H4AMT71|B_H4AMT74|B_H4AMT77|B_H4AMT80|"},
    {"VI.유형자산(30)_차변", "B_H4AMT88|", "B_H4AMT91|B_H4AMT94|B_H4AMT97|B_H4AMT100|"},
    {"VI.유형자산(30)_대변", "B_H4AMT89|", "B_H4AMT92|B_H4AMT95|B_H4AMT98|B_H4AMT101|"},
    {"VII.기타자산(37)_차변", "B_H4AMT109|",
     "B_H4AMT85|B_H4AMT112|B_H4AMT115|B_H4AMT118|B_H4AMT121|B_H4AMT280|B_H4AMT103|B_H4AMT124|"},
    {"VII.기타자산(37)_대변", "B_H4AMT110|",
     "B_H4AMT86|B_H4AMT113|B_H4AMT116|B_H4AMT119|B_H4AMT122|B_H4AMT281|B_H4AMT104|B_H4AMT125|"},
    {"자산총계(43)_차변", "B_H4AMT127|",
     "B_H4AMT01|B_H4AMT252|B_H4AMT43|B_H4AMT64|B_H4AMT67|B_H4AMT88|B_H4AMT109|B_H4AMT282|"},
    {"자산총계(43)_대변", "B_H4AMT128|",
     "B_H4AMT02|B_H4AMT253|B_H4AMT44|B_H4AMT65|B_H4AMT68|B_H4AMT89|B_H4AMT110|B_H4AMT283|"},
    {"I.예수부채(44)_차변", "B_H4AMT130|", "B_H4AMT133|B_H4AMT136|"},
    {"I.예수부채(44)_대변", "B_H4AMT131|", "B_H4AMT134|B_H4AMT137|"},
    {"II.차입부채(47)_차변", "B_H4AMT139|", "B_H4AMT142|B_H4AMT145|B_H4AMT148|B_H4AMT151|B_H4AMT154|"},
    {"II.차입부채(47)_대변", "B_H4AMT140|", "B_H4AMT143|B_H4AMT146|B_H4AMT149|B_H4AMT152|B_H4AMT155|"},
    {"IV.기타부채(54)_차변", "B_H4AMT160|",
     "B_H4AMT163|B_H4AMT166|B_H4AMT169|B_H4AMT172|B_H4AMT175|B_H4AMT178|B_H4AMT181|B_H4AMT184|"},
    {"IV.기타부채(54)_대변", "B_H4AMT161|",
     "B_H4AMT164|B_H4AMT167|B_H4AMT170|B_H4AMT173|B_H4AMT176|B_H4AMT179|B_H4AMT182|B_H4AMT185|"},
    {"V.보험사제준비금(63)_차변", "B_H4AMT187|", "B_H4AMT190|B_H4AMT193|B_H4AMT196|"},
    {"V.보험사제준비금(63)_대변", "B_H4AMT188|", "B_H4AMT191|B_H4AMT194|B_H4AMT197|"},
    {"부채총계(67)_차변", "B_H4AMT199|",
     "B_H4AMT130|B_H4AMT139|B_H4AMT157|B_H4AMT160|B_H4AMT187|B_H4AMT284|"},
    {"부채총계(67)_대변", "B_H4AMT200|",
     "B_H4AMT131|B_H4AMT140|B_H4AMT158|B_H4AMT161|B_H4AMT188|B_H4AMT285|"},
    {"VIII.자본잉여금(69)_차변", "B_H4AMT205|", "B_H4AMT208|B_H4AMT211|B_H4AMT214|"},
    {"VIII.자본잉여금(69)_대변", "B_H4AMT206|", "B_H4AMT209|B_H4AMT212|B_H4AMT215|"},
    {"IX.자본조정(79)_차변", "B_H4AMT235|", "B_H4AMT238|B_H4AMT286|B_H4AMT244|"},
    {"IX.자본조정(79)_대변", "B_H4AMT236|", "B_H4AMT239|B_H4AMT287|B_H4AMT245|"},
    {"X.기타포괄손익누계(103)_차변", "B_H4AMT288|", "B_H4AMT241|B_H4AMT290|B_H4AMT292|"},
    {"X.기타포괄손익누계(103)_대변", "B_H4AMT289|", "B_H4AMT242|B_H4AMT291|B_H4AMT293|"},
    {"XI.이익잉여금(73)_차변", "B_H4AMT217|", "B_H4AMT220|B_H4AMT223|B_H4AMT226|B_H4AMT229|B_H4AMT232|"},
    {"XI.이익잉여금(73)_대변", "B_H4AMT218|", "B_H4AMT221|B_H4AMT224|B_H4AMT227|B_H4AMT230|B_H4AMT233|"},
    {"자본총계(83)_차변", "B_H4AMT247|", "B_H4AMT202|B_H4AMT205|B_H4AMT235|B_H4AMT288|B_H4AMT217|"},
    {"자본총계(83)_대변", "B_H4AMT248|", "B_H4AMT203|B_H4AMT206|B_H4AMT236|B_H4AMT289|B_H4AMT218|"},
    {"부채와자본총계(84)_차변", "B_H4AMT250|", "B_H4AMT199|B_H4AMT247|"},
    {"부채와자본총계(84)_대변", "B_H4AMT251|", "B_H4AMT200|B_H4AMT248|"},
}};

// The sum of the amounts of a column list, each read from its text: a text that is not a
// whole number, the empty one included, raises.
int64_t listSum(const zur::Query& q, std::string_view list) {
    // Starts at 0, so an empty list sums to 0.
    int64_t total = 0;
    while (!list.empty()) {
        // Splits at the next bar. For "B_H1AMT19|B_H1AMT22|" the first pass takes "B_H1AMT19" and
        // leaves "B_H1AMT22|"; the second takes "B_H1AMT22" and leaves nothing, which ends the
        // loop.
        const size_t bar = list.find('|');
        const std::string_view column = list.substr(0, bar);
        // When no bar is left, the last name runs to the end of the text and the list is emptied.
        // A list without the closing bar therefore still stops after its last name.
        list = bar == std::string_view::npos ? std::string_view() : list.substr(bar + 1);
        // Each column is read from the query's current row, so the caller must have the query
        // standing on the row to test.
        total = zur::checkedAdd(total, stored::wholeFromText(q, column));
    }
    return total;
}

// A template over the array size, so the two 24-rule arrays and the 42-rule array share one body.
template <size_t N>
void checkPart(sum::TSumCheck& c, const char* Table, const char* DataGb,
               const std::array<TCheckAmt, N>& Rules) {
    // The check object's second query is reused by every part; each call opens and closes it
    // itself.
    zur::Query& q = c.q2();
    // select * makes every column named in any rule readable by name, and ordering by rowid fixes
    // which row comes first.
    c.open(q, std::string(" select * from ") + Table + " where" + ReturnKeyCondition + " order by rowid ");
    // Only the row the query stands on after opening is tested: nothing here calls next, so
    // further rows for the same keys are not read. A table with no row for the keys raises no
    // failure for that part.
    if (stored::hasRow(q)) {
        for (const TCheckAmt& r : Rules) {
            // Both sides are sums of stored columns. With TotalFlds "B_H1AMT196|" and DetailFlds
            // "B_H1AMT01|B_H1AMT88|", stored values 900, 500 and 400 pass. Values 900, 500 and 300
            // compare 900 against 800 and fail.
            const int64_t amount = listSum(q, r.TotalFlds), sum = listSum(q, r.DetailFlds);
            // The loop does not break after a failure, so one wrong column can raise a message for
            // each rule it takes part in.
            if (amount != sum)
                c.fail(DataGb, std::string("A172(합계표준대차대조표) 서식의 ") + r.ItemNm + "(" +
                                   stored::amountText(amount) + ")이 " + "내역의 합계(" +
                                   stored::amountText(sum) + ")와 일치해야 합니다.");
        }
    }
    // Closed whether or not a row was found, so the next part can reopen the same query.
    q.close();
}

}  // namespace

// Runs the three parts of the form in turn within one check.
bool UDF_DBSum_A172(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    // The code "83" here is the one the two general-corporation parts pass again; the financial
    // part passes "85" itself.
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A172", "A172(합계표준대차대조표)", 1});
    return c.run([&] {
        // Each part names its own table, rule array and the data code its failures are recorded
        // under. The parts share no values, only the query.
        checkPart(c, "bnak1846", "83", AssetRules);
        checkPart(c, "bnak1847", "83", LiabilityRules);
        checkPart(c, "bnak1848", "85", CheckAmtList);
    });
}

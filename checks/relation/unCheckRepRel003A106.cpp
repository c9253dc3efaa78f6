// Relation checks of the summary of credited and reduced taxes A106 and of its additional
// payments A107: the totals against the tax computation A101, and every credit, reduction or
// additional payment against the statement that must back it (A149, A150, A151, A154, A160,
// A161, A179, A206 to A209, A222).
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"

namespace {

using rel::num;
using rel::TRow;

const std::string A106 = "A106(공제감면세액및추가납부세액합계표(갑)) 서식의 ";
const std::string A107 = "A107(공제감면세액및추가납부세액합계표(을)) 서식의 ";
const std::string A151Due = "A151(농어촌특별세과세대상감면세액합계표) 서식을 제출해야 합니다.";

// A reduction or credit whose statement must be filed when its amount is above 0; the row is
// reported under form code "A100".
struct TBacked {
    const char* column;
    const char* table;
    const char* item;     // after the form label, up to the amount
    const char* ending;   // after the amount
};
constexpr TBacked Backed[] = {
    {"b_k1amt02_ddct", "bnak1830", "재해손실-감면세액(", ")이 0보다 큰 경우 A161(공제감면세액계산서(1)) 서식을 신고해야 합니다."},
    {"b_k1amt83_ddct", "bnak1822", " 기술도입대가에 대한 조세면제의 공제세액(",
     ")이 0보다 큰 경우 A154(기술도입대가에대한조세면제명세서) 서식을 신고해야 합니다."},
    {"b_k1amt04_ass", "bnak1963", "영농조합법인감면_대상세액(", ")이 0보다 큰 경우 A208(영농조합법인면제세액계산서) 서식을 신고해야 합니다."},
    {"b_k1amt07_ass", "bnak1964", "영어조합법인감면_대상세액(", ")이 0보다 큰 경우 A209(영어조합법인면제세액계산서) 서식을 신고해야 합니다."},
    {"b_k1amt16_ass", "bnak1960", "지방이전중소기업감면_대상세액(",
     ")이 0보다 큰 경우 A206(수도권외의지역이전중소기업감면세액계산서) 서식을 신고해야 합니다."},
    {"b_k1amt75_term", "bnak1861", "기업의어음제도개선을위한세액공제_당기발생액(",
     ")이 0보다 큰 경우 A179(기업의어음제도개선을위한공제세액계산서) 서식을 신고해야 합니다."},
    {"b_k1amt94_ass", "bnak1986", "지급조서전자제출_대상세액(", ")이 0보다 큰 경우 A222(지급조서전자제출세액공제명세서) 서식을 신고해야 합니다."},
};

// The credits that each require A151 with a row of their own.
constexpr std::pair<const char*, const char*> OwnA151[] = {
    {"b_k1amt37_ddct", "임시투자-공제세액("},
    {"b_k1amt4a_ddct", "환경보전시설투자세액공제-공제세액("},
    {"b_k1amt4b_ddct", "의약품품질관리시설투자세액공제-공제세액("},
};

// The credits of which any one above 0 requires A151, in the order the message lists them.
// Three of them are listed but take no part in the guard.
struct TListed {
    const char* column;
    const char* label;
    const char* closing;
    bool guards;
};
constexpr TListed Listed[] = {
    {"b_k1amt31_ddct", "중소기업투자세액공제-공제세액(", "),", true},
    {"b_k1amt93_ddct", "중소기업의 경영컨설팅쿠폰 구매에 대한 세액공제-공제세액(", "),", false},
    {"b_k1amt75_ddct", "기업의 어음제도개선을 위한 세액공제-공제세액(", "),", true},
    {"b_k1amt35_ddct", "생산성향상시설투자세액공제-공제세액(", "),", true},
    {"b_k1amt36_ddct", "안전설비투자세액공제-공제세액(", "),", true},
    {"b_k1amt77_ddct", "에너지절약시설투자세액공제-공제세액(", "),", true},
    {"b_k1amt42_ddct", "근로자복지증진시설투자세액공제-공제세액(", "),", true},
    {"b_k1amt95_ddct", "화물운송위탁시운송비에대한세액공제-공제세액(", "),", false},
    {"b_k1amt4e_ddct", "제3자물류비용세액공제-공제세액(", "),", true},
    {"b_k1amt96_ddct", "성실신고사업자에대한세액공제-공제세액(", ")", false},
    {"b_k1amt92_ddct", "사업전환 중소기업에 대한 세액감면_공제세액(", ")", true},
    {"b_k1amt3a_ddct", "무역조정지원기업의 사업전환 세액감면-공제세액(", ")", true},
    {"b_k1amt3b_ddct", "기업구조조정 전문회사 주식양도차익 세액감면-공제세액(", ")", true},
    {"b_k1amt3c_ddct", "사회적 기업에 대한 감면-공제세액(", ")", true},
    {"b_k1amt1a_ddct", "행정중심복합도시 등 공장이전에 대한 조세감면-공제세액(", ")", true},
    {"b_k1amt4c_ddct", "지방대학 맞춤형 교육비용 세액공제-공제세액(", ")", true},
    {"b_k1amt4d_ddct", "지방대학 기부설비에 대한 세액공제-공제세액(", ")", true},
    {"b_k1amt4f_ddct", "해외자원개발사업지원 세액공제-공제세액(", ")", true},
    {"b_k1amt4g_ddct", "부가가치세 매입자 납부제도 세액공제-공제세액(", ")", true},
    {"b_k1amt4i_ddct", "대학 맞춤형 교육비용 세액공제-공제세액(", ")", true},
    {"b_k1amt4k_ddct", "대학 기부설비에 대한 세액공제-공제세액(", ")", true},
    {"b_k1amt2c_ddct", "수입금액 증가 세액공제-공제세액(", ")", true},
};

bool hasA151(rel::TRelCheck& c) {
    return c.read(" select temp_ivst_exmpt from bnak1817 where" + ReturnKeyCondition + " order by rowid ").found();
}

}  // namespace

bool UDF_RepRel_A106(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A106", A106);
    return c.run([&] {
        const TRow a = c.read(" select * from bnak1757 where" + ReturnKeyCondition);
        const int64_t total = a.amount("b_k1amt50_tot"), credits = a.amount("b_k1amt49_sub_tot");
        // 1 the totals against the tax computation
        if (total > 0 || credits > 0) {
            const TRow t = c.read(" select bepay_ddcttx_ga, bepay_ddcttx_na from bnak1752 where" + ReturnKeyCondition);
            if (total != t.amount("bepay_ddcttx_ga"))
                c.fail("83", A106 + "코드.50 합계-공제세액(" + num(total) + ")이 " + "A101(법인세과세표준및세액조정계산서) 서식의 공제감면세액(ㄱ)(" +
                                 num(t.amount("bepay_ddcttx_ga")) + ")과 일치하지 않습니다.");
            if (a.amount("b_k1amt10_tot") != t.amount("bepay_ddcttx_na"))
                c.fail("83", A106 + "코드(10) 소계_감면세액(" + num(a.amount("b_k1amt10_tot")) + ")이 " +
                                 "A101(법인세과세표준및세액조정계산서) 서식의 공제감면세액(ㄴ)(" + num(t.amount("bepay_ddcttx_na")) +
                                 ")과 일치하지 않습니다.");
        }
        // 2 disaster losses need A161
        auto backed = [&](const TBacked& b) {
            if (a.amount(b.column) > 0 && !c.exists(b.table))
                c.fail("83", "A100", A106 + b.item + num(a.amount(b.column)) + b.ending);
        };
        backed(Backed[0]);
        // 3 the credits subtotal needs the totals line of A149
        if (credits > 0 &&
            !c.read(" select ddct_tx from bnak1813 where" + ReturnKeyCondition + " and seqno = '999999' ").found())
            c.fail("83", A106 + "세액공제_소계-공제세액이 '0'보다 클 경우 A149(세액공제조정명세서(3)) 서식을 반드시 입력해야 합니다.");
        // 4 technology import, 5 relocated factory or head office, 6 to 10 the other statements
        backed(Backed[1]);
        const int64_t factory = a.amount("b_k1amt08_ass"), office = a.amount("b_k1amt09_ass");
        if ((factory > 0 || office > 0) && !c.exists("bnak1961"))
            c.fail("83", "A100", A106 + "수도권생활지역외지역이전공장에대한감면 대상세액(" + num(factory) +
                                     ") + 수도권생활지역외지역이전본사에대한감면 대상세액(" + num(office) +
                                     ")이 0보다 큰 경우 A207(공장및본사이전감면세액계산서) 서식을 신고해야 합니다.");
        for (size_t i = 2; i < std::size(Backed); ++i)
            backed(Backed[i]);
        // 11 to 13 credits that need A151
        for (const auto& [column, item] : OwnA151)
            if (a.amount(column) > 0 && !hasA151(c))
                c.fail("83", "A151", A106 + item + num(a.amount(column)) + ")이 '0'보다 큰 경우 " + A151Due);
        // 14 any of the listed credits needs A151
        bool any = false;
        std::string listed = A106;
        for (const TListed& l : Listed) {
            any = any || (l.guards && a.amount(l.column) > 0);
            listed += l.label + num(a.amount(l.column)) + l.closing;
        }
        if (any && !hasA151(c)) c.fail("83", "A151", listed + "중 '0'보다 큰 공제세액이 있는 경우 " + A151Due);
    });
}

bool UDF_RepRel_A107(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A107", A107);
    return c.run([&] {
        const TRow a = c.read(" select b_k2amt71_tx, b_k2amt72_tx, b_k2amt73_tx, b_k2amt81_tx from bnak1758 where" +
                              ReturnKeyCondition);
        // 1 and 2 the additional payments need their part of A150
        if (a.amount("b_k2amt72_tx") > 0 &&
            !c.read(" select addpay_tx from bnak1815 where" + ReturnKeyCondition + " and seqno = '999999' ").found())
            c.fail("83", A107 + "소득공제액에 대한 법인세 추가납부-세액이 '0'보다 큰 경우 A150(추가납부세액계산서(6)) 서식이 제출되어야 합니다.");
        if (a.amount("b_k2amt73_tx") > 0 &&
            !c.read(" select addpay_tx from bnak1816 where" + ReturnKeyCondition + " and seqno = '999998' ").found())
            c.fail("83", A107 + "공제감면세액에 대한 법인세 추가납부-세액이 '0'보다 큰 경우 A150(추가납부세액계산서(6)) 서식이 제출되어야 합니다.");
        // 3 withholding credited before, against A160
        const int64_t withheld = a.amount("b_k2amt81_tx");
        if (withheld != 0) {
            const TRow w = c.read(" select pre_ddct_tx from bnak1829 where" + ReturnKeyCondition + " and seqno = '999999' ");
            if (!w.found())
                c.fail("83", A107 + "기공제원천납부세액 추가납부-세액과 일치하는 A160(원천납부세액명세서(을)) 서식의 법인세_원천납부세액 추가납부가 없거나, 서식이 없습니다.");
            else if (withheld != w.amount("pre_ddct_tx"))
                c.fail("83", A107 + "기공제원천납부세액 추가납부-세액(" + num(withheld) + ")이 " +
                                 "A160(원천납부세액명세서(을)) 서식의 법인세_원천납부세액 추가납부(" + num(w.amount("pre_ddct_tx")) +
                                 ")와 일치하지 않습니다.");
        }
    });
}

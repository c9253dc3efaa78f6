// The B record of the holdings-change file: the corporation's shares and face value at the
// start and end of the year, and ten change groups that carry running counts and face values
// from the one to the other.
#include "stockcheck/core/StockChecks.h"

#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "platform/Text.h"
#include "stockcheck/core/StockRules.h"

namespace stock {

namespace {

constexpr int Groups = 10;

// Running values of one share kind: the count of shares issued and the face value, whole
// numbers (held exactly in the extended format the rules compute in).
struct TShares {
    int64_t count;
    int64_t face;
};

// The seven fields of change group g (1 to 10) and, for g up to 9, the head of the next one.
struct TGroup {
    int g;
    size_t at;   // index of the date field
    const std::string& d() const { return v(at); }
    const std::string& c() const { return v(at + 1); }
    const std::string& k() const { return v(at + 2); }
    int64_t q() const { return num(at + 3); }
    int64_t p() const { return num(at + 4); }
    int64_t i() const { return num(at + 5); }
    int64_t m() const { return num(at + 6); }
    bool hasNext() const { return g < Groups; }
    const std::string& dNext() const { return v(at + 7); }
    const std::string& cNext() const { return v(at + 8); }
    const std::string& kNext() const { return v(at + 9); }
    std::string n() const { return std::to_string(g); }
};

bool oneOf(const std::string& s, std::initializer_list<const char*> set) {
    for (const char* x : set)
        if (s == x) return true;
    return false;
}

// Steps 13 c and d: a face-value split or a share merger turns the running count at the old
// face value into the group's count at its new face value.
void splitStep(TRuleWriter& w, const TGroup& gr, TShares& s, const char* kindWord) {
    const int64_t q = gr.q(), p = gr.p();
    if (p > 0) {
        // The running count at the old face value over the new one, in extended floating
        // point (product, then quotient) and cut; then the new shares at the new face value, a
        // 64-bit product, against the old product in extended.
        if (q != (zur::Ext(s.count) * zur::Ext(s.face) / zur::Ext(p)).trunc()) {
            w.fail("액면분할, 주식병합일때 변동_주식수" + gr.n() + "(" + fx(q) + ")가 { " + kindWord + " 누적수량(" +
                   fx(s.count) + ") x ( " + "액면분할 또는 주식병합 전 액면가액(" + fx(s.face) + ") } / " +
                   "변동_주당액면가액" + gr.n() + "(" + fx(p) + ")과 일치하지 않습니다.");
        } else if (zur::Ext(zur::checkedMul(q, p)) != zur::Ext(s.count) * zur::Ext(s.face)) {
            w.fail("액면분할, 주식병합일때 주식수(" + fx(q) + ") x " + "주당액면가액(" + fx(p) + " 가 " +
                   "액면분할전의 보통주 누적수량(" + fx(s.count) + ") x  " + "액면분할, 주식병합 이전의 주당액면가액(" +
                   fx(s.face) + ") 과 일치하지 않습니다.");
        }
    } else {
        w.fail("변동_주당액면가액(" + fx(p) + ")이 0보다 작을 경우 신고할 수 없습니다. 신설법인이 아니고, 주식 변동내역이 "
               "없으면 주식등변동상황명세서를 신고할 수 없습니다.");
    }
    s = {q, p};
}

// The fifteen steps of one change group.
void groupSteps(TRuleWriter& w, const TGroup& gr, TShares& common, TShares& preferred) {
    const std::string d = zur::trim(gr.d());
    if (gr.hasNext() && d.empty() && !zur::trim(gr.dNext()).empty())
        w.fail("변동_일자" + gr.n() + "(" + gr.d() + ")가 없으면 " + "변동_일자" + std::to_string(gr.g + 1) + "(" +
               gr.dNext() + ")는 입력할 수 없습니다." + "(변동_일자" + gr.n() + " 부터 순서대로 입력하셔야 합니다.)");
    if (d.empty()) {
        const bool blank = zur::trim(gr.c()).empty() && zur::trim(gr.k()).empty() && gr.q() == 0 && gr.p() == 0 &&
                           gr.i() == 0 && gr.m() == 0;
        if (!blank)
            w.fail("변동_일자" + gr.n() + " 이(가) 공백인 경우 " +
                   "원인코드, 종류는 공백이어야 하고, 주식수, 주당액면가액, 주당발행(인수)가액, 증가(감소)자본금은 0이어야 "
                   "합니다.");
        return;
    }
    if (!validDate(gr.d())) {
        w.fail("변동_일자" + gr.n() + "(" + gr.d() + ")를 확인하십시오.");
    } else if (gr.d() < v(8) || gr.d() > v(9)) {
        w.fail("변동_일자" + gr.n() + "(" + gr.d() + ")는 " + "사업연도_시작일자(" + v(8) + ")보다 작거나" +
               "사업연도_종료일자(" + v(9) + ")보다 클 수 없습니다.");
    } else if (gr.hasNext() && !zur::trim(gr.dNext()).empty() && d > zur::trim(gr.dNext())) {
        w.fail("변동_일자" + gr.n() + "(" + gr.d() + ")가 " + "변동_일자" + std::to_string(gr.g + 1) + "(" +
               gr.dNext() + ")보다 이후일 수 없습니다.");
    }

    const std::string& c = gr.c();
    const std::string ct = zur::trim(c), kt = zur::trim(gr.k());
    if (!(inRange(c, "01", "09") || c == "15" || c == "16"))
        w.fail("변동_원인코드" + gr.n() + "(" + c + ")는 없는 코드입니다.");
    if (gr.k() != "1" && gr.k() != "2") w.fail("변동_종류" + gr.n() + "(" + gr.k() + ")는 없는 코드입니다.");
    if (gr.q() <= 0) w.fail("변동_주식수" + gr.n() + "(" + fx(gr.q()) + ")는 0보다 커야 합니다.");
    if (gr.p() <= 0) w.fail("변동_주당액면가액" + gr.n() + "(" + fx(gr.p()) + ")는 0보다 커야 합니다.");
    if (oneOf(ct, {"01", "03", "05"}) && gr.i() == 0)
        w.fail("변동_원인코드가 유상증자(01), 출자전환(03), 유상감자(05)인 경우" + std::string("변동_주당발행(인수)가액") +
               gr.n() + "(" + fx(gr.i()) + ")은 반드시 입력해야 합니다.");

    TShares* kind = kt == "1" ? &common : kt == "2" ? &preferred : nullptr;
    const bool increase = oneOf(ct, {"01", "02", "03", "04"});
    if (kind && (increase || oneOf(ct, {"05", "06", "09"}))) {
        kind->count = increase ? zur::checkedAdd(kind->count, gr.q()) : zur::checkedSub(kind->count, gr.q());
        kind->face = gr.p();
    }
    if (kind && !oneOf(ct, {"07", "08", "15", "16"}) && gr.p() != kind->face)
        w.fail("변동_주당액면가액" + gr.n() + "(" + fx(gr.p()) + ")이 " + "기초 또는 액면분할(주식병합) 후의 액면가액(" +
               fx(kind->face) + ")과 " + "일치하지 않습니다.");

    if (ct == "07" || ct == "08") {
        if (gr.m() != 0)
            w.fail("변동_원인코드가 액면분할(07), 주식병합(08)인 경우" + std::string("변동_증가(감소)자본금") + gr.n() + "(" +
                   fx(gr.m()) + ")은 '0'이어야 합니다.");
        if (gr.hasNext() && gr.d() == gr.dNext() && c == gr.cNext()) {
            const std::string kn = zur::trim(gr.kNext());
            if (kt != "1" || (kn != "2" && preferred.count != 0))
                w.fail("액면분할, 주식병합일 경우 변동_주식종류('" + kt + "','" + kn +
                       "')는 '1:보통주','2:우선주'의 순서대로 입력되어야 합니다. ");
        }
        if (kt == "1") splitStep(w, gr, common, "보통주");
        if (kt == "2") splitStep(w, gr, preferred, "우선주");
        if (gr.m() != 0)
            w.fail("변동_원인코드가 '07', '08'인 경우" + std::string("변동_증가(감소)자본금") + gr.n() + "(" + fx(gr.m()) +
                   ")는 반드시 '0'이어야 합니다.");
    } else if (c != "09" && gr.m() != zur::checkedMul(gr.q(), gr.p())) {
        w.fail("변동_증가(감소)자본금" + gr.n() + "(" + fx(gr.m()) + ")이 ( " + "변동_주식수" + gr.n() + "(" + fx(gr.q()) +
               ") ) x " + "변동_주당액면가액" + gr.n() + "(" + fx(gr.p()) + ")와 일치하지 않습니다.");
    }

    if ((ct == "15" || ct == "16") && kind) {
        const char* word = kind == &common ? "보통주" : "우선주";
        if (gr.q() != kind->count)
            w.fail(std::string("액면가액감소 감자일 경우 ") + word + " 주식수(" + fx(gr.q()) + ")가 ( " + word + " 누적수량(" +
                   fx(kind->count) + ")과 일치하지 않습니다.");
        else
            *kind = {gr.q(), gr.p()};
    }
}

}  // namespace

bool UDF_RecCheck40B(const std::string& P) {
    TRuleWriter w{P};
    try {
        UDP_CorporationRules(w);
        if (dateGiven(v(6))) w.check(validDate(v(6)), "상장(등록)변경일(" + v(6) + ")을 확인하십시오.");
        if (dateGiven(v(7))) w.check(validDate(v(7)), "합병. 분할일(" + v(7) + ")을 확인하십시오.");

        TShares common{num(10), num(14)};
        TShares preferred{num(11), num(14)};
        for (int g = 1; g <= Groups; ++g)
            groupSteps(w, TGroup{g, static_cast<size_t>(18 + 7 * (g - 1))}, common, preferred);

        if (num(12) != common.count)
            w.fail("당기말_총발행주식수_보통주(" + f(12) + ")가 (" + "당기초_총발행주식수_보통주(" + f(10) + ") + " +
                   "당기초로 부터 원인코드별로 증가(감소)한 발행주식수_보통주 합계(" +
                   fx(zur::checkedSub(num(12), common.count)) + "))와 " + "일치하지 않습니다.");
        if (num(13) != preferred.count)
            w.fail("당기말_총발행주식수_우선주(" + f(13) + ")가 (" + "당기초_총발행주식수_우선주(" + f(11) + ") + " +
                   "당기초로 부터 원인코드별로 증가(감소)한 발행주식수_우선주 합계(" +
                   fx(zur::checkedSub(num(13), preferred.count)) + "))와 " + "일치하지 않습니다.");
        if (num(15) != common.face)
            w.fail("당기말_주당액면가액(" + f(15) + ")이 " + "최종 발행주식수_주당액면가액(" + fx(common.face) + ")와 " +
                   "일치하지 않습니다.");
        if (zur::checkedAdd(num(10), num(11)) != 0 && num(14) <= 0)
            w.fail("당기초_총발행주식수_보통주(" + f(10) + ") + " + "당기초_총발행주식수_우선주(" + f(11) + ")가 '0'이 아닐 때 " +
                   "당기초_주당액면가액(" + f(14) + ")은 '0'보다 커야 합니다.");
        if (zur::checkedAdd(num(12), num(13)) != 0 && num(15) <= 0)
            w.fail("당기말_총발행주식수_보통주(" + f(12) + ") + " + "당기말_총발행주식수_우선주(" + f(13) + ")가 '0'이 아닐 때 " +
                   "당기말_주당액면가액(" + f(15) + ")은 '0'보다 커야 합니다.");
        return w.ok;
    } catch (...) {
        return w.exception();
    }
}

}  // namespace stock

// Rule shapes of the credit summaries, expense and deduction statements and the overseas
// statements.
#include "checks/record/RuleHelpers8.h"

#include "checks/record/RuleHelpers.h"
#include "core/StrictNum.h"
#include "core/comlib.h"
#include "core/diverDB.h"

namespace rec8 {

namespace {
// An empty trimmed text stands for "0", so Z and NZ treat a missing amount as zero.
std::string zText(const rec::TRecCheck& r, int n) {
    std::string t = r.T(n);
    return t.empty() ? std::string("0") : t;
}
}  // namespace

int64_t Z(const rec::TRecCheck& r, int n) { return zur::StrToInt64(zText(r, n)); }

std::string NZ(const rec::TRecCheck& r, int n) { return UDF_FormatNum(0, 0, zText(r, n)); }

// Each term is taken as Z when zero is set, else W. Equality must be exact, with no band, and the
// row joins later terms by their own signs.
bool zSumRule(rec::TRecCheck& r, const ZTerm& total, const std::vector<ZTerm>& terms, std::string_view particle,
              std::string_view ending) {
    auto value = [&](const ZTerm& t) { return t.zero ? Z(r, t.item) : r.W(t.item); };
    auto shownAs = [&](const ZTerm& t) { return r.C(t.item) + "(" + (t.nz ? NZ(r, t.item) : r.N(t.item)) + ")"; };
    const int64_t want = value(total);
    int64_t sum = 0;
    for (const ZTerm& t : terms) sum = t.minus ? zur::checkedSub(sum, value(t)) : zur::checkedAdd(sum, value(t));
    if (want == sum) return true;
    std::string text = shownAs(total) + std::string(particle);
    bool first = true;
    for (const ZTerm& t : terms) {
        if (!first) text += t.minus ? " - " : " + ";
        first = false;
        text += shownAs(t);
    }
    r.fail(text + std::string(ending));
    return false;
}

// The bound is summed with checkedAdd. With Wy 300 and Wz 200, Wx 500 passes and Wx 501 fails.
bool upperBoundRule(rec::TRecCheck& r, int x, int y, int z) {
    const int64_t vx = r.W(x);
    const int64_t bound = zur::checkedAdd(r.W(y), r.W(z));
    if (vx <= bound) return true;
    r.fail(rec::capVal(r, x, rec::Fmt::N) + "은 " + rec::capVal(r, y, rec::Fmt::N) + " + " +
           rec::capVal(r, z, rec::Fmt::N) + "보다 " + "작거나 같아야 합니다.");
    return false;
}

// The length is tested before value[3] is read. "99999999", having 8 bytes, fails here as well.
bool investNoOk(std::string_view value, std::string_view kinds) {
    if (!UDF_IsNumber(value) || value.size() != 9) return false;
    return kinds.find(value[3]) != std::string_view::npos;
}

std::string investNoKind(std::string_view value) { return rec::clip(value, 4, 1); }

// otherForm and notThisForm follow "Cn(Vn" directly, so those texts must carry the closing
// parenthesis.
void investNoRule(rec::TRecCheck& r, int n, std::string_view kinds, std::string_view otherKinds,
                  std::string_view otherForm, std::string_view notThisForm) {
    const std::string v = r.V(n);
    if (v == "99999999") {
        r.fail(r.C(n) + "(" + v + ") 누리로 홈페이지의 [조회/계산] 또는 [세무대리정보조회] 서비스를 이용하거나 " +
               "관할세무서 법인계로 문의 하십시오.");
        return;
    }
    if (investNoOk(v, kinds)) return;
    const std::string kind = investNoKind(v);
    // The empty test is needed because find("") returns 0, which would count every short number as
    // the other statement's.
    const bool other = !kind.empty() && otherKinds.find(kind) != std::string_view::npos;
    r.fail(r.C(n) + "(" + v + std::string(other ? otherForm : notThisForm));
}

std::string plainDigits(int64_t v) { return std::to_string(v); }

void checkPlease(rec::TRecCheck& r, int n) { r.fail(r.C(n) + "(" + r.V(n) + ")를 확인하십시오."); }

void serialRule(rec::TRecCheck& r, int n, rec::SerialKind kind) {
    if (!rec::serialOk(r, n, kind)) checkPlease(r, n);
}

// The column is matched against itself; only found is used and the value read is dropped.
bool knownCountry(const std::string& code) {
    bool found = false;
    rec::readCode(DataModule1.Qry_Select, "bnak1850", "country_cd_corp", "country_cd_corp", code, &found);
    return found;
}

bool knownCurrency(const std::string& code) {
    return rec::countCode(DataModule1.Qry_Select, "bnak1850", "curr_cd_corp", code) > 0;
}

// The && stops before any W is taken when now is not all digits. Previous 5, added 2 and closed 1
// pass with now 6.
void operatingCountRule(rec::TRecCheck& r, int previous, int added, int closed, int now) {
    if (UDF_IsNumber(r.V(now)) &&
        zur::checkedSub(zur::checkedAdd(r.W(previous), r.W(added)), r.W(closed)) == r.W(now))
        return;
    r.fail(r.C(now) + "(" + r.V(now) + ")가 전기말가동법인수 + 당기신설법인수 - 당기청산(폐업)법인수와 일치하지 않습니다.");
}

// Equal counts pass; only sent > staff writes the row.
void staffRule(rec::TRecCheck& r, int staff, int sent, bool plain) {
    const int64_t s = r.W(staff), p = r.W(sent);
    if (p <= s) return;
    r.fail("직원수(" + (plain ? plainDigits(s) : r.V(staff)) + ")는 현지채용직원과 모법인파견직원수(" +
           (plain ? plainDigits(p) : r.V(sent)) + ")를 포함한 인원이므로, " +
           "직원수가 모법인파견직원수보다 크거나 같아야 합니다.");
}

}  // namespace rec8

// Codes and identification numbers.
#include "checks/record/RuleCodes.h"

#include <algorithm>

#include "checks/record/RecordFrame.h"
#include "checks/record/RuleMandatory.h"
#include "checks/record/RuleReads.h"
#include "checks/record/RuleTexts.h"
#include "base/comlib.h"
#include "base/diverDB.h"
#include "platform/Cp949.h"

namespace rec {

// Forwards to the span overload, so both overloads share one exact comparison.
bool inSet(std::string_view value, std::initializer_list<std::string_view> codes) {
    return inSet(value, std::span<const std::string_view>(codes.begin(), codes.size()));
}

bool inSet(std::string_view value, std::span<const std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), value) != codes.end();
}

// For example, "10" fails the size test even though its first byte lies from '1' to '7'.
bool singleCodeIn(std::string_view code, char lo, char hi) {
    return code.size() == 1 && code[0] >= lo && code[0] <= hi;
}

bool allDigits(std::string_view value) { return UDF_IsNumber(value); }

// The explicit empty test is needed because std::all_of returns true on an empty range.
bool allDigitsOrCapitals(std::string_view value) {
    if (value.empty()) return false;
    return std::all_of(value.begin(), value.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
}

bool allDigitsOrLetters(std::string_view value) {
    if (value.empty()) return false;
    return std::all_of(value.begin(), value.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

void digitsRule(TRecCheck& r, int n) {
    if (!UDF_IsNumber(r.T(n))) valueRow(r, n, CheckReul);
}

// When mandatory has already written its row, this returns without testing the codes, so one item
// gets at most one row.
bool codeRule(TRecCheck& r, int n, std::string_view notEntered, std::initializer_list<std::string_view> codes,
              std::string_view notValid) {
    if (!mandatory(r, n, notEntered)) return false;
    if (inSet(r.T(n), codes)) return true;
    valueRow(r, n, notValid);
    return false;
}

// There is no mandatory step: an empty value simply fails inSet, unless codes contains "".
bool codeEntryRule(TRecCheck& r, int n, std::initializer_list<std::string_view> codes) {
    if (inSet(r.T(n), codes)) return true;
    r.fail(r.C(n) + InputError);
    return false;
}

// The digit test always uses the trimmed value; only the length can use the raw one. With len 3,
// "123 " passes Trimmed but fails AsCut, because it is 4 bytes.
bool regNoOk(const TRecCheck& r, int n, size_t len, LengthOf lengthOf) {
    const std::string t = r.T(n);
    return UDF_IsNumber(t) && zur::cp949::byteLength(lengthOf == LengthOf::AsCut ? r.V(n) : t) == len;
}

bool regNoRule(TRecCheck& r, int n, std::string_view notEntered, size_t len, LengthOf lengthOf) {
    if (!mandatory(r, n, notEntered)) return false;
    if (regNoOk(r, n, len, lengthOf)) return true;
    valueRow(r, n, CheckReul);
    return false;
}

// The static array is passed through the span overload, so no list is built per call.
bool isRefundBank(std::string_view code) {
    static constexpr std::string_view codes[] = {
        "002", "003", "005", "006", "007", "010", "011", "012", "013", "014", "015", "020", "023", "027",
        "031", "032", "034", "035", "037", "039", "071", "072", "073", "074", "075", "081", "088"};
    return inSet(code, codes);
}

// Found-flag form of the lookup; the two functions below count matching rows instead.
bool knownCountry(const std::string& code) {
    bool found = false;
    readCode(DataModule1.Qry_Select, "bnak1850", "country_cd_corp", "country_cd_corp", code, &found);
    return found;
}

bool knownCurrency(const std::string& code) {
    return countCode(DataModule1.Qry_Select, "bnak1850", "curr_cd_corp", code) > 0;
}

bool knownCountryCode(const std::string& code) {
    return countCode(DataModule1.Qry_Select, "bnak1995", "country_cd", code) > 0;
}

bool lookupRule(TRecCheck& r, int n, bool (*known)(const std::string&), std::string_view tail) {
    if (known(r.T(n))) return true;
    valueRow(r, n, std::string(CheckReul) + std::string(tail));
    return false;
}

// The && short-circuit runs the lookup only after mandatory holds, which keeps it to at most one
// row.
bool givenLookup(TRecCheck& r, int n, std::string_view notEntered, bool (*known)(const std::string&)) {
    return mandatory(r, n, notEntered) && lookupRule(r, n, known);
}

// The code is checked as read, not trimmed, although the empty test uses the trimmed value.
bool busnTpRule(TRecCheck& r, int n, std::string_view notEntered, std::string_view noCode) {
    if (!mandatory(r, n, notEntered)) return false;
    if (UDF_ChkBusnTpCd(r.V(n))) return true;
    valueRow(r, n, noCode);
    return false;
}

// With lo "01" and hi "20", "5" sorts after "20" and is outside, while "011" sorts between the
// bounds and is not.
bool sortsOutside(std::string_view value, std::string_view lo, std::string_view hi) { return value < lo || value > hi; }

void idRule(TRecCheck& r, int n) {
    if (r.T(n).empty())
        r.fail(r.C(n) + NotEnteredGa);
    else if (!UDF_IsAlphaNum(r.T(n)))
        valueRow(r, n, SignsNotAllowed);
}

// The size test comes first, so value[3], the fourth character, always exists.
bool investNoOk(std::string_view value, std::string_view kinds) {
    if (!UDF_IsNumber(value) || value.size() != 9) return false;
    return kinds.find(value[3]) != std::string_view::npos;
}

std::string investNoKind(std::string_view value) { return clip(value, 4, 1); }

void investNoRule(TRecCheck& r, int n, std::string_view kinds, std::string_view otherKinds,
                  std::string_view otherForm, std::string_view notThisForm) {
    // The value is taken as read. "99999999" has eight characters, so it could never pass the
    // nine-byte test and gets its own row first.
    const std::string v = r.V(n);
    if (v == "99999999") {
        r.fail(r.C(n) + "(" + v + ") 누리로 홈페이지의 [조회/계산] 또는 [세무대리정보조회] 서비스를 이용하거나 " +
               "관할세무서 법인계로 문의 하십시오.");
        return;
    }
    if (investNoOk(v, kinds)) return;
    const std::string kind = investNoKind(v);
    // The empty kind is excluded because find("") returns 0, which would count as a match.
    const bool other = !kind.empty() && otherKinds.find(kind) != std::string_view::npos;
    r.fail(r.C(n) + "(" + v + std::string(other ? otherForm : notThisForm));
}

}  // namespace rec

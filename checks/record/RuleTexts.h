// The texts of the record checks' messages: the endings that rules share, how an item is
// shown in a message, and computed values as the messages show them. The header needs no
// record frame, so that the checks of stored returns can use the endings too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rec {

class TRecCheck;

// Endings shared by the rules. Each is named after its words and the particle it starts
// with (과/와, 이/가, 을/를, 는), which the rule tables fix: a name is never chosen by the
// caption it follows.
inline constexpr char NotEqualGwa[] = "과 일치하지 않습니다.";
inline constexpr char NotEqualWa[] = "와 일치하지 않습니다.";
inline constexpr char NotEqualGwaSpaced[] = " 과 일치하지 않습니다.";
inline constexpr char NotEqualValue[] = " 값과 일치하지 않습니다.";   // the statement sums
inline constexpr char NotEnteredI[] = "이 입력되지 않았습니다.";
inline constexpr char NotEnteredGa[] = "가 입력되지 않았습니다.";
inline constexpr char NotEnteredIBlank[] = "이 입력되지 않았습니다 ";    // a blank for the full stop
inline constexpr char NotEnteredGaBlank[] = "가 입력되지 않았습니다 ";
inline constexpr char NotValidI[] = "이 올바르지 않습니다.";
inline constexpr char NotValidGa[] = "가 올바르지 않습니다.";
inline constexpr char CheckEul[] = "을 확인하십시오.";
inline constexpr char CheckReul[] = "를 확인하십시오.";
inline constexpr char NoCodeNeun[] = "는 없는 코드입니다.";
inline constexpr char NoCodeGa[] = "가 없는 코드입니다.";
inline constexpr char NoCodeEun[] = "은 없는 코드입니다.";
inline constexpr char NotInputEul[] = "을 입력하지 않았습니다.";
inline constexpr char NotInputReul[] = "를 입력하지 않았습니다.";
inline constexpr char InputError[] = "입력 오류입니다.";
inline constexpr char AtLeastZeroNeun[] = "는 '0'과 같거나 커야합니다.";
inline constexpr char SignsNotAllowed[] = "가 올바르게 입력되지 않았습니다. \"-\" 기호나 특수문자는 허용하지 않습니다.";
// Endings of the zero-items rules: items the form dropped, and new-form items on a return
// of the old form.
inline constexpr char DeletedItemsNotAllowed[] = "는 삭제된 항목들이므로 입력할 수 없습니다.";
inline constexpr char DeletedNotZero[] = " 는 삭제된 항목이므로 '0'이 아니면 오류입니다.";
inline constexpr char DeletedNotZeroSpaced[] = " 는 삭제된 항목이므로 '0' 이 아니면 오류입니다.";
inline constexpr char OldFormItems[] = " 는 입력할 수 없는 항목입니다.(정기신고시에는 구서식으로 신고하셔야 합니다.)";

// How an item is shown in a message: Nn (UDF_FormatNum), An (UDF_FormatAmt) or Vn (as read).
enum class Fmt { N, A, V };
std::string shown(const TRecCheck& r, int n, Fmt f);
// Cn + "(" + shown + ")".
std::string capVal(const TRecCheck& r, int n, Fmt f);
// Cn(Nn): an item with its amount, as most rules show it.
std::string cv(const TRecCheck& r, int n);

// The row of one value: Cn + "(" + Vn + ")" + ending.
void valueRow(TRecCheck& r, int n, std::string_view ending);

// A computed whole value as the messages show it: stored::amountText, the digits through
// UDF_FormatNum.
std::string fmtWhole(int64_t v);

// Substring from the 1-based position `from` of at most `count` bytes, clipped to the text:
// never raises, "" when from lies past the end.
std::string clip(std::string_view s, int from, int count);

// The first character of value n, whole (a Korean character keeps all its bytes). An empty
// value has none: that raises ERangeError and ends the check in its exception row.
std::string firstChar(const TRecCheck& r, int n);

}  // namespace rec

// Rule shapes of the reduction, foreign-corporation and application checks: items that must
// be given and identification numbers of capital letters and digits.
#pragma once

#include <string>

#include "checks/record/RecordFrame.h"

namespace rec11 {

// Mandatory item: when the trimmed value is empty, one row Cn + ending ("이 입력되지
// 않았습니다." and the like). True when the item is given.
bool mandatory(rec::TRecCheck& r, int n, const std::string& ending);

// An identification number of capital letters and digits: Cn + "가 입력되지 않았습니다."
// when it is empty, else, for any other character, the row that forbids signs.
void idRule(rec::TRecCheck& r, int n);

}  // namespace rec11

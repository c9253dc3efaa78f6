// Rule shapes of the share-change, share-transfer, merger, credit and additional-tax checks:
// the media refusal read from the main form, running whole values shown with thousands
// separators, and the interest band of the additional-tax lines computed exactly.
#pragma once

#include <cstdint>
#include <string>

#include "checks/record/RecordFrame.h"
#include "core/comdef.h"
#include "platform/Query.h"

namespace rec10 {

// True when the main form of the return (table bnak1751) marks the share changes as filed
// on separate electronic media (file_fg 'Y'). The key values are bound, never spliced.
bool sharesOnMedia(const TKeys& keys);

// Sets q to `head` (a statement ending in "where "), the eight key columns of the return
// each followed by " and " and bound to its key value, then `tail`. The caller binds the
// parameters of `tail` and opens.
void prepareForReturn(zur::Query& q, std::string head, const std::string& tail, const TKeys& keys);

// The five particulars of a corporation from item `first` on: name, registration number
// (reported as not valid when empty), representative, corporation number (digits only) and
// address, whose not-entered row ends in `lastEnding`.
void particulars(rec::TRecCheck& r, int first, const char* lastEnding);

// A computed whole value as the messages show it: plain digits through UDF_FormatNum.
std::string fmtWhole(int64_t v);

// The interest band of a line: x = amount x (rate / 10,000,000) x days, and the bounds
// x - 10,000 and x + 10,000, each cut towards zero. Computed exactly in 128 bits; a bound
// outside 64 bits raises EIntOverflow.
struct InterestBand {
    int64_t lower;
    int64_t upper;
};
InterestBand interestBand(int64_t amount, int64_t rate7, int64_t days);

}  // namespace rec10

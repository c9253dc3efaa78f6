// The required-forms check of a stored return: forms its kind of return and its
// corporation must file, and forms they must not.
#pragma once

#include <string>
#include <vector>

#include "base/comdef.h"

// True when no rule failed. ErrSeq is a copy: the rows are numbered on it without
// advancing the caller's counter. Keys is the database pass's key list (dat_tp first).
bool UDF_CheckRequiredForms(const std::vector<std::string>& Forms, const std::string& DocumCd, int ErrSeq,
                            const std::string& ErrInsertSQL, const TKeys& Keys);

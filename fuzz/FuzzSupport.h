// What the fuzz targets share: the stop on a broken rule, and the returns their seeds and
// set-ups are made of (rendered by the line builder from the shipped layouts).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/linebuilder/LineBuilder.h"

// Prints why and the input (escaped), then stops the fuzzer with a crash it reports.
[[noreturn]] void fuzzFail(const std::string& why, std::string_view input);

// The lines of a regular return of a general corporation: a header whose items pass and
// the main forms with consistent amounts.
std::vector<std::string> regularReturn(zur::linebuilder::LineBuilder& lb, const std::string& busnid);

// The lines of an interim return on the previous year's basis.
std::vector<std::string> interimReturn(zur::linebuilder::LineBuilder& lb, const std::string& busnid);

// The X file and the Y file of one business that pass the stock verification together:
// 10,000 shares, one shareholder transfers 500 to another.
std::vector<std::string> stockXLines(zur::linebuilder::LineBuilder& lb);
std::vector<std::string> stockYLines(zur::linebuilder::LineBuilder& lb);

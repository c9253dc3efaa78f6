// The relation-check dispatch of the database pass: the required-forms check, then the
// relation checks of the return's forms from the tables of its kind.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "base/comdef.h"

extern const std::array<TCheckRepRel, 91> RepRelList;
extern const std::array<TCheckRepRel, 1> RepRelListA138;
extern const std::array<TCheckRepRel, 1> RepRelList101;
extern const std::array<TCheckRepRel, 6> RepRelList201;
extern const std::array<TCheckRepRel, 5> RepRelListA260;

// The entries of a check table for one form code, in the table's order; each table is
// indexed once, as every return asks it for each of its forms.
const std::vector<const TCheckDBSum*>& UDF_ChecksOf(std::span<const TCheckDBSum> Table, const std::string& Code);

// Forms: the return's form codes in docum_cd order. ErrSeq arrives by value: the rows of
// this return's required-forms and relation checks do not advance the caller's counter.
// The result is that of the last relation check that ran, True when none ran.
bool UDF_CheckRepRel(const std::vector<std::string>& Forms, const std::string& DocumCd, int ErrSeq,
                     const std::string& ErrInsertSQL, const TKeys& Keys);

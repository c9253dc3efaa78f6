// The database pass over the returns stored in a run: the sum-check tables and the pass
// that runs them form by form before handing each return to the relation checks.
#pragma once

#include <array>
#include <string>

#include "base/comdef.h"

// The sum checks of the regular annual return, in their given order.
extern const std::array<TCheckDBSum, 126> DBSumList;
// The sum checks of the interim returns.
extern const std::array<TCheckDBSum, 5> DBSumList201;

// The pass over every return in state "3". ErrSeq is the run's error counter; the sum
// checks advance it, the required-forms and relation checks work on copies. The result is
// that of the last relation dispatch (the caller does not use it). A return that the pass
// could not finish is never left in state "3": it gets an error row and state "1" -- unless
// the database itself failed (DataModule1.DBFault()), which leaves it in state "3" for the
// caller not to mark as passed.
bool UDF_CheckDBSum(int& ErrSeq);

// How far the running pass has come: the share of its returns checked (0 to 1); both bars of
// the progress dialog show it while the pass reports a form.
double UDF_DBPassRate();

// Marks a return whose checks could not be finished: one error row of type "2" on the
// header, which also sets its state to "1", so that the run never marks it as passed.
void UDP_MarkUnchecked(const std::string& DocumCd, const std::string& ErrInsertSQL, int& ErrSeq,
                       const TKeys& Keys);

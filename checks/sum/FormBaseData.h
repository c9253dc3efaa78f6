// The form-base-data check: forms whose further parts hold rows of a return while their
// base part holds none. One walk serves the regular return (A100) and the return of a
// faithful-filing small or medium corporation (A260).
#pragma once

#include <string>

#include "base/comdef.h"

// Each writes one row under "83" and the form's own code for every such form; True when it
// wrote none. A failure ends the walk with one row under "81" and "A100".
bool UDF_CheckFormBaseData(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys);
bool UDF_CheckFormBaseData260(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys);

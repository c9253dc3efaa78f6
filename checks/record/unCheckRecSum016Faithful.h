// Record checks of the return of a faithful-filing small or medium corporation: its tax base
// and tax return (83A260), the tax credits (83A259), the entertainment expenses (83A261), the
// retirement-allowance provision (83A262, 84A262) and the donations (83A263), declared with
// every record check.
#pragma once

#include "checks/RecordChecks.h"

// Record check of the reduction of employment-creating start-ups (83A174), declared with every
// record check.
#pragma once

#include "checks/RecordChecks.h"

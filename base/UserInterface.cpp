// The interface in force and its quiet default.
#include "base/UserInterface.h"

namespace {

QuietUserInterface quiet;
UserInterface* current = &quiet;

}  // namespace

UserInterface& ui() { return *current; }

void setUserInterface(UserInterface* u) { current = u ? u : &quiet; }

// Starting other programs and opening web pages, never through a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zur {

// Starts the program at path (looked up in PATH when it has no '/') with these arguments,
// each passed as one argument as it stands, in a session of its own, without waiting for
// it. True when the program was started.
bool startProgram(const std::string& path, const std::vector<std::string>& args);

// True for an http:// or https:// address with a host and no blanks or control characters.
bool isWebAddress(std::string_view url);

// Opens the address with the desktop's handler (xdg-open). Only web addresses are
// opened; anything else is refused with false.
bool openUrl(const std::string& url);

}  // namespace zur

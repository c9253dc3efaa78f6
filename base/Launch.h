// Starting the neighbouring programs and opening pages: by path with an argument list, never
// through a shell, and only for names and addresses of the kinds allowed.
#pragma once

#include <string>

// True for a bare file name: no folder part, not "." or "..". The programs named in the
// configuration file must sit in the client folder itself.
bool UDF_IsPlainFileName(const std::string& name);

// True for an address the browser may be given: http://, https:// or file:// (case of the
// scheme ignored) with something after it.
bool UDF_IsOpenableAddress(const std::string& url);

// Starts the updater ClientPath + AgentName with the one argument UpdateURL +
// "divuze_ror.ini", without waiting. False when the name is not a plain file name or the
// start failed.
bool UDF_StartUpdater();

// Starts ClientPath + name without arguments and without waiting; False when the name is not
// a plain file name, the file is missing or the start failed.
bool UDF_StartClientProgram(const std::string& name);

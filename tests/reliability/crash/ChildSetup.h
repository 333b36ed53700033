#pragma once

#include <string>

// What crash-switch does differently on each system.

// Ends this process at once, as a crash or a power cut would: SIGKILL on Linux;
// on Windows the parent's TerminateProcess with exit status 137, asked for and
// waited for here (win32/KillRequest.h).
[[noreturn]] void KillThisProcess();

// On Windows the registry stands in for the Wine prefix's user.reg: when
// REDAZO_SWITCH_HKCU names a key below the user's own, made by the test, this
// process's HKEY_CURRENT_USER becomes that key. Nothing on Linux, where the
// prefix holds the registry. False when it fails.
bool UseRegistryOfTheTest();

// The environment variable `name` as UTF-8 text; empty when not set.
std::string Variable(const char* name);

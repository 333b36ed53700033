#pragma once

// This system's stand-in for the start of the simulator: on Linux a `wine` of ours on
// PATH, on Windows our fs9.exe, each recording how it was started. Both have Place(path),
// Recorded(), Expected(tree, simulator) and Started().
#ifdef _WIN32
#include "switcher/win32/SimulatorStandIn.h"
#else
#include "switcher/posix/SimulatorStandIn.h"
#endif

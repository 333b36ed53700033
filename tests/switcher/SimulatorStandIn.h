#pragma once

// This system's stand-ins for the start of the simulator: on Linux a `wine` of ours on
// PATH, on Windows our fs9.exe, each recording how it was started. Both systems give
// SimulatorStandIn (Place(path), Recorded(), Expected(tree, simulator), Started(),
// kAwkwardFolderName), UnstartableSimulator (a simulator the switch cannot start, and
// kReason, why) and AlreadyRunningSimulator(tree) (a simulator running where the tree's
// switch looks for one, until the object goes; pid()).
#ifdef _WIN32
#include "switcher/win32/SimulatorStandIn.h"
#else
#include "switcher/posix/SimulatorStandIn.h"
#endif

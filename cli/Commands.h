#pragma once

#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "cli/Session.h"

namespace cli {

// Runs redazo-cli with the arguments after the program name; returns the exit status.
int Run(const std::vector<std::string>& arguments, Output& output,
        const switcher::Invocation& invocation);

// Finds the simulator's folders in Wine prefixes and prints them; needs no session. On
// Windows it is not there.
int Locate(const Arguments& arguments, Output& output);

// The commands, each on an opened session.
int Where(Session& session, Output& output);
int List(Session& session, Output& output);
int Check(Session& session, Output& output);
int Diff(Session& session, const Arguments& arguments, Output& output);
int Apply(Session& session, const Arguments& arguments, Output& output);
int Restore(Session& session, const Arguments& arguments, Output& output);
int Save(Session& session, const Arguments& arguments, Output& output);

// True, after saying why on standard error, when the simulator runs (in the
// session's prefix, on Linux) and --force was not given: the command must then stop with
// exit status 3.
bool RefuseWhileSimulatorRuns(Session& session, const Arguments& arguments, Output& output);
// Says why: simulator process `simulator` runs.
void SaySimulatorRuns(Session& session, int simulator, Output& output);

}  // namespace cli

#pragma once

#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "cli/Session.h"
#include "switcher/SetLoading.h"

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

// Says, on standard error, why apply, save or restore did nothing: simulator process
// `simulator` runs (in the session's prefix, on Linux) and --force was not given; returns
// the exit status that tells it, kSimulatorRunning.
int SaySimulatorRuns(Session& session, int simulator, Output& output);
// Says, on standard error, why control set `set` could not be read as one (`loaded` is
// not Loaded): missing, unreadable, or refused as no text a switch applies.
void SaySetNotLoaded(int set, const switcher::LoadedSet& loaded, Output& output);

}  // namespace cli

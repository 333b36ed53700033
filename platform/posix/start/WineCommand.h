#pragma once

#include <string>

#include "platform/SimulatorStart.h"
#include "platform/posix/start/Start.h"

// The starts that run the simulator with a Wine program, which every rule of Start.h ends
// in when no launcher's own command starts it.
namespace platform {

// A start of `program` in `prefix` with the Wine at `wine`, chosen by rule `from`. When
// there is no file at `wine`, the start cannot be made: its problem names the file and
// says `missing` of it ("Lutris's Wine runner lutris-7.2 for this prefix is missing").
SimulatorStart StartWithWine(const std::string& wine, const std::string& prefix,
                             const std::string& program, const std::string& from,
                             const std::string& missing);

// A start of `program` in `prefix` with the Wine program `name` looked up on PATH, chosen
// by rule `from`. When PATH has none, the start cannot be made: its problem names `name`
// and says `notFound` of it; `missing` is StartWithWine's.
SimulatorStart StartWithWineOnPath(const std::string& name, const std::string& prefix,
                                   const std::string& program, const StartVariables& variables,
                                   const std::string& from, const std::string& missing,
                                   const std::string& notFound);

// A start of `program` in `prefix` with the `wine` on PATH, chosen by rule `from`; it
// cannot be made when PATH has none.
SimulatorStart StartWithPathWine(const std::string& prefix, const std::string& program,
                                 const StartVariables& variables, const std::string& from);

// The launcher's own command `name` on PATH, or empty.
std::string LauncherCommand(const std::string& name, const StartVariables& variables);

}  // namespace platform

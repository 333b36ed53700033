#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/SimulatorLaunch.h"
#include "platform/posix/Paths.h"
#include "platform/posix/YamlValues.h"

// What the ways of starting the simulator on Linux share: the environment they read, the
// start with a given Wine, and the reading of a launcher's records.
namespace platform {

// What the choice of a start reads from the process environment.
struct StartVariables {
    std::optional<std::string> wine;  // WINE, when set and not empty
    std::string home;                 // HOME, else the home folder of the user database
    std::string path;                 // PATH, else the system's default search path
};

StartVariables CurrentStartVariables();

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

// A path from a launcher's record with a leading "~" made the home folder and without a
// trailing "/"; empty when it is then not absolute.
std::string RecordedPath(const std::string& path, const std::string& home);

// The text of a launcher's record file; none when it cannot be read or is larger than a
// record ever is.
std::optional<std::string> ReadRecord(const std::string& path);
// The values of a launcher's YAML record; none when it cannot be read or is no YAML that
// YamlValues reads.
std::optional<YamlValues> ReadYamlRecord(const std::string& path);

// The folders in `folder`, by name; none when it cannot be read.
std::vector<std::string> FoldersIn(const std::string& folder);

}  // namespace platform

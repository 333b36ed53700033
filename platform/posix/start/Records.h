#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/posix/start/YamlValues.h"

// The reading of the game launchers' records: their files, the paths they hold, and the
// folders they keep their prefixes in.
namespace platform {

// The text of a launcher's record file; none when it cannot be read or is larger than a
// record ever is.
std::optional<std::string> ReadRecord(const std::string& path);

// The values of a launcher's YAML record; none when it cannot be read or YamlValues does
// not read it.
std::optional<YamlValues> ReadYamlRecord(const std::string& path);

// A path from a launcher's record with a leading "~" made the home folder and without a
// trailing "/"; empty when it is then not absolute.
std::string RecordedPath(const std::string& path, const std::string& home);

// The folders in `folder`, by name; none when it cannot be read.
std::vector<std::string> FoldersIn(const std::string& folder);

}  // namespace platform

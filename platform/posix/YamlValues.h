#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The scalar values of a small YAML file, such as the game launchers keep their records
// in, found by their path of keys: {"game", "exe"} for
//
//     game:
//       exe: /home/pilot/Games/fs9/drive_c/FS9/fs9.exe
//
// It reads block mappings nested by indentation, and plain, single-quoted and
// double-quoted scalars, also folded over several lines; it passes over comments,
// sequences, block scalars ("|", ">") and whatever lies under them. Text that is none of
// this (a tab in the indentation, a line that is no "key: value", a quote left open, an
// unknown escape, a key out of line with its neighbours) is not read at all: Read gives
// nothing, and the caller passes the file over.
class YamlValues {
  public:
    static std::optional<YamlValues> Read(std::string_view text);

    // The scalar under `keys`; none when there is none there, or it is null ("~", "null"
    // or nothing) or a mapping.
    std::optional<std::string> Get(std::initializer_list<std::string_view> keys) const;

  private:
    // Each value under its keys joined by '\n'.
    std::map<std::string, std::string> values_;
};

}  // namespace platform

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
// The text is read by yaml-cpp. Only mappings are entered: sequences, keys that are no
// scalar (a flow sequence as a key) and nulls are passed over with whatever lies under
// them; of a key given twice, the later counts. Text that yaml-cpp refuses (a tab as
// indentation, an unknown escape, a key out of line with its neighbours, ...), whose top is
// no mapping (a lone scalar, a sequence), or that holds more nodes than a record ever does
// is not read at all: Read gives nothing, and the caller passes the file over. An empty
// text, or one of comments only, is read and holds nothing.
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

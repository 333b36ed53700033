#include "platform/posix/start/YamlValues.h"

#include <yaml-cpp/yaml.h>

namespace platform {

namespace {

constexpr char kKeySeparator = '\n';

// More nodes than any launcher's record holds: a text that makes more (anchors repeated
// into each other, which multiply what the walk below visits) is no record.
constexpr long kMostNodes = 1 << 16;

// Puts each scalar of `mapping` into `values` under its keys, those of the mapping it lies
// in (`path`, none at the top) and its own. A later key of the same name replaces an
// earlier one; a key that is no scalar is passed over with what lies under it, as are
// sequences and nulls. False when the nodes are more than `budget` allows.
bool Collect(const YAML::Node& mapping, const std::string* path,
             std::map<std::string, std::string>& values, long& budget) {
    for (const auto& entry : mapping) {
        if (--budget < 0) {
            return false;
        }
        if (!entry.first.IsScalar()) {
            continue;
        }
        const std::string key =
            path ? *path + kKeySeparator + entry.first.Scalar() : entry.first.Scalar();
        values.erase(key);
        if (entry.second.IsScalar()) {
            values[key] = entry.second.Scalar();
        } else if (entry.second.IsMap() && !Collect(entry.second, &key, values, budget)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<YamlValues> YamlValues::Read(std::string_view text) {
    YamlValues read;
    try {
        const YAML::Node document = YAML::Load(std::string(text));
        if (document.IsNull()) {
            return read;
        }
        long budget = kMostNodes;
        if (!document.IsMap() || !Collect(document, nullptr, read.values_, budget)) {
            return std::nullopt;
        }
    } catch (const YAML::Exception&) {
        return std::nullopt;
    }
    return read;
}

std::optional<std::string> YamlValues::Get(std::initializer_list<std::string_view> keys) const {
    std::string path;
    bool first = true;
    for (std::string_view key : keys) {
        if (!first) {
            path += kKeySeparator;
        }
        path += key;
        first = false;
    }
    const auto found = values_.find(path);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace platform

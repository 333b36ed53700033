#include "platform/posix/SimulatorSearch.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/posix/Paths.h"
#include "platform/posix/RegistryFile.h"
#include "platform/posix/WinePath.h"
#include "text/Characters.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool IsSimulatorName(const std::string& name) {
    return name.size() == 7 && text::EndsWithIgnoringAsciiCase(name, "fs9.exe");
}

// The folder a drive link "<prefix>/dosdevices/c:" leads to, named through the prefix
// when the link is relative ("../drive_c" gives "<prefix>/drive_c"); the link's own
// path when it is no link.
std::string DriveFolder(const std::string& drive) {
    std::error_code error;
    const fs::path target = fs::read_symlink(drive, error);
    if (error) {
        return drive;
    }
    if (target.is_absolute()) {
        return WithoutTrailingSlashes(target.lexically_normal().string());
    }
    return WithoutTrailingSlashes(
        (fs::path(drive).parent_path() / target).lexically_normal().string());
}

// `windowsPath` as a folder in the prefix, its drive named as DriveFolder names it.
std::optional<std::string> FolderInPrefix(const std::string& prefix, std::string windowsPath) {
    while (!windowsPath.empty() &&
           (windowsPath.back() == ' ' || windowsPath.back() == '\\' || windowsPath.back() == '/')) {
        windowsPath.pop_back();
    }
    if (text::EndsWithIgnoringAsciiCase(windowsPath, "\\fs9.exe") ||
        text::EndsWithIgnoringAsciiCase(windowsPath, "/fs9.exe")) {
        windowsPath.resize(windowsPath.size() - 8);
    }
    if (windowsPath.size() == 2) {
        windowsPath += '\\';  // "C:" alone is the drive's current folder; its root is meant
    }
    const std::optional<std::string> path = WindowsToUnixPath(prefix, windowsPath);
    if (!path) {
        return std::nullopt;
    }
    // WindowsToUnixPath names the drive by its link, "<prefix>/dosdevices/c:".
    const std::string drive =
        PathIn(prefix, std::string("dosdevices/") + text::FoldAscii(windowsPath[0]) + ":");
    if (path->compare(0, drive.size(), drive) != 0) {
        return path;
    }
    return WithoutTrailingSlashes(DriveFolder(drive) + path->substr(drive.size()));
}

// The folders the registry names, with notes on what it names that is not taken.
void RecordedFolders(const std::string& prefix, SimulatorSearch& search) {
    const std::string registry = PathIn(prefix, "system.reg");
    for (const char* key : kSimulatorKeys) {
        const RegistryValue value = ReadRegistryValue(registry, key, kSimulatorFolderValue);
        if (value.kind == RegistryValue::Kind::Error) {
            search.notes.push_back(value.reason);
            continue;
        }
        if (value.kind == RegistryValue::Kind::Missing || value.text.empty()) {
            continue;
        }
        const std::string recorded = "FS9's setup recorded \"" + value.text + "\" in " + registry;
        const std::optional<std::string> folder = FolderInPrefix(prefix, value.text);
        if (!folder) {
            search.notes.push_back(recorded + ", which is no folder of this prefix");
        } else if (!HoldsSimulator(*folder)) {
            search.notes.push_back(recorded + ", which holds no fs9.exe: " + *folder);
        } else {
            AddOnce(search.folders, *folder);
        }
    }
}

// Every folder from `root` down that holds fs9.exe; symbolic links are not entered.
std::vector<std::string> ScannedFolders(const std::string& root) {
    std::vector<std::string> found;
    std::vector<fs::path> pending{fs::path(root)};
    while (!pending.empty()) {
        const fs::path folder = std::move(pending.back());
        pending.pop_back();
        bool holds = false;
        std::error_code error;
        for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                       error);
             !error && it != fs::directory_iterator(); it.increment(error)) {
            std::error_code ignored;
            const bool named = IsSimulatorName(it->path().filename().string());
            if (it->is_symlink(ignored)) {
                holds = holds || (named && it->is_regular_file(ignored));
            } else if (it->is_directory(ignored)) {
                pending.push_back(it->path());
            } else if (named && it->is_regular_file(ignored)) {
                holds = true;
            }
        }
        if (holds) {
            found.push_back(WithoutTrailingSlashes(folder.string()));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

bool HoldsSimulator(const std::string& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        if (IsSimulatorName(it->path().filename().string()) && it->is_regular_file(ignored)) {
            return true;
        }
    }
    return false;
}

SimulatorSearch FindSimulatorFolders(const std::string& prefix) {
    SimulatorSearch search;
    const std::string root = WithoutTrailingSlashes(prefix);
    RecordedFolders(root, search);
    if (!search.folders.empty()) {
        std::sort(search.folders.begin(), search.folders.end());
        search.fromRegistry = true;
        return search;
    }
    search.folders = ScannedFolders(PathIn(root, "drive_c"));
    return search;
}

}  // namespace platform

#include "platform/posix/Wine32BitPart.h"

#include <filesystem>
#include <vector>

#include "platform/posix/Paths.h"
#include "platform/posix/PeMachine.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Debian's wrapper, by its name in /usr/bin, with the name of its folders in /usr/lib: the
// loaders' (/usr/lib/wine) and the libraries' (/usr/lib/<multiarch triplet>/wine).
struct DebianWine {
    const char* program;
    const char* folder;
};
constexpr DebianWine kDebianWines[] = {
    {"wine", "wine"}, {"wine-stable", "wine"}, {"wine-development", "wine-development"}};
constexpr const char* kMultiarchFolders[] = {"x86_64-linux-gnu", "i386-linux-gnu"};

// `path` after symbolic links; as it is when they cannot be followed.
fs::path RealPath(const std::string& path) {
    std::error_code error;
    fs::path real = fs::canonical(path, error);
    return error ? fs::path(path) : real;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// What the Wine library folders `libraries` tell: Present when a 32-bit ntdll.dll lies in
// i386-windows of one, Absent when none does but a 64-bit one lies in x86_64-windows.
Wine32BitPart FromLibraries(const std::vector<std::string>& libraries) {
    bool has64 = false;
    for (const std::string& folder : libraries) {
        if (ReadPeMachine(folder + "/i386-windows/ntdll.dll") == PeMachine::I386) {
            return Wine32BitPart::Present;
        }
        has64 = has64 || ReadPeMachine(folder + "/x86_64-windows/ntdll.dll") == PeMachine::X86_64;
    }
    return has64 ? Wine32BitPart::Absent : Wine32BitPart::Unknown;
}

// Debian's wrapper `wine` under `root`: the name of its folders in /usr/lib; none when it is
// not, or when no loader of it is there.
const DebianWine* DebianWineOf(const std::string& wine, const std::string& root) {
    const fs::path real = RealPath(wine);
    if (!SamePath(real.parent_path().string(), PathIn(root, "usr/bin"))) {
        return nullptr;
    }
    for (const DebianWine& debian : kDebianWines) {
        if (real.filename() != debian.program) {
            continue;
        }
        const std::string loaders = PathIn(root, std::string("usr/lib/") + debian.folder);
        if (Exists(loaders + "/wine64") || Exists(loaders + "/wine")) {
            return &debian;
        }
    }
    return nullptr;
}

}  // namespace

Wine32BitPart FindWine32BitPart(const std::string& wine, const std::string& root) {
    if (const DebianWine* debian = DebianWineOf(wine, root)) {
        if (Exists(PathIn(root, std::string("usr/lib/") + debian->folder + "/wine"))) {
            return Wine32BitPart::Present;
        }
        std::vector<std::string> libraries;
        for (const char* multiarch : kMultiarchFolders) {
            libraries.push_back(
                PathIn(root, std::string("usr/lib/") + multiarch + "/" + debian->folder));
        }
        return FromLibraries(libraries) == Wine32BitPart::Present ? Wine32BitPart::Present
                                                                  : Wine32BitPart::Absent;
    }
    const fs::path real = RealPath(wine);
    if (real.parent_path().filename() != "bin") {
        return Wine32BitPart::Unknown;
    }
    const std::string folder = real.parent_path().parent_path().string();
    return FromLibraries({folder + "/lib/wine", folder + "/lib32/wine", folder + "/lib64/wine"});
}

bool IsDebianWine(const std::string& wine, const std::string& root) {
    return DebianWineOf(wine, root) != nullptr;
}

}  // namespace platform

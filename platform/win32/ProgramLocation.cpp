#include <windows.h>

#include <filesystem>

#include "platform/FsPath.h"
#include "platform/ProgramLocation.h"
#include "platform/win32/Utf16.h"

namespace platform {

std::string ProgramFilePath() {
    // GetModuleFileNameW cuts a path that does not fit and says so only by filling the
    // whole buffer: the buffer doubles until the path fits with room to spare. Most
    // paths fit the first guess; Windows paths end well below the cap.
    constexpr DWORD kFirstGuess = 128;
    constexpr DWORD kLongestPath = 1u << 20;
    std::wstring path(kFirstGuess, L'\0');
    for (;;) {
        const DWORD size = static_cast<DWORD>(path.size());
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), size);
        if (length == 0) {
            return {};
        }
        if (length < size) {
            path.resize(length);
            return WideToUtf8(path);
        }
        if (size >= kLongestPath) {
            return {};
        }
        path.resize(static_cast<size_t>(size) * 2);
    }
}

std::string StartedPath(const std::string& argv0, const std::string& currentFolder) {
    if (argv0.find_first_of("\\/") == std::string::npos) {
        return {};
    }
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    if (argv0.size() > 2 && isSeparator(argv0[0]) && isSeparator(argv0[1])) {
        // A network path ("\\server\share\..."): absolute, its server kept.
        return "\\\\" + Utf8Path(FsPath(argv0.substr(2)).lexically_normal());
    }
    std::filesystem::path path = FsPath(argv0);
    if (!path.is_absolute()) {
        const std::filesystem::path folder = FsPath(currentFolder);
        if (!folder.is_absolute()) {
            return {};
        }
        // A path from the root ("\x") keeps the folder's drive; one naming another
        // drive ("D:x") replaces it and stays relative.
        path = folder / path;
        if (!path.is_absolute()) {
            return {};
        }
    }
    return Utf8Path(path.lexically_normal());
}

std::vector<std::string> ProgramPaths(const std::string& /*argv0*/) {
    std::string program = ProgramFilePath();
    if (program.empty()) {
        return {};
    }
    return {std::move(program)};
}

}  // namespace platform

#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Paths inside the program are UTF-8 text. These are the only ways between that text and
// the C++ library's paths (std::filesystem, file streams): on Windows a path built from a
// narrow string is read in the ANSI code page, which would make every name outside it
// unreachable.
std::filesystem::path FsPath(const std::string& utf8);
std::string Utf8Path(const std::filesystem::path& path);

}  // namespace platform

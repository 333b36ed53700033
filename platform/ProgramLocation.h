#pragma once

#include <string>
#include <vector>

namespace platform {

// The real, absolute path of the running program file (from /proc/self/exe),
// with "/" as separator and no symbolic links in it; there is no limit on its
// length. Empty when it cannot be read.
std::string ProgramFilePath();

// The absolute path that `argv0`, a program's first argument, names: taken
// against `currentFolder` when relative, without "." parts, repeated "/" or a
// "name/.." pair. Empty when `argv0` holds no "/" (the program was found on
// PATH, so it tells nothing of where the file lies).
std::string StartedPath(const std::string& argv0, const std::string& currentFolder);

// The paths the running program file is known by, to look for its Wine prefix
// along: the path it was started by (StartedPath of `argv0` against the
// current folder, as the shell gives it in PWD when that is the current folder)
// when that names this very program file, then ProgramFilePath(). Unknown and
// repeated paths are left out.
std::vector<std::string> ProgramPaths(const std::string& argv0);

}  // namespace platform

#pragma once

#include <string>
#include <vector>

namespace platform {

// The real, absolute path of the running program file, whatever its length. On Linux
// from /proc/self/exe: "/" as separator, no symbolic links in it. On Windows from
// GetModuleFileNameW: "\" as separator, with its drive ("C:\FS9\Redazo\redazo-cli.exe").
// Empty when it cannot be read.
std::string ProgramFilePath();

// The absolute path that `argv0`, a program's first argument, names: taken against
// `currentFolder` when relative, without "." parts, repeated separators or a "name/.."
// pair. Empty when `argv0` holds no separator (the program was found on PATH, so it tells
// nothing of where the file lies) or when no absolute path follows.
// On Linux the separator is "/". On Windows both "\" and "/" separate, the result is
// written with "\", and a path from the root of the current drive ("\FS9\x.exe") takes
// the drive of `currentFolder`, a network path ("\\server\share\x.exe") keeps its
// server, and a path on another drive without its folder ("D:Redazo\x.exe") gives none.
std::string StartedPath(const std::string& argv0, const std::string& currentFolder);

// The paths the running program file is known by, to look for its Wine prefix along.
// On Linux: the path it was started by (StartedPath of `argv0` against the current
// folder, as the shell gives it in PWD when that is the current folder) when that names
// this very program file, then ProgramFilePath(); unknown and repeated paths are left
// out. On Windows there is no prefix to find and `argv0` plays no part: ProgramFilePath()
// alone, or nothing when it is unknown.
std::vector<std::string> ProgramPaths(const std::string& argv0);

// The path the program file is known by for its folder (ProgramDir): the first of
// ProgramPaths(argv0). On Linux a program started through a symbolic link by the link's
// path (a link in the simulator's folder to an installed program) belongs to the link's
// folder. Empty when no path is known.
std::string ProgramFileAsStarted(const std::string& argv0);

}  // namespace platform

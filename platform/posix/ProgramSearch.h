#pragma once

#include <string>

namespace platform {

// Whether `path` is a regular file with an execute bit: a program that can be run.
bool IsProgram(const std::string& path);

// The first program named `name` in the folders of `searchPath`, a PATH value (folders
// separated by ':', an empty one standing for the current folder), as that folder and the
// name make its path; empty when there is none.
std::string FindProgram(const std::string& name, const std::string& searchPath);

}  // namespace platform

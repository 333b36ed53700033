#pragma once

#include <cstdint>
#include <string>

// Which file a name leads to: the same number for two names of one file, a new one
// for a file that replaced the old one under the same name (the inode on Linux, the
// file index on Windows). 0 when the file cannot be looked at.
uint64_t FileIdentity(const std::string& path);

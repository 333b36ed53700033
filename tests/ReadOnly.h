#pragma once

#include <string>

// A file made read-only as a pilot makes it: on Linux no write bit for anyone (mode
// 0444), on Windows the read-only attribute. Our platform layer refuses to replace
// such a file, also for root, who may write it all the same.
void MakeReadOnly(const std::string& path);
// Undoes MakeReadOnly: mode 0644 on Linux, the attribute taken off on Windows.
void MakeWritable(const std::string& path);
bool IsReadOnly(const std::string& path);

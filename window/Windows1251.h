#pragma once

#include <string>
#include <string_view>

namespace window {

// The UTF-8 text of a Windows-1251 byte string, for joining the window's texts with
// text that comes as UTF-8 (a file's path), which the code page could not hold.
std::string Utf8FromWindows1251(std::string_view bytes);

}  // namespace window

#pragma once

#include <string>
#include <string_view>

namespace text {

// The UTF-16 text of a Windows-1251 byte string, for drawing and showing it.
std::wstring DecodeWindows1251(std::string_view bytes);

}  // namespace text

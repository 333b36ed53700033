#pragma once

#include <QString>

#include <string_view>

namespace text {

// The Unicode text of a Windows-1251 byte string, for drawing and measuring it.
QString DecodeWindows1251(std::string_view bytes);

}  // namespace text

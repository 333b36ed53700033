#pragma once

#include <string>
#include <string_view>

namespace platform {

// Every Win32 call takes UTF-16 (the W functions); the program's own texts are UTF-8.
// Converted at the call. Bytes that are no UTF-8 become U+FFFD; lone surrogates
// likewise.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

}  // namespace platform

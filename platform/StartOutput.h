#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// What a start that failed shows of its command's output: at most its last 20 lines and
// its last 2,000 bytes.
constexpr size_t kStartOutputLines = 20;
constexpr size_t kStartOutputBytes = 2000;

// The last bytes a command wrote, as a box and a terminal may show them: cut to the last
// kStartOutputLines lines of its last kStartOutputBytes bytes (a character cut at the
// front is left out), without the line break at its end. UTF-8 stays as it is; every other
// byte (Windows-1251 or another code page) and every control character but the line break
// and the tab is written as "\xNN", so that nothing can steer a terminal and nothing is
// lost; a carriage return before a line break is left out.
std::string ShownStartOutput(std::string_view bytes);

}  // namespace platform

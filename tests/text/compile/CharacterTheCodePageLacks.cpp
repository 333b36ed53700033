// Must not compile: "ÿ" has no byte in Windows-1251.
#include "text/Windows1251.h"

constexpr std::string_view kText = text::Windows1251<"Привет, ÿ">;

int main() {
    return static_cast<int>(kText.size());
}

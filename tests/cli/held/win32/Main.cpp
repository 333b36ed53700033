#include <windows.h>

#include <string>
#include <vector>

#include "cli/held/HeldCli.h"
#include "platform/win32/Utf16.h"

void TellTest(std::string_view line) {
    const std::string text = std::string(line) + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
              &written, nullptr);
}

bool AwaitTest() {
    char byte = 0;
    DWORD got = 0;
    return ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &got, nullptr) && got == 1;
}

// The arguments come in UTF-16, as redazo-cli takes them.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(platform::WideToUtf8(argv[i]));
    }
    return RunHeld(arguments, argc > 0 ? platform::WideToUtf8(argv[0]) : "");
}

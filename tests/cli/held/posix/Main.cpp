#include <unistd.h>

#include <string>
#include <vector>

#include "cli/held/HeldCli.h"

void TellTest(std::string_view line) {
    const std::string text = std::string(line) + "\n";
    (void)!write(STDOUT_FILENO, text.data(), text.size());
}

bool AwaitTest() {
    char byte = 0;
    return read(STDIN_FILENO, &byte, 1) == 1;
}

int main(int argc, char** argv) {
    return RunHeld(std::vector<std::string>(argv + 1, argv + argc), argc > 0 ? argv[0] : "");
}

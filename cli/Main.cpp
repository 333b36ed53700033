#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    cli::Output output{std::cout, std::cerr, isatty(STDOUT_FILENO) == 1};
    const int status = cli::Run(arguments, output);
    std::cout.flush();
    return status;
}

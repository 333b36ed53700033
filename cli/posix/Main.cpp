#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/ExitCode.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    cli::Output output{std::cout, std::cerr, isatty(STDOUT_FILENO) == 1};
    const int status = cli::Run(arguments, output, switcher::Invocation{argc > 0 ? argv[0] : ""});
    std::cout.flush();
    if (!std::cout) {
        // A full disk or a closed pipe behind standard output: the results are lost.
        const int error = errno;
        std::cerr << "redazo-cli: cannot write the output: " << std::strerror(error) << '\n';
        return status == cli::kDone ? cli::kFailed : status;
    }
    return status;
}

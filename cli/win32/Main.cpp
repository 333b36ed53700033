#include <windows.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/win32/StandardStream.h"
#include "platform/win32/SystemLibrariesOnly.h"
#include "platform/win32/Utf16.h"

// The arguments come as the system has them, in UTF-16; inside they are UTF-8.
int wmain(int argc, wchar_t** argv) {
    platform::LoadLibrariesFromSystemOnly();
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(platform::WideToUtf8(argv[i]));
    }
    const std::string argv0 = argc > 0 ? platform::WideToUtf8(argv[0]) : "";

    cli::StandardStream out(STD_OUTPUT_HANDLE, std::cout);
    cli::StandardStream err(STD_ERROR_HANDLE, std::cerr);
    // Errors come after the results written before them, as on a terminal.
    err.Stream().tie(&out.Stream());
    cli::Output output{out.Stream(), err.Stream(), out.EnableColors()};
    const int status = cli::Run(arguments, output, switcher::Invocation{argv0});
    errno = 0;
    out.Stream().flush();
    if (!out.Stream()) {
        // A full disk or a closed pipe behind standard output: the results are lost.
        const int error = errno != 0 ? errno : EIO;
        err.Stream() << "redazo-cli: cannot write the output: " << std::strerror(error) << '\n';
        err.Stream().flush();
        return status == cli::kDone ? cli::kFailed : status;
    }
    err.Stream().flush();
    return status;
}

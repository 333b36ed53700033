#include "cli/held/HeldCli.h"

#include <cstring>
#include <iostream>

#include "cli/Commands.h"
#include "platform/TestHook.h"

namespace {

bool paused = false;

int Hook(const char* point, const std::string&) {
    if (std::strcmp(point, "replace.before-rename") == 0 && !paused) {
        paused = true;
        TellTest("paused");
        AwaitTest();
    } else if (std::strcmp(point, "simulator.started") == 0) {
        TellTest("started");
        AwaitTest();
    }
    return 0;
}

}  // namespace

int RunHeld(const std::vector<std::string>& arguments, const std::string& argv0) {
    platform::SetTestHook(Hook);
    cli::Output output{std::cerr, std::cerr, false};
    const int status = cli::Run(arguments, output, switcher::Invocation{argv0});
    std::cerr.flush();
    TellTest("done " + std::to_string(status));
    while (AwaitTest()) {
    }
    return status;
}

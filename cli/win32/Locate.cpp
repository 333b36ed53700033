#include "cli/Commands.h"
#include "cli/ExitCode.h"

namespace cli {

int Locate(const Arguments& /*arguments*/, Output& output) {
    output.Error(
        "command locate is not there on Windows: it looks for the simulator in Wine "
        "prefixes; Redazo's setup program finds it here");
    return kUsage;
}

}  // namespace cli

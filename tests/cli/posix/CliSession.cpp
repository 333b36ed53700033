#include "cli/CliSession.h"

#include <cstdlib>

#include "platform/posix/ProgramSearch.h"

// On Linux the installation's prefix holds all the program reads: no part of its own.
struct CliSession::SystemPart {};

CliSession::CliSession() = default;
CliSession::~CliSession() = default;

std::vector<std::string> CliSession::Arguments(const SampleTree& tree) const {
    return {"--prefix", tree.Prefix(), "--program-dir", tree.ProgramDir()};
}

void CliSession::Prepare() {}

std::string CliSession::StartLines(const SampleTree& tree) {
    // The sample prefix has no system.reg, and its fs9.exe is no program: neither tells its
    // kind.
    const std::string architecture = "prefix-arch: unknown\nsimulator-arch: unknown\n";
    const char* path = std::getenv("PATH");
    const std::string wine = platform::FindProgram("wine", path ? path : "");
    if (wine.empty()) {
        return architecture + "start: wine " + tree.Simulator() +
               "\nstart-from: PATH\nstart-problem: wine: not found on PATH\n";
    }
    return architecture + "start: " + wine + " " + tree.Simulator() + "\nstart-from: PATH\n";
}

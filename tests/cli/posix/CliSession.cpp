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
    const char* path = std::getenv("PATH");
    const std::string wine = platform::FindProgram("wine", path ? path : "");
    if (wine.empty()) {
        return "start: wine " + tree.Simulator() +
               "\nstart-from: PATH\nstart-problem: wine: not found on PATH\n";
    }
    return "start: " + wine + " " + tree.Simulator() + "\nstart-from: PATH\n";
}

#include "cli/CliSession.h"

// On Linux the installation's prefix holds all the program reads: no part of its own.
struct CliSession::SystemPart {};

CliSession::CliSession() = default;
CliSession::~CliSession() = default;

std::vector<std::string> CliSession::Arguments(const SampleTree& tree) const {
    return {"--prefix", tree.Prefix(), "--program-dir", tree.ProgramDir()};
}

void CliSession::Prepare() {}

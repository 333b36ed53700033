#pragma once

#include <string>
#include <vector>

#include "switcher/SampleTree.h"

// redazo-cli on a sample installation on Linux: --prefix names its Wine prefix,
// whose registry file user.reg the program reads, and --program-dir the
// program's folder. Nothing to prepare.
class CliSession {
  public:
    std::vector<std::string> Arguments(const SampleTree& tree) const {
        return {"--prefix", tree.Prefix(), "--program-dir", tree.ProgramDir()};
    }
    void Prepare() {}
};

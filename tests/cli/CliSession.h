#pragma once

#include <memory>
#include <string>
#include <vector>

#include "switcher/SampleTree.h"

// redazo-cli on a sample installation: the arguments that name the installation, and
// what each run needs beforehand.
//
// On Linux --prefix names its Wine prefix, whose registry file user.reg the program
// reads, and --program-dir the program's folder; nothing to prepare. On Windows
// --program-dir names the program's folder, and the registry names the settings folder.
// The sample installation's registry is a scratch key that stands in for the user's key
// in the test process only, while a redazo-cli started from it reads the user's real key.
// So Prepare() copies the scratch value "AppData" into the real key before each run, and
// the real value comes back when the object goes. The tests that start programs run one
// at a time (they hold the lock fs9_process), so no two installations meet in the real
// key.
class CliSession {
  public:
    // Made before the installation, whose scratch key then stands in for the user's.
    CliSession();
    ~CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    // The arguments that name the installation.
    std::vector<std::string> Arguments(const SampleTree& tree) const;

    // Readies the installation for the next run.
    void Prepare();

    // The lines `where` ends with on the installation, started by RunCli: how it would start
    // the simulator. On Linux the prefix's and the simulator's kinds (both unknown), then,
    // with no WINE and an empty home folder, the `wine` on PATH; on Windows the shell.
    static std::string StartLines(const SampleTree& tree);

  private:
    struct SystemPart;
    std::unique_ptr<SystemPart> system_;
};

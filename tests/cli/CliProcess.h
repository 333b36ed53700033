#pragma once

#include <string>
#include <vector>

// What one run of redazo-cli did.
struct CliResult {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs `program` as a process, as a pilot's script would: standard output and
// error into files, no terminal, standard input empty, in `workingFolder` when
// given, else ours; `program` is also its first argument. The environment is
// ours without WINEPREFIX, PAGER and NO_COLOR, with HOME in an empty folder,
// and then `environment` ("NAME=value" entries, later ones winning) on top.
CliResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment, const std::string& workingFolder);

// RunProgram of redazo-cli unless another program is given.
inline CliResult RunCli(const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environment = {},
                        const std::string& program = REDAZO_CLI_PATH,
                        const std::string& workingFolder = {}) {
    return RunProgram(program, arguments, environment, workingFolder);
}

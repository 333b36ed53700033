#pragma once

#include <memory>
#include <string>
#include <string_view>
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
// ours without WINEPREFIX, PAGER and NO_COLOR (and WINE on Linux), with HOME in an empty folder,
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

// A program started as RunProgram starts it, but with pipes for its standard input,
// output and error, for a test to talk to while it runs.
class RunningProgram {
  public:
    enum class Stream { Out, Err };

    RunningProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment);
    // Closes its input and waits for its end.
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The next line it writes on `stream`, without the line break; at the stream's end,
    // what came before it (empty when nothing did).
    std::string ReadLine(Stream stream);
    // Everything it writes on `stream` from here to the stream's end.
    std::string ReadRest(Stream stream);
    // Writes `bytes` to its standard input.
    void Write(std::string_view bytes);
    void CloseInput();
    // Waits for its end: its exit status, -1 when it did not exit normally.
    int Wait();

  private:
    struct SystemPart;
    std::unique_ptr<SystemPart> system_;
};

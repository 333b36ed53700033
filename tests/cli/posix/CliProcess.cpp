#include "cli/CliProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include "TempDir.h"

extern char** environ;

namespace {

// Our environment without WINEPREFIX, WINE, PAGER and NO_COLOR, HOME in `home`, and
// `environment` on top.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& environment,
                                          const std::string& home) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (name != "WINEPREFIX" && name != "WINE" && name != "PAGER" && name != "NO_COLOR" &&
            name != "HOME") {
            env.push_back(text);
        }
    }
    env.push_back("HOME=" + home);
    for (const std::string& entry : environment) {
        const std::string name = entry.substr(0, entry.find('=') + 1);
        std::erase_if(env, [&](const std::string& e) { return e.rfind(name, 0) == 0; });
        env.push_back(entry);
    }
    return env;
}

}  // namespace

CliResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment,
                     const std::string& workingFolder) {
    TempDir scratch;
    std::vector<std::string> env = ChildEnvironment(environment, scratch / "home");

    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> argPointers, envPointers;
    for (std::string& a : argv) {
        argPointers.push_back(a.data());
    }
    argPointers.push_back(nullptr);
    for (std::string& e : env) {
        envPointers.push_back(e.data());
    }
    envPointers.push_back(nullptr);

    const std::string outPath = scratch / "out";
    const std::string errPath = scratch / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!workingFolder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    }
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argPointers.data(),
                                    envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot run " + program + ": " + std::strerror(spawned));
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    CliResult result;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadBytes(outPath);
    result.err = ReadBytes(errPath);
    return result;
}

struct RunningProgram::SystemPart {
    TempDir scratch;
    pid_t pid = -1;
    int input = -1;
    int out = -1;
    int err = -1;
    int status = -1;
    bool ended = false;

    int Of(Stream stream) const { return stream == Stream::Out ? out : err; }
};

RunningProgram::RunningProgram(const std::string& program,
                               const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment)
    : system_(std::make_unique<SystemPart>()) {
    // A write to a program that has ended fails instead of ending the test.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> env = ChildEnvironment(environment, system_->scratch / "home");
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> argPointers, envPointers;
    for (std::string& a : argv) {
        argPointers.push_back(a.data());
    }
    argPointers.push_back(nullptr);
    for (std::string& e : env) {
        envPointers.push_back(e.data());
    }
    envPointers.push_back(nullptr);

    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("cannot make pipes: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    const int spawned = posix_spawn(&system_->pid, program.c_str(), &actions, nullptr,
                                    argPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    close(err[1]);
    system_->input = in[1];
    system_->out = out[0];
    system_->err = err[0];
    if (spawned != 0) {
        throw std::runtime_error("cannot run " + program + ": " + std::strerror(spawned));
    }
}

RunningProgram::~RunningProgram() {
    CloseInput();
    Wait();
    close(system_->out);
    close(system_->err);
}

std::string RunningProgram::ReadLine(Stream stream) {
    std::string line;
    char c = 0;
    while (read(system_->Of(stream), &c, 1) == 1 && c != '\n') {
        line += c;
    }
    return line;
}

std::string RunningProgram::ReadRest(Stream stream) {
    std::string rest;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(system_->Of(stream), buffer, sizeof buffer)) > 0) {
        rest.append(buffer, static_cast<size_t>(got));
    }
    return rest;
}

void RunningProgram::Write(std::string_view bytes) {
    (void)!write(system_->input, bytes.data(), bytes.size());
}

void RunningProgram::CloseInput() {
    if (system_->input >= 0) {
        close(system_->input);
        system_->input = -1;
    }
}

int RunningProgram::Wait() {
    if (!system_->ended && system_->pid > 0) {
        int status = 0;
        while (waitpid(system_->pid, &status, 0) < 0 && errno == EINTR) {
        }
        system_->status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        system_->ended = true;
    }
    return system_->status;
}

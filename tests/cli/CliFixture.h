#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/CliProcess.h"
#include "cli/CliSession.h"
#include "platform/AppData.h"
#include "platform/FsPath.h"
#include "platform/PathParts.h"
#include "switcher/Fixtures.h"
#include "switcher/SampleTree.h"

// A pilot's installation for redazo-cli: the settings file and control sets 1
// and 2 of the switching fixtures, a picture for set 2, the simulator's splash
// picture and program. No backup yet.
struct CliFixture {
    static inline const std::string kSet1 = "[KEYBOARD_MAIN]\r\nA=NONE\r\n";

    CliFixture() {
        WriteBytes(tree.Settings(), fixtures::kSettings);
        WriteBytes(tree.Set(1), kSet1);
        WriteBytes(tree.Set(2), fixtures::kSet2);
        WriteBytes(tree.Picture(2), "BM two");
        WriteBytes(tree.Splash(), "BM splash");
        WriteBytes(tree.Simulator(), "MZ");
    }

    // redazo-cli on this installation (its prefix, on Linux, and its program
    // folder), then `command`.
    CliResult Run(const std::vector<std::string>& command,
                  const std::vector<std::string>& environment = {}) {
        session.Prepare();
        std::vector<std::string> arguments = session.Arguments(tree);
        arguments.insert(arguments.end(), command.begin(), command.end());
        return RunCli(arguments, environment);
    }

    // `text` with {settings}, {backup}, {prefix}, {program}, ... put in, and
    // every "/" of it this system's path separator. {prefix-lines} are the
    // lines `where` names the prefix with (none on Windows); {registry} is where
    // the value AppData is read; {right-prefix?} is the question after a
    // missing value, which only a Wine prefix raises; {start-lines} are the lines `where`
    // ends with, how the simulator would be started.
    std::string Expand(std::string text) const {
        for (char& c : text) {
            c = c == '/' ? platform::kPathSeparator : c;
        }
        const std::pair<const char*, std::string> names[] = {
            {"{prefix-lines}",
             tree.Prefix().empty() ? "" : "prefix: {prefix}\nprefix-from: --prefix\n"},
            {"{start-lines}", CliSession::StartLines(tree)},
            {"{right-prefix?}", tree.Prefix().empty() ? "" : " (is this the right Wine prefix?)"},
            {"{registry}", platform::AppDataSource(tree.Prefix())},
            {"{settings-dir}", tree.SettingsDir()},
            {"{settings}", tree.Settings()},
            {"{backup}", tree.Backup()},
            {"{prefix}", tree.Prefix()},
            {"{program}", tree.ProgramDir()},
            {"{simulator-dir}", tree.SimulatorDir()},
            {"{simulator}", tree.Simulator()},
            {"{splash}", tree.Splash()},
            {"{original}", tree.OriginalSplash()},
        };
        for (const auto& [name, value] : names) {
            for (size_t at = text.find(name); at != std::string::npos;
                 at = text.find(name, at + value.size())) {
                text.replace(at, std::string(name).size(), value);
            }
        }
        return text;
    }

    // Every regular file under the installation's folder with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.dir.path())) {
            if (entry.is_regular_file() && !entry.is_symlink()) {
                const std::string path = platform::Utf8Path(entry.path());
                files[path] = ReadBytes(path);
            }
        }
        return files;
    }

    CliSession session;  // before the tree: on Windows it reads the user's own registry first
    SampleTree tree;
};

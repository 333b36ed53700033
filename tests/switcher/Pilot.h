#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/FsPath.h"
#include "switcher/Fixtures.h"
#include "switcher/RecordingPrompter.h"
#include "switcher/SampleTree.h"
#include "switcher/Switcher.h"

// A pilot's installation: fs9.cfg, sets 1 and 2, and the core, its folders found.
struct Pilot {
    static inline const std::string kSet1 = "[KEYBOARD_MAIN]\r\nA=NONE\r\n";

    Pilot() {
        WriteBytes(tree.Settings(), fixtures::kSettings);
        WriteBytes(tree.Set(1), kSet1);
        WriteBytes(tree.Set(2), fixtures::kSet2);
        prompter.Note(core.FormCreate());
    }

    // Every file of the installation with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.dir.path())) {
            if (entry.is_regular_file() && !entry.is_symlink()) {
                files[platform::Utf8Path(entry.path())] =
                    ReadBytes(platform::Utf8Path(entry.path()));
            }
        }
        return files;
    }

    // The name Files() lists file `name` by (the settings folder is reached through a link
    // on Linux, which Files() does not follow).
    std::string Listed(const std::string& name) const {
        for (const auto& [path, bytes] : Files()) {
            if (IsFileNamed(path, name)) {
                return path;
            }
        }
        return name;
    }

    SampleTree tree;
    RecordingPrompter prompter;
    switcher::Switcher core{prompter, tree.Environment()};
};

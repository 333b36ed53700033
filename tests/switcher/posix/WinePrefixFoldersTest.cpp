#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "switcher/Folders.h"
#include "switcher/Messages.h"
#include "switcher/RecordingPrompter.h"
#include "switcher/SampleTree.h"
#include "switcher/Switcher.h"

// The folders of a Linux installation: "/" paths, a Wine prefix's drive links.

namespace fs = std::filesystem;
using switcher::Folders;

TEST(Folders, FollowFromTheProgramFile) {
    struct Case {
        std::string programFile;
        std::string programDir;
        std::string simulatorDir;
    };
    const Case cases[] = {
        {"/home/pilot/.wine/drive_c/FS9/Redazo/redazo", "/home/pilot/.wine/drive_c/FS9/Redazo",
         "/home/pilot/.wine/drive_c/FS9"},
        {"/Sim/Tools/x", "/Sim/Tools", "/Sim"},
        {"/x", "", ""},  // at the root: the files are looked for at the root
        // A colon or a backslash is part of a Linux name, not a drive or a separator.
        {"/mnt/c:/FS9\\Redazo/redazo", "/mnt/c:/FS9\\Redazo", "/mnt/c:"},
        {"/opt/Flight Sim 9/Redazo 1.1/redazo", "/opt/Flight Sim 9/Redazo 1.1",
         "/opt/Flight Sim 9"},
        {"/home/\xd0\xbf\xd0\xb8\xd0\xbb\xd0\xbe\xd1\x82/FS9/\xd0\xa0/r",
         "/home/\xd0\xbf\xd0\xb8\xd0\xbb\xd0\xbe\xd1\x82/FS9/\xd0\xa0",
         "/home/\xd0\xbf\xd0\xb8\xd0\xbb\xd0\xbe\xd1\x82/FS9"},
    };
    for (const Case& c : cases) {
        Folders folders;
        switcher::DeriveProgramFolders(c.programFile, folders);
        EXPECT_EQ(folders.ProgramDir, c.programDir) << c.programFile;
        EXPECT_EQ(folders.SimulatorDir, c.simulatorDir) << c.programFile;
    }
}

TEST(FormCreate, FindsTheSettingsFolderThroughTheRegistryAndTheDriveLink) {
    SampleTree tree;
    RecordingPrompter prompter;
    switcher::Switcher core(prompter, tree.Environment());

    prompter.Note(core.FormCreate());

    EXPECT_TRUE(prompter.events.empty());
    EXPECT_EQ(core.folders().ProgramDir, tree.ProgramDir());
    EXPECT_EQ(core.folders().SimulatorDir, tree.SimulatorDir());
    EXPECT_TRUE(fs::equivalent(core.folders().SettingsDir, tree.SettingsDir()))
        << core.folders().SettingsDir;
}

TEST(FormCreate, MatchesFolderNamesIgnoringCaseAsWineDoes) {
    SampleTree tree;
    fs::rename(tree.dir / "drive_c/users/pilot/AppData/Roaming/Microsoft",
               tree.dir / "drive_c/users/pilot/AppData/Roaming/MICROSOFT");
    tree.SetAppDataText("c:\\Users\\Pilot\\appdata\\roaming");
    RecordingPrompter prompter;
    switcher::Switcher core(prompter, tree.Environment());

    prompter.Note(core.FormCreate());

    EXPECT_TRUE(fs::equivalent(core.folders().SettingsDir,
                               tree.dir / "drive_c/users/pilot/AppData/Roaming/MICROSOFT/FS9"))
        << core.folders().SettingsDir;
}

TEST(Startup, WithoutTheDriveLinkTheSettingsAreNotFound) {
    SampleTree tree;
    WriteBytes(tree.Simulator(), "MZ");
    WriteBytes(tree.Settings(), "[IO]\r\n");
    for (int set : {1, 2, 3}) {
        WriteBytes(tree.Set(set), "");
    }
    fs::remove(tree.dir / "dosdevices/c:");
    RecordingPrompter prompter;
    switcher::Switcher core(prompter, tree.Environment());

    prompter.Note(core.FormCreate());
    prompter.Note(core.FormShow());

    EXPECT_EQ(prompter.events,
              (std::vector<std::string>{Box(switcher::SettingsMissingMessage()), "end"}));
}

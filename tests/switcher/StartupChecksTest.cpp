#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RecordingWindow.h"
#include "SampleTree.h"
#include "switcher/Folders.h"
#include "switcher/Messages.h"
#include "switcher/Switcher.h"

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
    RecordingWindow window;
    switcher::Switcher core(window, tree.Environment());

    core.FormCreate();

    EXPECT_TRUE(window.events.empty());
    EXPECT_EQ(core.folders().ProgramDir, tree.ProgramDir());
    EXPECT_EQ(core.folders().SimulatorDir, tree.SimulatorDir());
    EXPECT_TRUE(fs::equivalent(core.folders().SettingsDir, tree.SettingsDir()))
        << core.folders().SettingsDir;
}

TEST(FormCreate, MatchesFolderNamesIgnoringCaseAsWineDoes) {
    SampleTree tree;
    fs::rename(tree.dir / "drive_c/users/pilot/AppData/Roaming/Microsoft",
               tree.dir / "drive_c/users/pilot/AppData/Roaming/MICROSOFT");
    tree.SetAppData("\"c:\\\\Users\\\\Pilot\\\\appdata\\\\roaming\"");
    RecordingWindow window;
    switcher::Switcher core(window, tree.Environment());

    core.FormCreate();

    EXPECT_TRUE(fs::equivalent(core.folders().SettingsDir,
                               tree.dir / "drive_c/users/pilot/AppData/Roaming/MICROSOFT/FS9"))
        << core.folders().SettingsDir;
}

// One start of the program: which of the five files exist and how the
// registry holds "AppData", and what the user then sees.
TEST(Startup, ChecksTheFilesInOrderWithTheirMessages) {
    enum AppData { Text, Missing, Number, NoDriveLink };
    struct Case {
        const char* what;
        bool exe, cfg, set1, set2, set3;
        AppData appData;
        std::vector<std::string> events;
    };
    using namespace switcher;
    const std::string w3 = Box(SimulatorMissingMessage()), e2 = Box(SettingsMissingMessage()),
                      e1 = Box(RegistryErrorMessage()), e5 = Box(PrimarySetMissingMessage()),
                      e6 = Box(SecondarySetMissingMessage());
    const Case cases[] = {
        {"all present", true, true, true, true, true, Text, {}},
        {"no simulator", false, true, true, true, true, Text, {w3}},
        {"no settings", true, false, true, true, true, Text, {e2, "end"}},
        {"no simulator, no settings", false, false, true, true, true, Text, {w3, e2, "end"}},
        {"no settings, no set 1", true, false, false, true, true, Text, {e2, "end"}},
        {"no set 1", true, true, false, true, true, Text, {e5, "end"}},
        {"no set 2", true, true, true, false, true, Text, {e6, "end"}},
        {"no set 3", true, true, true, true, false, Text, {"row off", "another text ''"}},
        {"AppData missing", true, true, true, true, true, Missing, {e2, "end"}},
        {"AppData a number", false, true, true, true, true, Number, {e1, "end", w3, e2, "end"}},
        {"no drive link", true, true, true, true, true, NoDriveLink, {e2, "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SampleTree tree;
        if (c.exe)
            WriteBytes(tree.Simulator(), "MZ");
        if (c.cfg)
            WriteBytes(tree.Settings(), "[IO]\r\n");
        if (c.set1)
            WriteBytes(tree.Set(1), "");
        if (c.set2)
            WriteBytes(tree.Set(2), "");
        if (c.set3)
            WriteBytes(tree.Set(3), "");
        if (c.appData == Missing)
            tree.SetAppData("");
        if (c.appData == Number)
            tree.SetAppData("dword:0000001a");
        if (c.appData == NoDriveLink)
            fs::remove(tree.dir / "dosdevices/c:");
        RecordingWindow window;
        switcher::Switcher core(window, tree.Environment());

        core.FormCreate();
        core.FormShow();

        EXPECT_EQ(window.events, c.events);
    }
}

TEST(Startup, AFolderNamedLikeAFilePassesItsTest) {
    SampleTree tree;
    fs::create_directories(tree.Simulator());
    WriteBytes(tree.Settings(), "");
    fs::create_directories(tree.Set(1));
    WriteBytes(tree.Set(2), "");
    WriteBytes(tree.ProgramDir() + "/3.CFG", "");  // names match ignoring case
    RecordingWindow window;
    switcher::Switcher core(window, tree.Environment());

    core.FormCreate();
    core.FormShow();

    EXPECT_TRUE(window.events.empty());
}

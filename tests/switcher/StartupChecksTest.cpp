#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FsPath.h"
#include "switcher/Folders.h"
#include "switcher/Messages.h"
#include "switcher/RecordingPrompter.h"
#include "switcher/SampleTree.h"
#include "switcher/Switcher.h"

namespace fs = std::filesystem;

// One start of the program: which of the five files exist and how the
// registry holds "AppData", and what the user then sees.
TEST(Startup, ChecksTheFilesInOrderWithTheirMessages) {
    enum AppData { Text, Missing, Number };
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
        {"no set 3", true, true, true, true, false, Text, {"no further sets"}},
        {"AppData missing", true, true, true, true, true, Missing, {e2, "end"}},
        {"AppData a number", false, true, true, true, true, Number, {e1, "end", w3, e2, "end"}},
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
            tree.RemoveAppData();
        if (c.appData == Number)
            tree.SetAppDataNumber(0x1a);
        RecordingPrompter prompter;
        switcher::Switcher core(prompter, tree.Environment());

        prompter.Note(core.FormCreate());
        prompter.Note(core.FormShow());

        EXPECT_EQ(prompter.events, c.events);
    }
}

TEST(Startup, AFolderNamedLikeAFilePassesItsTest) {
    SampleTree tree;
    fs::create_directories(platform::FsPath(tree.Simulator()));
    WriteBytes(tree.Settings(), "");
    fs::create_directories(platform::FsPath(tree.Set(1)));
    WriteBytes(tree.Set(2), "");
    WriteBytes(switcher::InFolder(tree.ProgramDir(), "3.CFG"), "");  // names match ignoring case
    RecordingPrompter prompter;
    switcher::Switcher core(prompter, tree.Environment());

    prompter.Note(core.FormCreate());
    prompter.Note(core.FormShow());

    EXPECT_TRUE(prompter.events.empty());
}

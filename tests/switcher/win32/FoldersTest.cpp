#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "platform/TestHook.h"
#include "switcher/Folders.h"
#include "switcher/Messages.h"
#include "switcher/RecordingPrompter.h"
#include "switcher/SampleTree.h"
#include "switcher/Switcher.h"

// The folders of a Windows installation follow from the program file as the program
// always took them: ProgramDir cut after the last separator or the drive's colon,
// SimulatorDir cut at the last separator. "/" separates as "\" does, as it does for
// Windows itself; the folders then join files with "\".
TEST(Folders, FollowFromTheProgramFileAsWindowsWritesIt) {
    struct Case {
        std::string programFile;
        std::string programDir;
        std::string simulatorDir;
        std::string simulator;  // where fs9.exe is looked for
    };
    const Case cases[] = {
        {"C:\\Sim\\Tools\\x.exe", "C:\\Sim\\Tools", "C:\\Sim", "C:\\Sim\\fs9.exe"},
        {"C:\\Program Files (x86)\\Microsoft Games\\Flight Simulator 9\\Redazo\\redazo.exe",
         "C:\\Program Files (x86)\\Microsoft Games\\Flight Simulator 9\\Redazo",
         "C:\\Program Files (x86)\\Microsoft Games\\Flight Simulator 9",
         "C:\\Program Files (x86)\\Microsoft Games\\Flight Simulator 9\\fs9.exe"},
        // Two levels deep, one level deep, at the root of a drive: the simulator is then
        // looked for at the root of the drive, or of the current drive.
        {"C:\\FS9\\Redazo\\redazo.exe", "C:\\FS9\\Redazo", "C:\\FS9", "C:\\FS9\\fs9.exe"},
        {"C:\\Redazo\\redazo.exe", "C:\\Redazo", "C:", "C:\\fs9.exe"},
        {"C:\\x.exe", "C:", "", "\\fs9.exe"},
        {"C:\\FS9/Redazo/redazo.exe", "C:\\FS9/Redazo", "C:\\FS9", "C:\\FS9\\fs9.exe"},
        {"C:x.exe", "C:", "", "\\fs9.exe"},
        {"x.exe", "", "", "\\fs9.exe"},
        {"\\\\server\\fs\\FS9\\Redazo\\r.exe", "\\\\server\\fs\\FS9\\Redazo", "\\\\server\\fs\\FS9",
         "\\\\server\\fs\\FS9\\fs9.exe"},
        {"D:\\\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B\\FS9\\\xD0\xA0\\r.exe",
         "D:\\\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B\\FS9\\\xD0\xA0",
         "D:\\\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B\\FS9",
         "D:\\\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B\\FS9\\fs9.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.programFile);
        switcher::Folders folders;
        switcher::DeriveProgramFolders(c.programFile, folders);
        EXPECT_EQ(folders.ProgramDir, c.programDir);
        EXPECT_EQ(folders.SimulatorDir, c.simulatorDir);
        EXPECT_EQ(switcher::InFolder(folders.SimulatorDir, "fs9.exe"), c.simulator);
    }
}

namespace {

int RefuseTheRegistryRead(const char* point, const std::string&) {
    return std::string(point) == "registry.query" ? EACCES : 0;
}

}  // namespace

// SettingsDir from the value "AppData" of the registry, through every outcome of the
// reading.
TEST(FormCreate, TakesTheSettingsFolderFromTheRegistry) {
    const std::string e1 = Box(switcher::RegistryErrorMessage());
    struct Case {
        const char* what;
        std::function<void(SampleTree&)> arrange;
        platform::TestHook hook;
        std::function<std::string(const SampleTree&)> settingsDir;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"a folder",
         [](SampleTree&) {},
         nullptr,
         [](const SampleTree& t) { return t.SettingsDir(); },
         {}},
        {"no value: at the root of the current drive",
         [](SampleTree& t) { t.RemoveAppData(); },
         nullptr,
         [](const SampleTree&) { return std::string("\\Microsoft\\FS9"); },
         {}},
        {"an empty text",
         [](SampleTree& t) { t.SetAppDataText(""); },
         nullptr,
         [](const SampleTree&) { return std::string("\\Microsoft\\FS9"); },
         {}},
        {"an expandable string, kept unexpanded",
         [](SampleTree& t) { t.SetAppDataExpandableText("%USERPROFILE%\\AppData\\Roaming"); },
         nullptr,
         [](const SampleTree&) {
             return std::string("%USERPROFILE%\\AppData\\Roaming\\Microsoft\\FS9");
         },
         {}},
        {"a number: error 0x001",
         [](SampleTree& t) { t.SetAppDataNumber(1); },
         nullptr,
         [](const SampleTree&) { return std::string(); },
         {e1, "end"}},
        {"a text that cannot be read: error 0x001",
         [](SampleTree&) {},
         RefuseTheRegistryRead,
         [](const SampleTree&) { return std::string(); },
         {e1, "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SampleTree tree;
        c.arrange(tree);
        RecordingPrompter prompter;
        switcher::Switcher core(prompter, tree.Environment());

        platform::SetTestHook(c.hook);
        prompter.Note(core.FormCreate());
        platform::SetTestHook(nullptr);

        EXPECT_EQ(core.folders().ProgramDir, tree.ProgramDir());
        EXPECT_EQ(core.folders().SimulatorDir, tree.SimulatorDir());
        EXPECT_EQ(core.folders().SettingsDir, c.settingsDir(tree));
        EXPECT_EQ(prompter.events, c.events);
    }
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "posix/LaidOutWine.h"
#include "posix/PeHeader.h"
#include "posix/ScopedVariable.h"
#include "switcher/Messages.h"
#include "window/CountingBeeper.h"
#include "window/FormFixture.h"

// After the start-up checks, the form warns (0x016) when the Wine that would start FS9 has no
// 32-bit part, and then works as usual; when the checks end the program, nothing more is
// said. The start itself is still tried at the click.
TEST(FormStartWarning, FollowsTheStartupChecksAndTheWindowGoesOn) {
    TempDir dir;
    const std::string runner = LaidOutRunner(dir / "only64", false);
    const ScopedVariable wine("WINE", runner);
    const std::string warning = Box(switcher::NoWine32BitPartMessage({}, ""));
    struct Case {
        const char* what;
        Files files;
        std::vector<std::string> log;
        bool ends;
    };
    const Case cases[] = {
        {"everything there", {}, {warning}, false},
        {"no 3.cfg: the row is off first",
         {.set3 = false},
         {"off b_less", "off b_another", "off b_more", warning},
         false},
        {"no fs9.cfg: the program ends, and no more is said",
         {.settings = false},
         {Box(switcher::SettingsMissingMessage()), "end"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SampleTree tree;
        LayOut(tree, c.files);
        WriteBytes(tree.Simulator(), PeHeader(kMachineI386));
        FakeFormView view;
        const auto form = FormIn(view, tree.Environment(), std::make_shared<CountingBeeper>());

        form->FormCreate();
        form->FormShow();

        EXPECT_EQ(view.log, c.log);
        EXPECT_EQ(form->EndRequested(), c.ends);
        if (c.ends) {
            continue;
        }
        EXPECT_EQ(view.boxes.back().kind, switcher::MessageKind::Warning);
        EXPECT_EQ(view.boxes.back().details.rfind("Wine: " + runner + " ", 0), 0u)
            << view.boxes.back().details;
        // The window goes on: set 1 is put in force and the start tried.
        view.log.clear();
        view.Button(FormButton::Primary).Click();
        EXPECT_NE(ReadBytes(tree.Settings()).find("A=SET_1"), std::string::npos);
        EXPECT_TRUE(form->EndRequested());
    }
}

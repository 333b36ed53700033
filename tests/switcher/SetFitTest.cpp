#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/ProfileDocument.h"
#include "switcher/ControlsReplacement.h"
#include "switcher/SetFit.h"

using profile::ProfileDocument;

// What a set leaves out follows the switch's own rule on names: byte for byte,
// capitals only, the first eight bytes; and a set that "replaces none" is one
// the replacement indeed leaves fs9.cfg alone with.
TEST(SetFit, NamesWhatTheSwitchLeavesOut) {
    struct Case {
        const char* what;
        std::string settings;
        std::string set;
        std::vector<std::string> missing;
        std::vector<std::string> lookAlikes;
        bool replacesNone;
    };
    const Case cases[] = {
        {"fits",
         "[KEYBOARD_MAIN]\nA=1\n[JOYSTICK_MAIN.0]\nB=1\n",
         "[JOYSTICK_MAIN.0]\nB=2\n",
         {},
         {},
         false},
        {"a device fs9.cfg lacks, in the set's order",
         "[JOYSTICK_MAIN.0]\nB=1\n",
         "[JOYSTICK_PEDALS.2]\nX=1\n[JOYSTICK_MAIN.0]\nB=2\n[CONTROLS_YOKE]\nX=1\n",
         {"JOYSTICK_PEDALS.2", "CONTROLS_YOKE"},
         {},
         false},
        {"fs9.cfg has the name only in other letter case",
         "[JOYSTICK_Main.0]\nB=1\n",
         "[JOYSTICK_MAIN.0]\nB=2\n",
         {"JOYSTICK_MAIN.0"},
         {},
         true},
        {"a section twice in the set is named once",
         "[MAIN]\nx=1\n",
         "[KEYBOARD_MAIN]\nA=1\n[KEYBOARD_MAIN]\nB=2\n",
         {"KEYBOARD_MAIN"},
         {},
         true},
        {"look-alikes, also where fs9.cfg has the same name",
         "[Keyboard_Slew]\nX=1\n[KEYBOARD_MAIN]\nA=1\n",
         "[Keyboard_Slew]\nX=2\n[keyboard_main]\nA=2\n[cONTROLS]\nC=1\n[KEYBOARD_MAIN]\nA=3\n",
         {},
         {"Keyboard_Slew", "keyboard_main", "cONTROLS"},
         false},
        {"names shorter than the eight letters, other sections",
         "[JOY]\nA=1\n[IO]\nTEST=Done\n",
         "[JOY]\nA=2\n[keyboar]\nB=1\n[IO]\nTEST=x\n",
         {},
         {},
         true},
        {"an empty set", "[CONTROLS]\nA=1\n", "", {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProfileDocument settings = ProfileDocument::Parse(c.settings);
        const ProfileDocument set = ProfileDocument::Parse(c.set);

        const switcher::SetFit fit = switcher::FitOf(settings, set);

        EXPECT_EQ(fit.missing, c.missing);
        EXPECT_EQ(fit.lookAlikes, c.lookAlikes);
        EXPECT_EQ(fit.replacesNone, c.replacesNone);
        ProfileDocument switched = ProfileDocument::Parse(c.settings);
        EXPECT_EQ(switcher::ReplaceControlsSections(switched, set).sections == 0, c.replacesNone);
    }
}

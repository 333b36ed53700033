#pragma once

#include <set>
#include <string>
#include <vector>

#include "switcher/SampleTree.h"
#include "window/FormFiles.h"

// What "<" and ">" do to the further set, the same whatever shows the form: from set 3,
// with the further sets `further` on disk, the clicks `keys` leave set `number` chosen,
// its caption naming it as `shown`, and sound the refused step's tone `beeps` times; no
// box, no end. test-window drives the table through the form on a window of no toolkit
// (MainFormTest.cpp), test-window-qt through clicks on the real window
// (qt/FurtherSetSelectorTest.cpp).
namespace selector_steps {

struct Case {
    const char* name;
    std::set<int> further;  // the further sets whose files exist
    std::string keys;       // "<" for each '<' and ">" for each '>', clicked in turn
    int number;             // the further set chosen then
    const char* shown;      // how its caption names it, in UTF-8
    int beeps;
};

inline const std::vector<Case>& Cases() {
    static const std::set<int> all = {3, 4, 5, 6, 7, 8, 9, 10};
    static const std::vector<Case> cases = {
        {"up to ten", all, ">>>>>>>", 10, "IO", 0},
        {"past ten: silent", all, ">>>>>>>>>", 10, "IO", 0},
        {"up one", all, ">", 4, "Ч", 0},
        {"below three: silent", all, "<", 3, "З", 0},
        {"up and all the way back", all, ">>>>>>><<<<<<<<", 3, "З", 0},
        {"up to seven", all, ">>>>", 7, "7", 0},
        {"gap at five", {3, 4, 6}, ">>", 4, "Ч", 1},
        {"gap at five, again", {3, 4, 6}, ">>>", 4, "Ч", 2},
        {"gap at five, then down", {3, 4, 6}, ">><", 3, "З", 1},
        {"four missing: five is never reached", {3, 5}, ">", 3, "З", 1},
        {"ten missing", {3, 4, 5, 6, 7, 8, 9}, ">>>>>>>", 9, "9", 1},
    };
    return cases;
}

// The further-set button's caption that names a set as `shown`, in UTF-8.
inline std::string CaptionNaming(const char* shown) {
    return std::string("ДРУГИЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ  -  < ") + shown + " >";
}

// Lays out a pilot's set-up with the simulator, sets 1 and 2 and the further sets
// `further`, each of which names its number.
inline void LayOutFurtherSets(const SampleTree& tree, const std::set<int>& further) {
    LayOut(tree, {.simulator = true, .set3 = false});
    for (int n : further) {
        WriteBytes(tree.Set(n), "[KEYBOARD_MAIN]\r\nA=SET_" + std::to_string(n) + "\r\n");
    }
}

}  // namespace selector_steps

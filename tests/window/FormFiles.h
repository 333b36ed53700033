#pragma once

#include "TempDir.h"
#include "switcher/Fixtures.h"
#include "switcher/SampleTree.h"

// The files of a pilot's set-up, each of which a case may leave out.
struct Files {
    bool simulator = false;  // fs9.exe
    bool settings = true;    // fs9.cfg
    bool set1 = true;
    bool set2 = true;
    bool set3 = true;
};

inline void LayOut(const SampleTree& tree, const Files& files) {
    if (files.simulator) {
        WriteBytes(tree.Simulator(), "MZ");
    }
    if (files.settings) {
        WriteBytes(tree.Settings(), fixtures::kSettings);
    }
    if (files.set1) {
        WriteBytes(tree.Set(1), "[KEYBOARD_MAIN]\nA=SET_1\n");
    }
    if (files.set2) {
        WriteBytes(tree.Set(2), fixtures::kSet2);
    }
    if (files.set3) {
        WriteBytes(tree.Set(3), "[KEYBOARD_MAIN]\nA=SET_3\n");
    }
}

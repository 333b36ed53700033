#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "reliability/HostileInputs.h"
#include "switcher/SampleTree.h"

// What a switch must make of a hostile file, on either system.

namespace hostile {

// How many hostile files the switches handled and refused.
struct Tally {
    int handled = 0;
    int refused = 0;
};

// One switch with a hostile file in one role.
struct Trial {
    const char* role;      // "as fs9.cfg" or "as 2.cfg"
    Input hostile;         // the file
    bool isSettings;       // it is fs9.cfg; else it is set 2
    std::string settings;  // fs9.cfg's bytes beside a hostile set
    std::string set;       // set 2's bytes beside a hostile fs9.cfg
    std::string expected;  // fs9.cfg after the switch; empty: the switch refuses

    // Where the hostile file lies in `tree`.
    std::string HostilePath(const SampleTree& tree) const {
        return isSettings ? tree.Settings() : tree.Set(2);
    }
    // Writes the file beside the hostile one.
    void WriteOther(const SampleTree& tree) const {
        if (isSettings) {
            WriteBytes(tree.Set(2), set);
        } else {
            WriteBytes(tree.Settings(), settings);
        }
    }
    // The size of both files.
    size_t Size() const {
        return hostile.bytes.size() + (isSettings ? set.size() : settings.size());
    }
};

// The row's two trials: its file as fs9.cfg beside kSet, and as set 2 beside kBase.
inline std::vector<Trial> TrialsOf(const Row& row) {
    return {{"as fs9.cfg", row.settings, true, "", kSet, row.settingsAfter},
            {"as 2.cfg", row.set, false, kBase, "", row.setAfter}};
}

// What lay in `tree` before the switch: fs9.cfg's bytes beside a hostile text, and the
// hostile path as the test describes it.
struct Before {
    std::string settingsBytes;
    std::string described;
};

inline Before Note(const Trial& trial, const SampleTree& tree, std::string described) {
    return {trial.hostile.kind == Kind::Bytes ? ReadBytes(tree.Settings()) : std::string(),
            std::move(described)};
}

// The switch, which returned `result` with the failure `failure`, either handled the file
// (fs9.cfg is as expected) or refused it (the failure names the file, and the hostile path,
// as described now in `after`, and fs9.cfg are as they were); counted in `tally`.
inline void ExpectHandledOrRefused(const Trial& trial, const SampleTree& tree, const Before& before,
                                   bool result, const std::string& failure,
                                   const std::string& after, Tally& tally) {
    const std::string settingsPath = tree.Settings();
    if (!trial.expected.empty()) {
        EXPECT_TRUE(result) << failure;
        const std::string settings = ReadBytes(settingsPath);
        EXPECT_TRUE(settings == trial.expected)
            << "got " << settings.size() << " bytes, expected " << trial.expected.size()
            << "; starts \"" << settings.substr(0, 200) << "\"";
        tally.handled += result && settings == trial.expected ? 1 : 0;
        return;
    }
    EXPECT_FALSE(result);
    const std::string file = trial.isSettings ? "fs9.cfg" : "2.cfg";
    EXPECT_NE(failure.find(file + ": "), std::string::npos) << failure;
    EXPECT_EQ(after, before.described);
    if (trial.hostile.kind == Kind::Bytes) {
        EXPECT_TRUE(ReadBytes(settingsPath) == before.settingsBytes);
    }
    if (!trial.isSettings) {
        EXPECT_EQ(ReadBytes(settingsPath), trial.settings);
    }
    tally.refused += !result ? 1 : 0;
}

}  // namespace hostile

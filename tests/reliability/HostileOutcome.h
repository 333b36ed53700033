#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "reliability/HostileInputs.h"

// What a switch must make of a hostile file, on either system.

namespace hostile {

// How many hostile files the switches handled and refused.
struct Tally {
    int handled = 0;
    int refused = 0;
};

// One switch with a hostile file in one role, as the test laid it out.
struct Trial {
    Kind kind = Kind::Bytes;   // what the hostile file is
    bool isSettings = false;   // it is fs9.cfg; else it is set 2
    std::string settingsPath;  // fs9.cfg
    std::string settings;      // fs9.cfg's bytes beside a hostile set
    std::string expected;      // fs9.cfg after the switch; empty: the switch refuses
    std::string bytesBefore;   // fs9.cfg's bytes before the switch, beside a hostile text
    std::string before;        // the hostile path as the test described it before the switch
};

// The switch, which returned `result` with the failure `failure`, either handled the file
// (fs9.cfg is as expected) or refused it (the failure names the file, and the hostile path,
// as described now in `after`, and fs9.cfg are as they were); counted in `tally`.
inline void ExpectHandledOrRefused(const Trial& trial, bool result, const std::string& failure,
                                   const std::string& after, Tally& tally) {
    if (!trial.expected.empty()) {
        EXPECT_TRUE(result) << failure;
        const std::string settings = ReadBytes(trial.settingsPath);
        EXPECT_TRUE(settings == trial.expected)
            << "got " << settings.size() << " bytes, expected " << trial.expected.size()
            << "; starts \"" << settings.substr(0, 200) << "\"";
        tally.handled += result && settings == trial.expected ? 1 : 0;
        return;
    }
    EXPECT_FALSE(result);
    const std::string file = trial.isSettings ? "fs9.cfg" : "2.cfg";
    EXPECT_NE(failure.find(file + ": "), std::string::npos) << failure;
    EXPECT_EQ(after, trial.before);
    if (trial.kind == Kind::Bytes) {
        EXPECT_TRUE(ReadBytes(trial.settingsPath) == trial.bytesBefore);
    }
    if (!trial.isSettings) {
        EXPECT_EQ(ReadBytes(trial.settingsPath), trial.settings);
    }
    tally.refused += !result ? 1 : 0;
}

}  // namespace hostile

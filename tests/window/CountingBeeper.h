#pragma once

#include <gtest/gtest.h>

#include "window/Beeper.h"

// Counts the tones asked for instead of playing them; each is the selector's refusal tone.
class CountingBeeper : public window::Beeper {
  public:
    void Beep(int frequencyHz, int durationMs) override {
        ++beeps;
        EXPECT_EQ(frequencyHz, 100);
        EXPECT_EQ(durationMs, 100);
    }
    int beeps = 0;
};

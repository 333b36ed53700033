#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "TempDir.h"
#include "window/qt/AlsaBeeper.h"

// The tone needs no sound card here: ALSA's "file" device takes it like a sound card and
// writes the samples to a file.

#ifdef REDAZO_HAVE_ALSA
TEST(AlsaBeeper, PlaysAHundredMillisecondsOfAHundredHertzTone) {
    TempDir dir;
    const std::string raw = dir / "tone.raw";
    int bells = 0;
    {
        window::AlsaBeeper beeper("file:'" + raw + "',raw", [&] { ++bells; });
        beeper.Beep(100, 100);
    }  // waits for the tone
    EXPECT_EQ(bells, 0);

    const std::string bytes = ReadBytes(raw);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    // 8000 samples a second: 800 samples, the sign changing every 40.
    ASSERT_EQ(samples.size(), 800u);
    for (size_t i = 0; i < samples.size(); ++i) {
        ASSERT_EQ(samples[i] > 0, (i / 40) % 2 == 0) << i;
        ASSERT_NE(samples[i], 0) << i;
    }
}
#endif

TEST(AlsaBeeper, RingsTheBellWhereNoDeviceOpens) {
    int bells = 0;
    window::AlsaBeeper beeper("redazo-no-such-device", [&] { ++bells; });
    beeper.Beep(100, 100);
    beeper.Beep(100, 100);
    EXPECT_EQ(bells, 2);
}

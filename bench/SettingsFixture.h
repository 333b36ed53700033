/*
 * Builds, in memory, two texts with the same section names and keys in the same order: the
 * settings file from variant 0 and the control set from variant 1. Their values differ because the
 * variant feeds every value formula. File generates both, appending sections through Ordinary and
 * Controls. MakeSettingsFixture collects the controls section names only while building the
 * settings text, since the control set repeats them.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bench {

// A settings file shaped like the simulator's "fs9.cfg" (CR LF lines, a blank
// line after each section), and a control set of the same shape: the same
// sections and keys, other values. The controls sections ("JOYSTICK n",
// "KEYBOARD_MAIN_n", "CONTROLS_SENSITIVITY_n") lie between ordinary ones
// ("MAIN", "DISPLAY", "IO", ...). With the defaults the settings file is about
// 400 KB.
struct SettingsFixture {
    std::string settings;
    std::string controlSet;
    // With the defaults this holds 60 names, 20 of each kind.
    std::vector<std::string> controlsSections;  // in file order
};

namespace fixture_detail {

inline const char* const kEvents[] = {
    "AXIS_AILERONS_SET",  "AXIS_ELEVATOR_SET",
    "AXIS_RUDDER_SET",    "AXIS_THROTTLE_SET",
    "AXIS_PROPELLER_SET", "AXIS_MIXTURE_SET",
    "FLAPS_INCR",         "FLAPS_DECR",
    "GEAR_TOGGLE",        "BRAKES",
    "PARKING_BRAKES",     "VIEW_MODE",
    "PAN_VIEW",           "ELEV_TRIM_UP",
    "ELEV_TRIM_DN",       "SPOILERS_TOGGLE",
    "AP_MASTER",          "AUTO_THROTTLE_ARM",
    "TOGGLE_BEACON",      "PAUSE_TOGGLE",
    "SMOKE_TOGGLE",       "ZOOM_IN",
    "ZOOM_OUT",           "RUDDER_TRIM_LEFT",
    "RUDDER_TRIM_RIGHT",  "AXIS_LEFT_BRAKE_SET",
    "AXIS_SPOILER_SET",   "NEXT_VIEW",
};

inline std::string Number(int n, int width) {
    std::string text = std::to_string(n);
    // Pads with leading zeros up to width and leaves longer numbers as they are: Number(7, 3) is
    // "007", Number(1234, 3) stays "1234".
    return text.size() < static_cast<size_t>(width)
               ? std::string(static_cast<size_t>(width) - text.size(), '0') + text
               : text;
}

inline std::string Event(int seed) {
    // The seed is taken modulo the table size, so any seed names one event; seed 17 gives
    // AUTO_THROTTLE_ARM.
    return kEvents[static_cast<unsigned>(seed) % (sizeof kEvents / sizeof kEvents[0])];
}

inline void Section(std::string& out, std::string_view name) {
    out.append("[").append(name).append("]\r\n");
}

inline void Key(std::string& out, std::string_view key, std::string_view value) {
    out.append(key).append("=").append(value).append("\r\n");
}

// An ordinary section of `count` keys; `variant` changes the values.
inline void Ordinary(std::string& out, std::string_view name, int count, int variant) {
    Section(out, name);
    for (int k = 0; k < count; ++k) {
        // Keys depend only on the section name and index, values on the index and variant: k 3
        // with variant 1 gives "122,4".
        Key(out, std::string(name) + "_SETTING_" + Number(k, 2),
            std::to_string(k * 37 + variant * 11) + "," + std::to_string(k % 5 + variant));
    }
    out.append("\r\n");
}

// A controls section of `count` keys, in the style of its kind; returns its name.
inline std::string Controls(std::string& out, int kind, int number, int count, int variant) {
    std::string name;
    if (kind == 0) {
        name = "JOYSTICK " + std::to_string(number);
    } else if (kind == 1) {
        name = "KEYBOARD_MAIN_" + std::to_string(number);
    } else {
        name = "CONTROLS_SENSITIVITY_" + std::to_string(number);
    }
    Section(out, name);
    for (int k = 0; k < count; ++k) {
        // The variant enters only the seed and the value text, never the key, so both files share
        // keys but differ in values; kind 0, number 1, k 2, variant 0 gives seed 17 and
        // BUTTON_DOWN_002=AUTO_THROTTLE_ARM,17,REPEAT_0,DEVICE_1,SLOT_002.
        const int seed = k * 7 + number * 3 + variant * 5;
        const std::string slot = ",DEVICE_" + std::to_string(number) + ",SLOT_" + Number(k, 3);
        if (kind == 0) {
            Key(out, "BUTTON_DOWN_" + Number(k, 3),
                Event(seed) + "," + std::to_string(seed % 16384) + ",REPEAT_" +
                    std::to_string(variant) + slot);
        } else if (kind == 1) {
            Key(out, "ENTRY" + Number(k, 3),
                Event(seed) + ",KEY_" + std::to_string(seed % 256) + ",SHIFT_" +
                    std::to_string((seed + variant) % 8) + ",CTRL" + slot);
        } else {
            Key(out, "AXIS_SENSITIVITY_" + Number(k, 3),
                std::to_string(seed % 128) + ",NULL_ZONE," + std::to_string((seed * 3) % 64) +
                    ",SCALE," + std::to_string(100 + variant) + slot);
        }
    }
    out.append("\r\n");
    return name;
}

inline std::string File(int controlsSections, int keysPerSection, int variant,
                        std::vector<std::string>* names) {
    std::string out;
    // A capacity estimate of 64 bytes per key plus 64 KB for the ordinary sections; the defaults
    // reserve 449,536 bytes, and the string still grows if the text runs longer.
    out.reserve(static_cast<size_t>(controlsSections * keysPerSection) * 64 + 64 * 1024);
    const char* const ordinary[] = {"MAIN",    "DISPLAY", "SOUND",   "IO",
                                    "TRAFFIC", "WEATHER", "SCENERY", "REALISM",
                                    "PANELS",  "GPS",     "ATC",     "MULTIPLAYER"};
    const int ordinaryCount = static_cast<int>(sizeof ordinary / sizeof ordinary[0]);
    int nextOrdinary = 0;
    for (int i = 0; i < controlsSections; ++i) {
        // An ordinary section every few controls sections, the rest at the end.
        if (i % 5 == 0 && nextOrdinary < ordinaryCount) {
            const std::string_view name = ordinary[nextOrdinary++];
            // IO holds a single TEST=Done key that ignores the variant, so it is identical in both
            // files.
            if (name == "IO") {
                Section(out, "IO");
                Key(out, "TEST", "Done");
                out.append("\r\n");
            } else {
                Ordinary(out, name, 40, variant);
            }
        }
        // Kinds cycle joystick, keyboard, sensitivity, and each kind's number rises every three
        // sections: i = 4 gives KEYBOARD_MAIN_2.
        const int kind = i % 3;
        const int number = i / 3 + 1;
        std::string name = Controls(out, kind, number, keysPerSection, variant);
        if (names) {
            names->push_back(std::move(name));
        }
    }
    while (nextOrdinary < ordinaryCount) {
        Ordinary(out, ordinary[nextOrdinary++], 40, variant);
    }
    return out;
}

}  // namespace fixture_detail

inline SettingsFixture MakeSettingsFixture(int controlsSections = 60, int keysPerSection = 100) {
    SettingsFixture fixture;
    fixture.settings =
        fixture_detail::File(controlsSections, keysPerSection, 0, &fixture.controlsSections);
    fixture.controlSet = fixture_detail::File(controlsSections, keysPerSection, 1, nullptr);
    return fixture;
}

}  // namespace bench

#pragma once

#include <string>

// A realistic pair for switching tests: a pilot's settings file and control set 2.
namespace fixtures {

// A pilot's settings file, CRLF as FS9 writes it, with controls sections among
// the others.
inline const std::string kSettings =
    "[MAIN]\r\n"
    "User Objects=Airplane, Helicopter\r\n"
    "Location=1,0,0\r\n"
    "\r\n"
    "[CONTROLS]\r\n"
    "Controls_Default=Standard\r\n"
    "Controls_Current=Standard\r\n"
    "\r\n"
    "[JOYSTICK_MODULE]\r\n"
    "joysticks_enabled=1\r\n"
    "\r\n"
    "[KEYBOARD_MAIN]\r\n"
    "A=STROBES_TOGGLE,STROBES_TOGGLE\r\n"
    "B=KOHLSMAN_SET,KOHLSMAN_SET\r\n"
    "C=NONE\r\n"
    "\r\n"
    "[JOYSTICK_MAIN.0]\r\n"
    "BUTTON_DOWN_00=BRAKES,BRAKES\r\n"
    "AXIS_EVENT_00=AXIS_AILERONS_SET\r\n"
    "AXIS_SCALE_00=64\r\n"
    "\r\n"
    "[Keyboard_Slew]\r\n"
    "X=1\r\n"
    "\r\n"
    "[DISPLAY]\r\n"
    "TextureMaxLoad=6\r\n"
    "\r\n"
    "[IO]\r\n"
    "TEST=Done\r\n";

// The set saved of kSettings: its controls sections, each line as it stands.
inline const std::string kSavedSettings =
    "[CONTROLS]\r\n"
    "Controls_Default=Standard\r\n"
    "Controls_Current=Standard\r\n"
    "\r\n"
    "[JOYSTICK_MODULE]\r\n"
    "joysticks_enabled=1\r\n"
    "\r\n"
    "[KEYBOARD_MAIN]\r\n"
    "A=STROBES_TOGGLE,STROBES_TOGGLE\r\n"
    "B=KOHLSMAN_SET,KOHLSMAN_SET\r\n"
    "C=NONE\r\n"
    "\r\n"
    "[JOYSTICK_MAIN.0]\r\n"
    "BUTTON_DOWN_00=BRAKES,BRAKES\r\n"
    "AXIS_EVENT_00=AXIS_AILERONS_SET\r\n"
    "AXIS_SCALE_00=64\r\n"
    "\r\n";

// Set 2: two sections to take over (keys in a new order, one key more, one
// less), one only it has, one whose name differs only in case, and sections
// that are never read.
inline const std::string kSet2 =
    "[JOYSTICK_MAIN.0]\n"
    "AXIS_EVENT_00=AXIS_ELEVATOR_SET\n"
    "AXIS_SCALE_00=127\n"
    "BUTTON_DOWN_00=GEAR_TOGGLE\n"
    "\n"
    "[KEYBOARD_MAIN]\n"
    "B = NONE\n"
    "A=BRAKES\n"
    "D=FLAPS_UP\n"
    "E=\n"
    "\n"
    "[JOYSTICK_NEW.1]\n"
    "AXIS_EVENT_00=AXIS_THROTTLE_SET\n"
    "\n"
    "[Controls]\n"
    "Controls_Current=Hacked\n"
    "\n"
    "[Keyboard_Slew]\n"
    "X=9\n"
    "\n"
    "[IO]\n"
    "TEST=false\n";

inline const std::string kExpectedAfterSet2 =
    "[MAIN]\r\n"
    "User Objects=Airplane, Helicopter\r\n"
    "Location=1,0,0\r\n"
    "\r\n"
    "[CONTROLS]\r\n"
    "Controls_Default=Standard\r\n"
    "Controls_Current=Standard\r\n"
    "\r\n"
    "[JOYSTICK_MODULE]\r\n"
    "joysticks_enabled=1\r\n"
    "\r\n"
    "[KEYBOARD_MAIN]\r\n"
    "B=NONE\r\n"
    "A=BRAKES\r\n"
    "D=FLAPS_UP\r\n"
    "E=\r\n"
    "\r\n"
    "[JOYSTICK_MAIN.0]\r\n"
    "AXIS_EVENT_00=AXIS_ELEVATOR_SET\r\n"
    "AXIS_SCALE_00=127\r\n"
    "BUTTON_DOWN_00=GEAR_TOGGLE\r\n"
    "\r\n"
    "[Keyboard_Slew]\r\n"
    "X=1\r\n"
    "\r\n"
    "[DISPLAY]\r\n"
    "TextureMaxLoad=6\r\n"
    "\r\n"
    "[IO]\r\n"
    "TEST=Done\r\n";

// The unified diff of kSettings and kExpectedAfterSet2 after its two lines of file names:
// one hunk, named by the section before it.
inline const std::string kDiffToSet2 =
    "@@ -10,14 +10,15 @@ [JOYSTICK_MODULE]\n"
    " joysticks_enabled=1\n"
    " \n"
    " [KEYBOARD_MAIN]\n"
    "-A=STROBES_TOGGLE,STROBES_TOGGLE\n"
    "-B=KOHLSMAN_SET,KOHLSMAN_SET\n"
    "-C=NONE\n"
    "+B=NONE\n"
    "+A=BRAKES\n"
    "+D=FLAPS_UP\n"
    "+E=\n"
    " \n"
    " [JOYSTICK_MAIN.0]\n"
    "-BUTTON_DOWN_00=BRAKES,BRAKES\n"
    "-AXIS_EVENT_00=AXIS_AILERONS_SET\n"
    "-AXIS_SCALE_00=64\n"
    "+AXIS_EVENT_00=AXIS_ELEVATOR_SET\n"
    "+AXIS_SCALE_00=127\n"
    "+BUTTON_DOWN_00=GEAR_TOGGLE\n"
    " \n"
    " [Keyboard_Slew]\n"
    " X=1\n";

}  // namespace fixtures

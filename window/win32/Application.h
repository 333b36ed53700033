#pragma once

#include <windows.h>

#include "switcher/Switcher.h"

namespace window {

// The program from its window's creation to its end: loads the window's font, creates
// the main window (FormCreate), shows it (FormShow) and runs the message loop until the
// window closes. An end requested during the start ends the program without entering
// the loop. An error that escapes the start is shown in a box. The result is always 0.
int RunApplication(HINSTANCE instance, const switcher::Environment& environment);

}  // namespace window

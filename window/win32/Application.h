#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "switcher/Switcher.h"

namespace window {

// The program from its window's creation to its end, as its `arguments` (UTF-8, after the
// program's name; see CommandLine.h) ask. Without arguments it loads the window's font,
// creates the main window (FormCreate), shows it (FormShow) and runs the message loop until
// the window closes; an end requested during the start ends the program without entering
// the loop. With a set's number it creates the window but never shows it, and switches to
// that set (MainForm::SwitchWithoutWindow); with arguments that name no set it shows 0x017
// and makes no window. An error that escapes the start is shown in a box. The result is
// the program's exit status (ExitStatus): 0 for a run of the window.
int RunApplication(HINSTANCE instance, const switcher::Environment& environment,
                   const std::vector<std::string>& arguments);

// The program's arguments after its name, UTF-8, as Windows splits its command line.
std::vector<std::string> ProgramArguments();

}  // namespace window

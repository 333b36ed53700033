#pragma once

#include <string>
#include <vector>

#include "switcher/Switcher.h"
#include "window/qt/MainWindow.h"

namespace window {

// The program from its window's creation to its end, under a running QApplication, as its
// `arguments` (UTF-8, after the program's name; see CommandLine.h) ask. Without arguments
// it creates the main window (FormCreate), shows it (FormShow) and runs the event loop
// until the end is requested; an end requested during the start ends the program without
// entering the loop. With a set's number it creates the window but never shows it, and
// switches to that set (MainForm::SwitchWithoutWindow); with arguments that name no set it
// shows 0x017 and makes no window. An error that escapes the start is shown in a box.
// The result is the program's exit status (ExitStatus): 0 for a run of the window.
int RunApplication(const switcher::Environment& environment,
                   const std::vector<std::string>& arguments = {},
                   MainWindow::Services services = {});

}  // namespace window

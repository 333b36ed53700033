#pragma once

#include "switcher/Switcher.h"
#include "window/qt/MainWindow.h"

namespace window {

// The program from its window's creation to its end, under a running QApplication:
// creates the main window (FormCreate), shows it (FormShow) and runs the event loop
// until the end is requested. An end requested during the start ends the program
// without entering the loop. An error that escapes the start is shown in a box. The
// result is always 0.
int RunApplication(const switcher::Environment& environment, MainWindow::Services services = {});

}  // namespace window

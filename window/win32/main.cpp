/*
 * Limits library loading to system locations first, then runs the application with the current
 * environment and the program's arguments.
 */
#include <windows.h>

#include "platform/win32/SystemLibrariesOnly.h"
#include "switcher/Switcher.h"
#include "window/win32/Application.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    platform::LoadLibrariesFromSystemOnly();
    return window::RunApplication(instance, switcher::CurrentEnvironment({""}),
                                  window::ProgramArguments());
}

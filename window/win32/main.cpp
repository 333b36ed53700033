#include <windows.h>

#include "switcher/Switcher.h"
#include "window/win32/Application.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return window::RunApplication(instance, switcher::CurrentEnvironment({""}));
}

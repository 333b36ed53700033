#include <windows.h>

#include <exception>
#include <memory>

#include "switcher/Switcher.h"
#include "window/win32/MainWindow.h"
#include "window/win32/MessageBoxes.h"
#include "window/win32/ThreadBeeper.h"
#include "window/win32/WindowFont.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    try {
        const window::WindowFont font(window::EmbeddedFontFile(instance));
        if (!window::MainWindow::RegisterClasses(instance)) {
            window::ShowExceptionBox("The window classes cannot be registered");
            return 0;
        }
        window::MainWindow main(instance, switcher::CurrentEnvironment({""}), font.Get(),
                                std::make_shared<window::ThreadBeeper>());
        main.Show();
        if (main.EndRequested()) {
            return 0;
        }
        MSG message;
        while (!main.Closed() && GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (!main.PreTranslate(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    } catch (const std::exception& error) {
        window::ShowExceptionBox(error.what());
    }
    return 0;
}

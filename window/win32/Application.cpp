#include "window/win32/Application.h"

#include <exception>
#include <memory>

#include "window/win32/BeepApiBeeper.h"
#include "window/win32/MainWindow.h"
#include "window/win32/MessageBoxes.h"
#include "window/win32/WindowFont.h"

namespace window {

int RunApplication(HINSTANCE instance, const switcher::Environment& environment) {
    try {
        const WindowFont font(EmbeddedFontFile(instance));
        if (!MainWindow::RegisterClasses(instance)) {
            ShowExceptionBox("The window classes cannot be registered");
            return 0;
        }
        MainWindow main(instance, environment, font.Get(), std::make_shared<BeepApiBeeper>());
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
        ShowExceptionBox(error.what());
    }
    return 0;
}

}  // namespace window

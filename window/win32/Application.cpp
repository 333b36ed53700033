/*
 * Runs the Win32 program as its arguments ask. A refused argument list gets a box and
 * kBadArgument. A set's number switches without showing a window. Otherwise the main window is
 * shown and messages are pumped until it is gone. Any std::exception thrown along the way ends in
 * an exception box and the `broken` status.
 */
#include "window/win32/Application.h"

#include <cstdlib>
#include <exception>
#include <memory>

#include "platform/win32/Utf16.h"
#include "window/CommandLine.h"
#include "window/win32/BeepApiBeeper.h"
#include "window/win32/MainWindow.h"
#include "window/win32/MessageBoxes.h"
#include "window/win32/WindowFont.h"

namespace window {

int RunApplication(HINSTANCE instance, const switcher::Environment& environment,
                   const std::vector<std::string>& arguments) {
    const ProgramRequest request = ReadProgramArguments(arguments);
    // What an error that ends the start leaves as the exit status.
    const int broken = request.set ? kFailed : kDone;
    try {
        if (request.refusal) {
            ShowMessageBox(nullptr, *request.refusal);
            return kBadArgument;
        }
        // Declared before the window so that it is destroyed after it, as MainWindow requires of
        // its font.
        const WindowFont font(EmbeddedFontFile(instance));
        if (!MainWindow::RegisterClasses(instance)) {
            ShowExceptionBox("The window classes cannot be registered");
            return broken;
        }
        MainWindow main(instance, environment, font.Get(), std::make_shared<BeepApiBeeper>());
        if (request.set) {
            return main.Form().SwitchWithoutWindow(*request.set);
        }
        main.Show();
        if (main.EndRequested()) {
            return kDone;
        }
        MSG message;
        // GetMessageW returns 0 on WM_QUIT and -1 on failure; both end the loop, as does the
        // window being gone.
        while (!main.Closed() && GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (!main.PreTranslate(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    } catch (const std::exception& error) {
        ShowExceptionBox(error.what());
        return broken;
    }
    return kDone;
}

std::vector<std::string> ProgramArguments() {
    // As the C run-time split the command line before wWinMain (-municode): the shell's
    // CommandLineToArgvW would load shell32 at every start.
    std::vector<std::string> arguments;
    for (int i = 1; __wargv && i < __argc; ++i) {
        arguments.push_back(platform::WideToUtf8(__wargv[i]));
    }
    return arguments;
}

}  // namespace window

#include "window/qt/Application.h"

#include <QApplication>

#include <exception>
#include <memory>

#include "window/CommandLine.h"
#include "window/qt/MessageBoxes.h"

namespace window {

int RunApplication(const switcher::Environment& environment,
                   const std::vector<std::string>& arguments, MainWindow::Services services) {
    const ProgramRequest request = ReadProgramArguments(arguments);
    try {
        if (request.refusal) {
            ShowMessageBox(*request.refusal);
            return kBadArgument;
        }
        const auto mainWindow = std::make_unique<MainWindow>(environment, std::move(services));
        if (request.set) {
            // No event loop of the application's runs meanwhile, so neither the closing of a
            // box (the last window) nor an end request can stop the loops of the boxes after
            // it.
            return mainWindow->Form().SwitchWithoutWindow(*request.set);
        }
        mainWindow->show();
        mainWindow->activateWindow();
        if (!mainWindow->EndRequested()) {
            QApplication::exec();
        }
    } catch (const std::exception& error) {
        ShowExceptionBox(error.what());
        return request.set ? kFailed : kDone;
    }
    return kDone;
}

}  // namespace window

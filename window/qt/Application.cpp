#include "window/qt/Application.h"

#include <QApplication>

#include <exception>
#include <memory>

#include "window/qt/MessageBoxes.h"

namespace window {

int RunApplication(const switcher::Environment& environment, MainWindow::Services services) {
    try {
        const auto mainWindow = std::make_unique<MainWindow>(environment, std::move(services));
        mainWindow->show();
        mainWindow->activateWindow();
        if (!mainWindow->EndRequested()) {
            QApplication::exec();
        }
    } catch (const std::exception& error) {
        ShowExceptionBox(error.what());
    }
    return 0;
}

}  // namespace window

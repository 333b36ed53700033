#include "window/qt/Application.h"

#include <QApplication>

#include <exception>
#include <memory>

#include "window/qt/MessageBoxes.h"

namespace window {

int RunApplication(const switcher::Environment& environment, Tf_main::Services services) {
    try {
        const auto f_main = std::make_unique<Tf_main>(environment, std::move(services));
        f_main->show();
        f_main->activateWindow();
        if (!f_main->EndRequested()) {
            QApplication::exec();
        }
    } catch (const std::exception& error) {
        ShowExceptionBox(error.what());
    }
    return 0;
}

}  // namespace window

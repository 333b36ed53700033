#include <QApplication>
#include <QTimer>

#include <string>
#include <vector>

#include "switcher/Switcher.h"
#include "window/WindowTexts.h"
#include "window/qt/Application.h"
#include "window/qt/ApplicationIcon.h"

int main(int argc, char** argv) {
    // One pixel is one pixel: the window and its font keep their size whatever the
    // desktop's scale. On a desktop with X11 we use it directly: Wayland lets no program
    // centre its window or keep it on top.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(window::kApplicationTitle));
    // The icon of the taskbar button and of every box, once the event loop runs: the
    // window shows first. Boxes that come before it carry the icon themselves.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(window::ApplicationIcon()); });
    // The arguments that Qt leaves: it takes its own options (-platform, -style, ...) out.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return window::RunApplication(switcher::CurrentEnvironment({argc > 0 ? argv[0] : ""}),
                                  arguments);
}

// The yardstick of the start-up figure: the least a Qt Widgets program does to show a
// window of Redazo's size, with the same display settings as Redazo's entry point.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(325, 375);
    window.show();
    return application.exec();
}

// Saves a picture of gradient buttons side by side: the six gradient styles in the main
// window's colours, the same held down by the mouse, and the six colour presets. The file name may
// be given as the only argument.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <cstdio>
#include <string>
#include <vector>

#include "gradientbutton/qt/GradientButtonWidget.h"

using namespace gradientbutton;

namespace {

// Every button is 150 by 37 pixels, with an 8-pixel margin around and between the cells.
constexpr int kWidth = 150;
constexpr int kHeight = 37;
constexpr int kGap = 8;

// Indexed by the style number that is also cast to GradientStyle, so the order here must follow
// the enum's order.
const char* const kStyleNames[] = {
    "\xC3\xEE\xF0\xE8\xE7\xEE\xED\xF2\xE0\xEB\xFC",          // "Горизонталь"
    "\xC2\xE5\xF0\xF2\xE8\xEA\xE0\xEB\xFC",                  // "Вертикаль"
    "\xDD\xEB\xEB\xE8\xEF\xF1",                              // "Эллипс"
    "\xCF\xF0\xFF\xEC\xEE\xF3\xE3\xEE\xEB\xFC\xED\xE8\xEA",  // "Прямоугольник"
    "\xD6\xE5\xED\xF2\xF0 \xEF\xEE \xE2\xE5\xF0\xF2.",       // "Центр по верт."
    "\xD6\xE5\xED\xF2\xF0 \xEF\xEE \xE3\xEE\xF0\xE8\xE7.",   // "Центр по гориз."
};

// Indexed the same way through the cast to Preset, so the order must follow that enum.
const char* const kPresetNames[] = {"Preset::None",   "Preset::Gold",    "Preset::Green",
                                    "Preset::Silver", "Preset::Sunrise", "Preset::Brass"};

// For cell (column, row) the left edge is 8 + column * 158 and the top is 8 + row * 45. For
// example, column 2 and row 1 give x 324 and y 53.
GradientButtonWidget* Place(QWidget& window, int column, int row) {
    auto* button = new GradientButtonWidget(&window);
    button->setGeometry(kGap + column * (kWidth + kGap), kGap + row * (kHeight + kGap), kWidth,
                        kHeight);
    return button;
}

// The main window's look: silver to black, raised text with both extra copies.
void MainWindowLook(GradientButtonWidget& button) {
    button.Button().SetTextStyle(TextStyle::Raised);
    button.Button().SetTextShadeType(ShadeStyle::Heavy);
    button.Button().SetTextHighlight(0x454545);
    button.Button().SetTextShadow(0x606060);
    button.Button().SetFontColor(kSilver);
    QFont font = button.Font();
    font.setBold(true);
    button.SetFont(font);
}

}  // namespace

int main(int argc, char** argv) {
    // This must be set before QApplication is constructed so that no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string path = argc > 1 ? argv[1] : REDAZO_SHOT_PATH;

    QWidget window;
    std::vector<GradientButtonWidget*> pressed;
    window.setStyleSheet("background: #3a4a5a");
    // Six columns and three rows of cells give a window of 8 + 6 * 158 = 956 by 8 + 3 * 45 = 143
    // pixels.
    window.resize(kGap + 6 * (kWidth + kGap), kGap + 3 * (kHeight + kGap));
    for (int style = 0; style < 6; ++style) {
        for (int row = 0; row < 2; ++row) {
            GradientButtonWidget* button = Place(window, style, row);
            MainWindowLook(*button);
            button->Button().SetGradientStyle(static_cast<GradientStyle>(style));
            button->Button().SetButtonText(kStyleNames[style]);
            // Row 0 stays up, and row 1 is collected to be held down after the window is shown.
            if (row == 1) {
                pressed.push_back(button);
            }
        }
        GradientButtonWidget* preset = Place(window, style, 2);
        preset->Button().SetDesigning(true);
        preset->Button().SetPresetStyle(static_cast<Preset>(style));
        preset->Button().SetDesigning(false);
        preset->Button().SetButtonText(kPresetNames[style]);
    }
    // Shown and processed first so that the buttons have their final positions before mapToGlobal
    // is used and the presses are sent.
    window.show();
    QApplication::processEvents();
    for (GradientButtonWidget* button : pressed) {
        const QPointF inside(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, inside, button->mapToGlobal(inside),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Only a press is sent, with no release, so each of these buttons is still held down when
        // the window is grabbed.
        QApplication::sendEvent(button, &press);
    }
    // Delivers the repaints the presses requested, so that the grab shows the pressed look.
    QApplication::processEvents();

    const QImage picture = window.grab().toImage();
    // Exits with 1 if the PNG cannot be written; on success, the path is printed.
    if (!picture.save(QString::fromStdString(path), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s\n", path.c_str());
    return 0;
}

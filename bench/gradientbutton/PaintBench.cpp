// The time of one full paint of a gradient button of the main window's size (297 x 37),
// for each gradient style: fill, frame, three text copies, focus mark, block copy.
#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>

#include "gradientbutton/qt/GradientButtonWidget.h"

using namespace gradientbutton;

namespace {

void BM_Paint(benchmark::State& state) {
    QWidget window;
    window.resize(320, 60);
    auto* button = new GradientButtonWidget(&window);
    button->setGeometry(10, 10, 297, 37);
    button->Button().SetGradientStyle(static_cast<GradientStyle>(state.range(0)));
    button->Button().SetTextStyle(TextStyle::Raised);
    button->Button().SetTextShadeType(ShadeStyle::Heavy);
    button->Button().SetTextHighlight(0x454545);
    button->Button().SetTextShadow(0x606060);
    button->Button().SetFontColor(kSilver);
    // "ОСНОВНЬIЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ"
    button->Button().SetButtonText(
        "\xCE\xD1\xCD\xCE\xC2\xCD\xDCI\xC5  \xCD\xC0\xD1\xD2\xD0\xCE\xC9\xCA\xC8  "
        "\xD3\xCF\xD0\xC0\xC2\xCB\xC5\xCD\xC8\xDF");
    window.show();
    window.activateWindow();
    button->setFocus();
    QApplication::processEvents();
    for (auto _ : state) {
        button->repaint();  // paints now, the whole face
    }
    state.SetLabel(std::array{
        "GradientStyle::Horizontal", "GradientStyle::Vertical", "GradientStyle::Elliptic",
        "GradientStyle::Rectangle", "GradientStyle::VertCenter",
        "GradientStyle::HorzCenter"}[static_cast<std::size_t>(state.range(0))]);
}
BENCHMARK(BM_Paint)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

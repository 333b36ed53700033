// The yardstick of the start-up figure: the least a Qt Widgets program that shows text
// does to show a window of Redazo's size, with the same display settings as Redazo's
// entry point.
//
// The window holds one child that draws a line of text in the application's default
// font, laid out as any form lays out its labels. Fonts are set up the way such a
// program normally sets them up, before the window is mapped: showing the window
// activates its layout, which asks the child for its size hint; the hint measures the
// line in the default font, so Qt loads fontconfig's configuration and caches, fills
// its font database from them, matches the default family to a system face and opens
// it with FreeType for the glyphs' advances. (Redazo's window loads the same
// configuration when it adds its shipped face.) The line is drawn on the window's first
// expose, after the mapping, as the text of Redazo's buttons is.
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class TextLine : public QWidget {
  public:
    using QWidget::QWidget;

    QSize sizeHint() const override {
        const QFontMetrics metrics = fontMetrics();
        return {metrics.horizontalAdvance(kText), metrics.height()};
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, kText);
    }

  private:
    static inline const QString kText = QStringLiteral("Start-up yardstick");
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(325, 375);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new TextLine(&window));
    window.show();
    return application.exec();
}

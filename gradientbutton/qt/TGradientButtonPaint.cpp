#include <QPainter>

#include <string>
#include <string_view>

#include "gradientbutton/qt/TGradientButton.h"
#include "gradientbutton/qt/Windows1251.h"

namespace gradientbutton {
namespace {

// The button's text by Qt, on the OffscreenBitmap; the text is decoded once per paint.
class QtFaceText : public FaceText {
  public:
    explicit QtFaceText(OffscreenBitmap& bitmap) : bitmap_(bitmap) {}

    TextExtent Extent(std::string_view text) override {
        const QSize extent = bitmap_.TextExtent(Decoded(text));
        return {extent.width(), extent.height()};
    }
    void Paint(int x, int y, std::string_view text, Pixel color) override {
        bitmap_.PaintText(x, y, Decoded(text), color);
    }

  private:
    const QString& Decoded(std::string_view text) {
        if (text != bytes_ || !decodedOnce_) {
            bytes_.assign(text);
            decoded_ = DecodeWindows1251(text);
            decodedOnce_ = true;
        }
        return decoded_;
    }

    OffscreenBitmap& bitmap_;
    std::string bytes_;
    QString decoded_;
    bool decodedOnce_ = false;
};

}  // namespace

void TGradientButton::paintEvent(QPaintEvent*) {
    Paint();
}

void TGradientButton::Paint() {
    // Glyphs in whole pixels of one colour, so that the text copies lie exactly one pixel
    // apart.
    QFont font = Font();
    font.setStyleStrategy(QFont::NoAntialias);
    bitmap_.SetFont(font);
    bitmap_.SetWidth(width());
    bitmap_.SetHeight(height());
    QtFaceText text(bitmap_);
    core_.ComposeFace(bitmap_.Canvas(), text);
    QPainter painter(this);
    bitmap_.BlockCopy(painter);
}

}  // namespace gradientbutton

#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "gradientbutton/FaceText.h"
#include "gradientbutton/qt/FaceBitmap.h"

namespace gradientbutton {

// The button's text by Qt on a FaceBitmap, in the bitmap's font. The text is decoded from
// Windows-1251 once per paint.
class BitmapText : public FaceText {
  public:
    explicit BitmapText(FaceBitmap& bitmap) : bitmap_(bitmap) {}

    TextExtent Extent(std::string_view text) override;
    void Paint(int x, int y, std::string_view text, Pixel color) override;

  private:
    const QString& Decoded(std::string_view text);

    FaceBitmap& bitmap_;
    std::string bytes_;
    QString decoded_;
    bool decodedOnce_ = false;
};

}  // namespace gradientbutton

#include "gradientbutton/win32/BitmapText.h"

#include <numeric>

#include "text/win32/Windows1251.h"

namespace gradientbutton {

COLORREF ColorOf(Pixel pixel) {
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

BitmapText::BitmapText(HDC dc, HFONT font) : dc_(dc) {
    if (font) {
        previousFont_ = SelectObject(dc_, font);
    }
    SetBkMode(dc_, TRANSPARENT);
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
}

BitmapText::~BitmapText() {
    if (previousFont_) {
        SelectObject(dc_, previousFont_);
    }
}

TextExtent BitmapText::Extent(std::string_view text) {
    Decoded(text);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    return {std::accumulate(advances_.begin(), advances_.end(), 0),
            static_cast<int>(metrics.tmHeight)};
}

void BitmapText::Paint(int x, int y, std::string_view text, Pixel color) {
    const std::wstring& wide = Decoded(text);
    if (wide.empty()) {
        return;
    }
    SetTextColor(dc_, ColorOf(color));
    ExtTextOutW(dc_, x, y, 0, nullptr, wide.c_str(), static_cast<UINT>(wide.size()),
                advances_.data());
    // The canvas draws next on the same pixels.
    GdiFlush();
}

const std::wstring& BitmapText::Decoded(std::string_view text) {
    if (text != bytes_ || !decodedOnce_) {
        bytes_.assign(text);
        decoded_ = text::DecodeWindows1251(text);
        advances_.clear();
        for (const wchar_t character : decoded_) {
            advances_.push_back(Advance(character));
        }
        decodedOnce_ = true;
    }
    return decoded_;
}

int BitmapText::Advance(wchar_t character) const {
    static constexpr MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    GLYPHMETRICS metrics{};
    if (GetGlyphOutlineW(dc_, character, GGO_BITMAP, &metrics, 0, nullptr, &kIdentity) !=
        GDI_ERROR) {
        return metrics.gmCellIncX;
    }
    // No glyph to hint: GDI's width of the character.
    SIZE size{};
    GetTextExtentPoint32W(dc_, &character, 1, &size);
    return static_cast<int>(size.cx);
}

}  // namespace gradientbutton

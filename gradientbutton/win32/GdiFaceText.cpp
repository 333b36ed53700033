#include "gradientbutton/win32/GdiFaceText.h"

#include "gradientbutton/win32/Windows1251.h"

namespace gradientbutton {

COLORREF ColorOf(Pixel pixel) {
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

GdiFaceText::GdiFaceText(HDC dc, HFONT font) : dc_(dc) {
    if (font) {
        previousFont_ = SelectObject(dc_, font);
    }
    SetBkMode(dc_, TRANSPARENT);
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
}

GdiFaceText::~GdiFaceText() {
    if (previousFont_) {
        SelectObject(dc_, previousFont_);
    }
}

TextExtent GdiFaceText::Extent(std::string_view text) {
    const std::wstring& wide = Decoded(text);
    SIZE size{};
    GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    return {static_cast<int>(size.cx), static_cast<int>(metrics.tmHeight)};
}

void GdiFaceText::Paint(int x, int y, std::string_view text, Pixel color) {
    const std::wstring& wide = Decoded(text);
    if (wide.empty()) {
        return;
    }
    SetTextColor(dc_, ColorOf(color));
    ExtTextOutW(dc_, x, y, 0, nullptr, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
    // The canvas draws next on the same pixels.
    GdiFlush();
}

const std::wstring& GdiFaceText::Decoded(std::string_view text) {
    if (text != bytes_ || !decodedOnce_) {
        bytes_.assign(text);
        decoded_ = DecodeWindows1251(text);
        decodedOnce_ = true;
    }
    return decoded_;
}

}  // namespace gradientbutton

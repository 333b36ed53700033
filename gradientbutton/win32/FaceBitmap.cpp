#include "gradientbutton/win32/FaceBitmap.h"

#include <algorithm>

namespace gradientbutton {

FaceBitmap::FaceBitmap() : dc_(CreateCompatibleDC(nullptr)) {}

FaceBitmap::~FaceBitmap() {
    if (dc_ && original_) {
        SelectObject(dc_, original_);
    }
    if (bitmap_) {
        DeleteObject(bitmap_);
    }
    if (dc_) {
        DeleteDC(dc_);
    }
}

void FaceBitmap::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) {
        return;
    }
    HBITMAP resized = nullptr;
    void* bits = nullptr;
    if (width > 0 && height > 0 && dc_) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;  // top-down: row 0 first, as the canvas has it
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        resized = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    }
    if (!resized) {  // an empty size, or out of memory: an empty bitmap rather than a crash
        width = height = 0;
        bits = nullptr;
    }
    GdiFlush();
    const PixelCanvas next(static_cast<Pixel*>(bits), width, height,
                           std::ptrdiff_t{width} * sizeof(Pixel));
    next.TakeOver(Canvas());

    const HGDIOBJ previous = resized ? SelectObject(dc_, resized) : nullptr;
    if (!original_) {
        original_ = previous;
    } else if (!resized && original_) {
        SelectObject(dc_, original_);
    }
    if (bitmap_) {
        DeleteObject(bitmap_);
    }
    bitmap_ = resized;
    bits_ = static_cast<Pixel*>(bits);
    width_ = width;
    height_ = height;
}

PixelCanvas FaceBitmap::Canvas() const {
    GdiFlush();
    if (!bits_) {
        return {};
    }
    return PixelCanvas(bits_, width_, height_, std::ptrdiff_t{width_} * sizeof(Pixel));
}

bool FaceBitmap::BlockCopy(HDC target) const {
    if (!bits_) {
        return true;
    }
    GdiFlush();
    return BitBlt(target, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY) != FALSE;
}

}  // namespace gradientbutton

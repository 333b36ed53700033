/*
 * Makes the button font: EmbeddedFontFile returns the font resource's bytes from a module, and
 * WindowFont adds them to the process from memory, then asks for bold 9-pixel DejaVu Sans by name.
 * The font is created even when adding failed. The destructor releases the font object before
 * removing the added file.
 */
#include "window/win32/WindowFont.h"

#include "window/win32/ResourceIds.h"

namespace window {

namespace {
constexpr int kPixelSize = 9;
}

WindowFont::WindowFont(std::span<const std::byte> fontFile) {
    if (!fontFile.empty()) {
        DWORD fonts = 0;
        // The count of fonts added lands in fonts and is not used further.
        added_ = AddFontMemResourceEx(const_cast<std::byte*>(fontFile.data()),
                                      static_cast<DWORD>(fontFile.size()), nullptr, &fonts);
    }
    // A negative height asks for the em size in pixels, as Qt's pixel size does.
    font_ = CreateFontW(-kPixelSize, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                        DEFAULT_PITCH | FF_SWISS, L"DejaVu Sans");
}

WindowFont::~WindowFont() {
    if (font_) {
        DeleteObject(font_);
    }
    if (added_) {
        RemoveFontMemResourceEx(added_);
    }
}

std::span<const std::byte> EmbeddedFontFile(HMODULE module) {
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(REDAZO_FONT), RT_RCDATA);
    if (!resource) {
        return {};
    }
    const HGLOBAL loaded = LoadResource(module, resource);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) {
        return {};
    }
    // The span points into the module's loaded resource without copying.
    return {static_cast<const std::byte*>(bytes), SizeofResource(module, resource)};
}

}  // namespace window

#pragma once

#include <windows.h>

#include <span>

namespace window {

// The font of the window's buttons, as on Linux: the shipped DejaVu Sans Bold, 9 pixels,
// glyphs in whole pixels (no antialiasing). The font file is added to this process only,
// from memory; it stays added while the object lives.
class WindowFont {
  public:
    // The font from the bytes of its file; when they cannot be added, the system's font of
    // that name, if any, else its nearest match.
    explicit WindowFont(std::span<const std::byte> fontFile);
    ~WindowFont();
    WindowFont(const WindowFont&) = delete;
    WindowFont& operator=(const WindowFont&) = delete;

    HFONT Get() const { return font_; }
    bool FileAdded() const { return added_ != nullptr; }

  private:
    HANDLE added_ = nullptr;
    HFONT font_ = nullptr;
};

// The bytes of the program's embedded font (an RCDATA resource of `module`); empty when
// it is missing.
std::span<const std::byte> EmbeddedFontFile(HMODULE module);

}  // namespace window

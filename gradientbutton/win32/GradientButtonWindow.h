#pragma once

#include <windows.h>

#include "gradientbutton/ButtonHost.h"
#include "gradientbutton/GradientButton.h"
#include "gradientbutton/win32/ButtonFace.h"
#include "gradientbutton/win32/ButtonHint.h"
#include "gradientbutton/win32/WindowEnteredControl.h"

namespace gradientbutton {

// The gradient button as a Win32 child window of our own class. What the button is and
// does lives in its GradientButton, reached through Button() (see there for the properties
// and the events); the window shows it: it hands the button the mouse, key and focus
// messages, composes the face on its ButtonFace and copies it to the screen in one BitBlt.
// The background is never erased. Its PopupMenu opens as a Win32 popup menu (ButtonMenu),
// its Hint shows in a tooltip control (ButtonHint).
//
// The font (the one given with WM_SETFONT, not owned, or the window's own after a colour
// preset), the tab stop and the control id are the window's own.
//
// The object lives as long as its window: destroying the window deletes it.
class GradientButtonWindow : private ButtonHost {
  public:
    static constexpr const wchar_t* kClassName = L"RedazoGradientButton";

    // Registers the window class once per program; false when Windows refuses it.
    static bool RegisterClass(HINSTANCE instance);
    // A visible child window of `parent` with the tab stop, at `bounds` in the parent's
    // client pixels. It shares the record of the entered button with the gradient buttons
    // of its top-level window (see WindowEnteredControl). Null when the window cannot be
    // made.
    static GradientButtonWindow* Create(HWND parent, int id, const RECT& bounds);
    // The button of a window of the class, or null.
    static GradientButtonWindow* FromWindow(HWND window);

    HWND Window() const { return window_; }
    // The tooltip control of the hint; null when the system could not make one.
    HWND HintWindow() const { return hint_.Window(); }
    GradientButton& Button() { return button_; }
    const GradientButton& Button() const { return button_; }

    // The window's messages; public for the window procedure.
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    explicit GradientButtonWindow(HWND window);
    ~GradientButtonWindow() override;

    void Paint();
    bool HandleMouse(UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleKey(UINT message, WPARAM wParam, LPARAM lParam);

    // ButtonHost
    int Width() const override;
    int Height() const override;
    void Repaint() override;
    bool HasFocus() const override;
    void TakeFocus() override;
    EnteredControl& Entered() override { return entered_.Record(); }
    void CaptureMouse() override;
    void ReleaseMouse() override;
    int ShowPopupMenu(const PopupMenu& menu, Point at) override;
    void SetPresetFont(int pointSize, const char* face) override;

    HWND window_;
    WindowEnteredControl entered_{window_};
    GradientButton button_{*this};
    ButtonFace face_;
    HFONT font_ = nullptr;       // the text's font
    HFONT ownedFont_ = nullptr;  // made for a colour preset
    ButtonHint hint_{window_, button_};
    WPARAM menuKey_ = 0;  // the key that opened the menu, until it comes up
};

}  // namespace gradientbutton

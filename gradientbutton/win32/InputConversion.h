#pragma once

#include <windows.h>

#include "gradientbutton/ButtonInput.h"

namespace gradientbutton {

// The mouse and key messages of Win32 as the button's own inputs.

// WM_xBUTTONDOWN/UP/DBLCLK: `button` from the message, the position and the held keys
// from its parameters.
MouseInput ToMouseInput(MouseButton button, WPARAM wParam, LPARAM lParam);
// The X button (back or forward) of WM_XBUTTONDOWN/UP/DBLCLK.
MouseButton XButtonOf(WPARAM wParam);
// WM_KEYDOWN/UP and WM_SYSKEYDOWN/UP: the virtual key, Enter, the menu key (VK_APPS or
// Shift+F10, on a key-down), whether it repeats (bit 30 of lParam on a key-down: the key
// was down before), and the keys held now.
KeyInput ToKeyInput(WPARAM wParam, LPARAM lParam, bool keyDown);

}  // namespace gradientbutton

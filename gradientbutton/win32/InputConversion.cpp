#include "gradientbutton/win32/InputConversion.h"

namespace gradientbutton {
namespace {

bool Held(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

Modifiers HeldModifiers() {
    Modifiers modifiers = kNoModifier;
    if (Held(VK_SHIFT)) {
        modifiers |= kShift;
    }
    if (Held(VK_CONTROL)) {
        modifiers |= kControl;
    }
    if (Held(VK_MENU)) {
        modifiers |= kAlt;
    }
    if (Held(VK_LWIN) || Held(VK_RWIN)) {
        modifiers |= kMeta;
    }
    return modifiers;
}

constexpr LPARAM kExtendedKey = 1 << 24;
constexpr LPARAM kWasDown = 1 << 30;

}  // namespace

MouseInput ToMouseInput(MouseButton button, WPARAM wParam, LPARAM lParam) {
    MouseInput input;
    input.button = button;
    if (wParam & MK_SHIFT) {
        input.modifiers |= kShift;
    }
    if (wParam & MK_CONTROL) {
        input.modifiers |= kControl;
    }
    if (Held(VK_MENU)) {
        input.modifiers |= kAlt;
    }
    // Signed: a captured mouse reports positions left of and above the button.
    input.position = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return input;
}

MouseButton XButtonOf(WPARAM wParam) {
    switch (HIWORD(wParam)) {
        case XBUTTON1:
            return MouseButton::Back;
        case XBUTTON2:
            return MouseButton::Forward;
        default:
            return MouseButton::Other;
    }
}

KeyInput ToKeyInput(WPARAM wParam, LPARAM lParam, bool keyDown) {
    KeyInput input;
    input.code = static_cast<int>(wParam);
    input.enter = wParam == VK_RETURN;
    input.autoRepeat = keyDown && (lParam & kWasDown) != 0;
    input.modifiers = HeldModifiers();
    input.menu = keyDown && OpensMenu(wParam == VK_APPS, wParam == VK_F10, input.modifiers);
    // The keypad's Enter is the extended Return key.
    if (input.enter && (lParam & kExtendedKey)) {
        input.modifiers |= kKeypad;
    }
    return input;
}

}  // namespace gradientbutton

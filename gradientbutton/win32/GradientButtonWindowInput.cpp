#include <memory>

#include "gradientbutton/win32/GradientButtonWindow.h"
#include "gradientbutton/win32/Win32Input.h"

// The mouse and key messages of Win32, handed to the button. Any event handler may destroy
// the button: nothing of it is touched after a call into the button.

namespace gradientbutton {
namespace {

struct MouseMessage {
    UINT message;
    MouseButton button;
    enum { Down, DoubleClick, Up } kind;
};

constexpr MouseMessage kMouseMessages[] = {
    {WM_LBUTTONDOWN, MouseButton::Left, MouseMessage::Down},
    {WM_LBUTTONDBLCLK, MouseButton::Left, MouseMessage::DoubleClick},
    {WM_LBUTTONUP, MouseButton::Left, MouseMessage::Up},
    {WM_RBUTTONDOWN, MouseButton::Right, MouseMessage::Down},
    {WM_RBUTTONDBLCLK, MouseButton::Right, MouseMessage::DoubleClick},
    {WM_RBUTTONUP, MouseButton::Right, MouseMessage::Up},
    {WM_MBUTTONDOWN, MouseButton::Middle, MouseMessage::Down},
    {WM_MBUTTONDBLCLK, MouseButton::Middle, MouseMessage::DoubleClick},
    {WM_MBUTTONUP, MouseButton::Middle, MouseMessage::Up},
    {WM_XBUTTONDOWN, MouseButton::Other, MouseMessage::Down},
    {WM_XBUTTONDBLCLK, MouseButton::Other, MouseMessage::DoubleClick},
    {WM_XBUTTONUP, MouseButton::Other, MouseMessage::Up},
};

}  // namespace

bool GradientButtonWindow::HandleMouse(UINT message, WPARAM wParam, LPARAM lParam) {
    for (const MouseMessage& entry : kMouseMessages) {
        if (entry.message != message) {
            continue;
        }
        const bool xButton =
            message == WM_XBUTTONDOWN || message == WM_XBUTTONDBLCLK || message == WM_XBUTTONUP;
        const MouseInput input =
            ToMouseInput(xButton ? XButtonOf(wParam) : entry.button, wParam, lParam);
        if (entry.kind == MouseMessage::Up) {
            button_.MouseUp(input);
        } else {
            button_.MouseDown(input, entry.kind == MouseMessage::DoubleClick);
        }
        return true;
    }
    return false;
}

bool GradientButtonWindow::HandleKey(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN:
            button_.KeyDown(ToKeyInput(wParam, lParam, true));
            return true;
        case WM_CHAR:
            // UTF-16 units, "\r" for Enter (each repeat of a held key brings one more).
            button_.Character(static_cast<char16_t>(wParam));
            return true;
        case WM_KEYUP:
            button_.KeyUp(ToKeyInput(wParam, lParam, false));
            return true;
        default:
            return false;
    }
}

}  // namespace gradientbutton

#include "gradientbutton/win32/GradientButtonWindow.h"

#include <algorithm>
#include <cwchar>

#include "gradientbutton/win32/ButtonMenu.h"
#include "gradientbutton/win32/InputConversion.h"

namespace gradientbutton {
namespace {

LRESULT CALLBACK ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (GradientButtonWindow* button = GradientButtonWindow::FromWindow(window)) {
        return button->Handle(message, wParam, lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The screen's pixels per inch while the program is DPI-unaware: always 96.
constexpr int kPixelsPerInch = 96;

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

bool GradientButtonWindow::RegisterClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(instance, kClassName, &windowClass)) {
        return true;
    }
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;  // the second press of a double click is told apart
    windowClass.lpfnWndProc = ButtonProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass) != 0;
}

// The object is made once the window exists and kept in its user data; messages that come
// before that (creation's own) go to the default procedure.
GradientButtonWindow* GradientButtonWindow::Create(HWND parent, int id, const RECT& bounds) {
    const HWND window = CreateWindowExW(
        0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, bounds.left, bounds.top,
        bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
    if (!window) {
        return nullptr;
    }
    auto* const button = new GradientButtonWindow(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(button));
    if (parent) {
        const auto font = reinterpret_cast<HFONT>(SendMessageW(parent, WM_GETFONT, 0, 0));
        button->font_ = font;
    }
    return button;
}

GradientButtonWindow* GradientButtonWindow::FromWindow(HWND window) {
    wchar_t name[64] = {};
    if (!window || !GetClassNameW(window, name, 64) || std::wcscmp(name, kClassName) != 0) {
        return nullptr;
    }
    return reinterpret_cast<GradientButtonWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

GradientButtonWindow::GradientButtonWindow(HWND window) : window_(window) {}

GradientButtonWindow::~GradientButtonWindow() {
    if (ownedFont_) {
        DeleteObject(ownedFont_);
    }
}

LRESULT GradientButtonWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCDESTROY: {
            const HWND window = window_;
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            delete this;
            return DefWindowProcW(window, message, wParam, lParam);
        }
        case WM_ERASEBKGND:
            return 1;  // the face covers the whole window
        case WM_PAINT:
            Paint();
            return 0;
        case WM_SETFONT:
            font_ = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam)) {
                Repaint();
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font_);
        case WM_GETDLGCODE:
            // The characters, Enter's among them, come to the button; Tab and the hot keys
            // stay the window's.
            return DLGC_WANTCHARS | DLGC_WANTARROWS;
        case WM_SETFOCUS:
            button_.FocusArrived();
            return 0;
        case WM_KILLFOCUS: {
            // Only the activation leaves when the focus goes to no window or to another
            // top-level window (a message box).
            const HWND next = reinterpret_cast<HWND>(wParam);
            const bool activationOnly =
                !next || GetAncestor(next, GA_ROOT) != GetAncestor(window_, GA_ROOT);
            button_.FocusLeft(activationOnly);
            return 0;
        }
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lParam) != window_) {
                button_.CancelMousePress();
            }
            return 0;
        case WM_CANCELMODE:
            button_.CancelMousePress();
            break;
        case WM_ENABLE:
            if (!wParam) {
                button_.CancelMousePress();
            }
            return 0;  // the face looks the same enabled or disabled: no repaint
        case WM_CONTEXTMENU:
            // The button opens its menu from the right button's release and from the keys
            // itself; the system's own request, whatever made it, opens nothing more and
            // does not go on to the window.
            return 0;
        case WM_NOTIFY:
            if (hint_.Answer(*reinterpret_cast<NMHDR*>(lParam))) {
                return 0;
            }
            break;
        default:
            if (HandleMouse(message, wParam, lParam) || HandleKey(message, wParam, lParam)) {
                return 0;
            }
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void GradientButtonWindow::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    if (dc) {
        face_.Compose(button_, font_, Width(), Height());
        face_.BlockCopy(dc);
        EndPaint(window_, &paint);
    }
}

// The mouse and key messages of Win32, handed to the button. Any event handler may destroy
// the button: nothing of it is touched after a call into the button.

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

// The menu key and Shift+F10 (a system key: WM_SYSKEYDOWN) open the menu through the
// button; neither they nor their release reach the default procedure, which would ask for
// a context menu or the window's menu bar once more. Other system keys (Alt with a key, F10)
// stay the system's.
bool GradientButtonWindow::HandleKey(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            const KeyInput key = ToKeyInput(wParam, lParam, true);
            if (message == WM_SYSKEYDOWN && !key.menu) {
                return false;
            }
            if (key.menu) {
                menuKey_ = wParam;
            }
            button_.KeyDown(key);
            return true;
        }
        case WM_CHAR:
            // UTF-16 units, "\r" for Enter (each repeat of a held key brings one more).
            button_.Character(static_cast<char16_t>(wParam));
            return true;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            if (message == WM_SYSKEYUP && wParam != menuKey_) {
                return false;
            }
            if (wParam == menuKey_) {
                menuKey_ = 0;
            }
            button_.KeyUp(ToKeyInput(wParam, lParam, false));
            return true;
        default:
            return false;
    }
}

// ButtonHost

int GradientButtonWindow::Width() const {
    RECT client{};
    GetClientRect(window_, &client);
    return client.right - client.left;
}

int GradientButtonWindow::Height() const {
    RECT client{};
    GetClientRect(window_, &client);
    return client.bottom - client.top;
}

void GradientButtonWindow::Repaint() {
    InvalidateRect(window_, nullptr, FALSE);
}

bool GradientButtonWindow::HasFocus() const {
    return GetFocus() == window_;
}

void GradientButtonWindow::TakeFocus() {
    if (IsWindowVisible(window_) && IsWindowEnabled(window_)) {
        SetFocus(window_);
    }
}

void GradientButtonWindow::CaptureMouse() {
    SetCapture(window_);
}

void GradientButtonWindow::ReleaseMouse() {
    if (GetCapture() == window_) {
        ReleaseCapture();
    }
}

int GradientButtonWindow::ShowPopupMenu(const PopupMenu& menu, Point at) {
    POINT screen{at.x, at.y};
    ClientToScreen(window_, &screen);
    hint_.Hide();
    return TrackButtonMenu(window_, menu, screen);
}

void GradientButtonWindow::SetPresetFont(int pointSize, const char* face) {
    LOGFONTW font{};
    if (!font_ || !GetObjectW(font_, sizeof(font), &font)) {
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    }
    font.lfHeight = -MulDiv(pointSize, kPixelsPerInch, 72);
    if (face) {
        const int written = MultiByteToWideChar(CP_ACP, 0, face, -1, font.lfFaceName, LF_FACESIZE);
        font.lfFaceName[std::max(written, 1) - 1] = L'\0';
    }
    const HFONT made = CreateFontIndirectW(&font);
    if (!made) {
        return;  // the text keeps its font
    }
    if (ownedFont_) {
        DeleteObject(ownedFont_);
    }
    ownedFont_ = font_ = made;
    Repaint();
}

}  // namespace gradientbutton

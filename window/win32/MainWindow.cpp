/*
 * Implements the Win32 main window. A window procedure hands each message, through the pointer
 * stored at creation, to MainWindow::Handle. MainWindow also serves as the FormView through which
 * MainForm reaches the buttons, hides the window and shows messages. The constructor creates the
 * form, loads the background and accelerators, creates the hidden window and its buttons, and only
 * then runs FormCreate. The message loop offers every message to PreTranslate first. focus_
 * remembers the focused button across deactivation, boxes and disabled buttons, so that
 * RestoreFocus can put the focus back.
 */
#include "window/win32/MainWindow.h"

#include <stdexcept>
#include <utility>

#include "gradientbutton/win32/GradientButtonWindow.h"
#include "window/win32/MessageBoxes.h"
#include "window/win32/ResourceIds.h"

namespace window {

using gradientbutton::GradientButtonWindow;

namespace {

// Posted by the end request: the window closes once the running handler has returned.
constexpr UINT kEndMessage = WM_APP + 1;

// The MainWindow pointer arrives as CreateWindowExW's last argument and is kept in the window's
// user data from WM_NCCREATE on. Messages before that, or after WM_NCDESTROY clears it, go
// straight to DefWindowProcW.
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (auto* main = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        return main->Handle(window, message, wParam, lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool MainWindow::RegisterClasses(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(REDAZO_ICON));
    // The small icon is loaded separately at the system's small-icon size instead of being scaled
    // from the large one.
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(REDAZO_ICON),
                                                        IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    // The buttons' class is only registered if the window's class succeeded; both must succeed.
    return RegisterClassExW(&windowClass) != 0 && GradientButtonWindow::RegisterClass(instance);
}

MainWindow::MainWindow(HINSTANCE instance, switcher::Environment environment, HFONT font,
                       std::shared_ptr<Beeper> beeper)
    : instance_(instance) {
    // The form exists before the window is created, so any message that reaches Handle during
    // creation already finds form_.
    form_ = std::make_unique<MainForm>(
        static_cast<FormView&>(*this), std::move(environment),
        FormServices{.showException =
                         [this](const std::string& text) {
                             ShowExceptionBox(text);
                             TakeBackActivation();
                         },
                     .endApplication = [this] { PostMessageW(window_, kEndMessage, 0, 0); },
                     .beeper = std::move(beeper)});
    background_ = static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(REDAZO_BACKGROUND),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    accelerators_ = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(REDAZO_ACCELERATORS));

    // Centred on the primary screen; the frame adds nothing to a borderless window.
    const DWORD style = WS_POPUP | WS_CLIPCHILDREN;
    const DWORD extendedStyle = WS_EX_TOPMOST | WS_EX_APPWINDOW;
    RECT bounds{0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&bounds, style, FALSE, extendedStyle);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    // Centring example: on a 1920 by 1080 screen, a 400 by 300 window gets left 760 and top 390.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    // Each char becomes one wchar_t, so the title reads right only while kApplicationTitle stays
    // ASCII.
    const std::wstring title(kApplicationTitle.begin(), kApplicationTitle.end());
    window_ = CreateWindowExW(extendedStyle, kClassName, title.c_str(), style, left, top, width,
                              height, nullptr, nullptr, instance, this);
    // Handle sets window_ from the first message, so window_ is null here only when creation
    // failed.
    if (!window_) {
        throw std::runtime_error("the main window cannot be made (Windows error " +
                                 std::to_string(GetLastError()) + ")");
    }
    // The buttons are children and need the window first. FormCreate comes last so that its
    // handlers find every button in buttons_.
    BuildButtons(font);
    form_->FormCreate();
}

MainWindow::~MainWindow() {
    if (window_) {
        DestroyWindow(window_);
    }
    if (background_) {
        DeleteObject(background_);
    }
}

void MainWindow::BuildButtons(HFONT font) {
    for (std::size_t i = 0; i < kFormButtons.size(); ++i) {
        const ButtonLayout& layout = kFormButtons[i];
        const RECT bounds{layout.left, layout.top, layout.left + layout.width,
                          layout.top + layout.height};
        GradientButtonWindow* button =
            GradientButtonWindow::Create(window_, static_cast<int>(i) + 1, bounds);
        if (!button) {
            throw std::runtime_error("a button of the main window cannot be made");
        }
        SendMessageW(button->Window(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        ApplyLayout(button->Button(), layout);
        buttons_[i] = button;
    }
}

GradientButtonWindow* MainWindow::ButtonOf(FormButton button) const {
    // TabIndexOf gives the button's position in kFormButtons, which is also its slot in buttons_.
    return buttons_[TabIndexOf(button)];
}

void MainWindow::Show() {
    // FormShow runs while the window is still hidden and may request the end; the window is then
    // never shown.
    form_->FormShow();
    if (!window_ || form_->EndRequested()) {
        return;
    }
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    SetForegroundWindow(window_);
    RestoreFocus();
}

// The button that had the focus, else the first that can take it.
void MainWindow::RestoreFocus() {
    // focus_ may name a button switched off since. In that case the first enabled button in tab
    // order takes the focus, and with none enabled the window itself does.
    if (focus_ && IsWindowEnabled(focus_)) {
        SetFocus(focus_);
        return;
    }
    for (GradientButtonWindow* button : buttons_) {
        if (IsWindowEnabled(button->Window())) {
            SetFocus(button->Window());
            return;
        }
    }
    SetFocus(window_);
}

void MainWindow::MoveFocus(bool backwards) {
    const int count = static_cast<int>(buttons_.size());
    int current = -1;
    for (int i = 0; i < count; ++i) {
        // Finds the button holding the focus; current stays -1 when none does, for instance when
        // the window itself has it.
        if (buttons_[i]->Window() == GetFocus()) {
            current = i;
        }
    }
    // Adding count - 1 modulo count steps back by one. With six buttons, from index 0 the next is
    // (0 + 5) % 6 = 5.
    const int step = backwards ? count - 1 : 1;
    int next = current < 0 ? (backwards ? count - 1 : 0) : (current + step) % count;
    // Each button is tried at most once, so with every button disabled or hidden the focus stays
    // where it is.
    for (int tried = 0; tried < count; ++tried, next = (next + step) % count) {
        const HWND candidate = buttons_[next]->Window();
        if (IsWindowEnabled(candidate) && IsWindowVisible(candidate)) {
            SetFocus(candidate);
            return;
        }
    }
}

bool MainWindow::PreTranslate(MSG& message) {
    // Only messages for the window or its children are taken; a box's messages pass on untouched.
    if (!window_ || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) {
        return false;
    }
    // A matched accelerator is turned into a WM_COMMAND with 1 in the high word, handled in
    // Handle.
    if (accelerators_ && TranslateAcceleratorW(window_, accelerators_, &message)) {
        return true;
    }
    // Tab with Ctrl or Alt held is left to the system, and Shift reverses the direction. The high
    // bit of GetKeyState means the key is down.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
        (GetKeyState(VK_CONTROL) & 0x8000) == 0 && (GetKeyState(VK_MENU) & 0x8000) == 0) {
        MoveFocus((GetKeyState(VK_SHIFT) & 0x8000) != 0);
        return true;
    }
    if ((message.message == WM_KEYUP || message.message == WM_CHAR) && message.wParam == VK_TAB) {
        return true;  // the rest of a focus move
    }
    return false;
}

LRESULT MainWindow::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!window_) {
        window_ = window;  // from the first message on, before CreateWindowExW returns
    }
    switch (message) {
        case WM_COMMAND:
            // In WM_COMMAND the high word is 0 for a menu and 1 for an accelerator; a control's
            // notification code falls through to DefWindowProcW.
            if (HIWORD(wParam) == 1) {  // from the accelerator table
                switch (LOWORD(wParam)) {
                    case REDAZO_COMMAND_ESCAPE:
                        form_->PressHotKey(HotKey::Escape);
                        return 0;
                    case REDAZO_COMMAND_F1:
                        form_->PressHotKey(HotKey::F1);
                        return 0;
                    default:
                        break;
                }
            }
            break;
        case WM_ERASEBKGND:
            return 1;  // the picture covers the whole client area
        case WM_PAINT:
            PaintBackground();
            return 0;
        case WM_ACTIVATE:
            // On losing activation, the focused button is remembered and any press in progress on
            // a button is cancelled.
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus && IsChild(window_, focus)) {
                    focus_ = focus;
                }
                for (GradientButtonWindow* button : buttons_) {
                    if (button) {
                        button->Button().CancelMousePress();
                    }
                }
            } else if (!HIWORD(wParam)) {
                RestoreFocus();
            }
            return 0;
        case WM_SETFOCUS:
            RestoreFocus();
            return 0;
        // Both this and WM_CLOSE end in WM_DESTROY, whose WM_QUIT ends the message loop.
        case kEndMessage:
            DestroyWindow(window_);
            return 0;
        case WM_CLOSE:
            DestroyWindow(window_);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        // The last message of the window. A null window_ makes Closed true, buttons_ is cleared
        // because the child windows are gone, and the user data is zeroed so later messages bypass
        // Handle. The parameter `window` is used because window_ is now null.
        case WM_NCDESTROY: {
            window_ = nullptr;
            buttons_.fill(nullptr);
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            return DefWindowProcW(window, message, wParam, lParam);
        }
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void MainWindow::PaintBackground() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    if (!dc) {
        return;
    }
    const HDC picture = CreateCompatibleDC(dc);
    // The bitmap is drawn whole at kClientWidth x kClientHeight whatever rcPaint covers. Without a
    // memory DC or bitmap, only the damaged area is filled black.
    if (picture && background_) {
        const HGDIOBJ previous = SelectObject(picture, background_);
        BitBlt(dc, 0, 0, kClientWidth, kClientHeight, picture, 0, 0, SRCCOPY);
        // The DC's original bitmap is selected back before DeleteDC, so the background bitmap is
        // kept for the next paint.
        SelectObject(picture, previous);
    } else {
        FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    if (picture) {
        DeleteDC(picture);
    }
    EndPaint(window_, &paint);
}

gradientbutton::GradientButton& MainWindow::Button(FormButton button) {
    return ButtonOf(button)->Button();
}

void MainWindow::SwitchOff(FormButton button) {
    const HWND window = ButtonOf(button)->Window();
    // This is read before the button is disabled; MoveFocus then skips it because it is no longer
    // enabled.
    const bool hadFocus = GetFocus() == window;
    EnableWindow(window, FALSE);
    if (hadFocus) {
        MoveFocus(false);
    }
    // Forgotten so that RestoreFocus does not look for the focus on a disabled button.
    if (focus_ == window) {
        focus_ = nullptr;
    }
}

void MainWindow::SwitchOn(FormButton button) {
    EnableWindow(ButtonOf(button)->Window(), TRUE);
}

void MainWindow::Focus(FormButton button) {
    const HWND window = ButtonOf(button)->Window();
    // Remembered even while the window is hidden, so that Show's RestoreFocus lands on this
    // button.
    focus_ = window;
    if (IsWindowVisible(window_)) {
        SetFocus(window);
    }
}

void MainWindow::Hide() {
    ShowWindow(window_, SW_HIDE);
}

switcher::Answer MainWindow::ShowMessage(const switcher::Message& message) {
    // Owned by the window while it shows; on its own, centred on the screen, before it shows
    // and where it never does (a switch from the command line).
    const switcher::Answer answer =
        ShowMessageBox(IsWindowVisible(window_) ? window_ : nullptr, message);
    TakeBackActivation();
    return answer;
}

// A box without an owner gives the activation to no window in particular when it closes;
// the window takes it back, and the focus returns to the button that had it, as the
// desktop does for a box of the window's own.
void MainWindow::TakeBackActivation() {
    // Only while the window is shown. A hidden window, whether from a command-line switch or after
    // Hide, is not brought to the front.
    if (window_ && IsWindowVisible(window_)) {
        SetForegroundWindow(window_);
        SetActiveWindow(window_);
        RestoreFocus();
    }
}

}  // namespace window

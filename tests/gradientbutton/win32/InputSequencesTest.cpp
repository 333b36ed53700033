// The input sequences of the button (see InputSequences.h) on Win32: its window fed the
// messages a real mouse and keyboard produce, in a top-level window that, as the program's
// main window does, ends a press of its buttons when it loses the activation.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "gradientbutton/InputSequences.h"
#include "gradientbutton/win32/GradientButtonWindow.h"

using namespace gradientbutton;
using namespace button_inputs;

namespace {

// Class of the test's top-level windows. It is registered only if absent, since SetUp runs for
// every test.
constexpr const wchar_t* kTopClass = L"RedazoTestTopWindow";

// On WA_INACTIVE, ends the mouse press of every direct child that is a gradient button. FromWindow
// returning null lets any other child be skipped. Every message, this one included, still goes on
// to DefWindowProcW.
LRESULT CALLBACK TopProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) {
        for (HWND child = GetWindow(window, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (GradientButtonWindow* button = GradientButtonWindow::FromWindow(child)) {
                button->Button().CancelMousePress();
            }
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

constexpr LPARAM kReturnDown = 0x001C0001;    // scan code 0x1C, one press
constexpr LPARAM kReturnRepeat = 0x401C0001;  // bit 30: the key was down already
constexpr LPARAM kReturnUp = 0xC01C0001;      // bits 30 and 31: released
constexpr LPARAM kExtendedKey = 0x01000000;   // bit 24: the extended (keypad) key
// Space with scan code 0x39 and a repeat count of 1. The release sets bits 30 and 31, as kReturnUp
// does.
constexpr LPARAM kSpaceDown = 0x00390001;
constexpr LPARAM kSpaceUp = 0xC0390001;

// The fixture also acts as the InputDriver handed to RunSequences. Its overrides are how the
// sequences set up a run, perform steps and read back the button's state.
class Win32Pressing : public ::testing::Test, public InputDriver {
  protected:
    void SetUp() override {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        ASSERT_TRUE(GradientButtonWindow::RegisterClass(instance));
        WNDCLASSEXW topClass{};
        if (!GetClassInfoExW(instance, kTopClass, &topClass)) {
            topClass.cbSize = sizeof(topClass);
            topClass.lpfnWndProc = TopProcedure;
            topClass.hInstance = instance;
            topClass.lpszClassName = kTopClass;
            ASSERT_NE(RegisterClassExW(&topClass), 0);
        }
        top_ = CreateWindowExW(0, kTopClass, L"top", WS_POPUP | WS_VISIBLE, 0, 0, 300, 80, nullptr,
                               nullptr, instance, nullptr);
        // A second window of the same class, placed clear of the first. Activating it takes the
        // activation from top_, whose procedure then ends any press.
        elsewhere_ = CreateWindowExW(0, kTopClass, L"elsewhere", WS_POPUP | WS_VISIBLE, 400, 0, 40,
                                     40, nullptr, nullptr, instance, nullptr);
        ASSERT_NE(top_, nullptr) << "no window without a display";
        ASSERT_NE(elsewhere_, nullptr);
        button_ = GradientButtonWindow::Create(top_, 1, {0, 0, 100, 25});
        other_ = GradientButtonWindow::Create(top_, 2, {0, 40, 100, 65});
        ASSERT_NE(button_, nullptr);
        ASSERT_NE(other_, nullptr);
        // Given its own begin and end colours, which the sequences read back through BeginColor
        // and EndColor.
        button_->Button().SetBeginColor(kBegin);
        button_->Button().SetEndColor(kEnd);
        Watch();
    }
    void TearDown() override {
        if (top_) {
            DestroyWindow(top_);
        }
        if (elsewhere_) {
            DestroyWindow(elsewhere_);
        }
    }

    void Watch() {
        GradientButton& button = button_->Button();
        // After logging, a click can also move the focus or the activation elsewhere, as the
        // sequence's onClick asks. This lets the sequences check a press that loses the focus from
        // inside its own click.
        button.OnClick = [this] {
            Log("click");
            if (onClick_ == OnClickAlso::FocusOther) {
                SetFocus(other_->Window());
            } else if (onClick_ == OnClickAlso::ActivateOtherWindow) {
                Activate(elsewhere_);
            }
        };
        button.OnEnter = [this] { Log("enter"); };
        button.OnExit = [this] { Log("exit"); };
        other_->Button().OnEnter = [this] { Log("other enter"); };
        other_->Button().OnExit = [this] { Log("other exit"); };
        // Only the button and the double-click flag are logged; the position is left out.
        button.OnMouseDown = [this](MouseButton b, Modifiers, bool doubleClick, Point) {
            Log("mousedown " + Name(b) + (doubleClick ? " double" : ""));
        };
        button.OnMouseUp = [this](MouseButton b, Modifiers, bool, Point) {
            Log("mouseup " + Name(b));
        };
        button.OnKeyDown = [this](int key, Modifiers modifiers) {
            Log("keydown " + KeyName(key, modifiers));
        };
        button.OnKeyUp = [this](int key, Modifiers modifiers) {
            Log("keyup " + KeyName(key, modifiers));
        };
        button.OnKeyPress = [this](char16_t c) {
            // CR and LF are spelled out; any other character is logged as one char cut down from
            // its UTF-16 value.
            Log(std::string("keypress ") + (c == u'\r'   ? "CR"
                                            : c == u'\n' ? "LF"
                                                         : std::string(1, char(c))));
        };
    }

    static std::string Name(MouseButton b) {
        return b == MouseButton::Left ? "left" : b == MouseButton::Right ? "right" : "middle";
    }
    // The keypad flag in the modifiers is what tells Enter from Return; other keys are logged as
    // their names or virtual-key numbers.
    static std::string KeyName(int key, Modifiers modifiers) {
        if (key == VK_RETURN) {
            return (modifiers & kKeypad) ? "Enter" : "Return";
        }
        return key == VK_SPACE ? "Space" : std::to_string(key);
    }
    // Every log entry gets the driver's State() text appended, taken right after the event.
    void Log(const std::string& event) { log.push_back(event + " " + State()); }

    // Delivers the messages waiting in the queue.
    static void Pump() {
        MSG message;
        // Loops until the queue is empty. TranslateMessage comes before dispatch, so key messages
        // posted here would also produce their WM_CHAR.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    // Pumping after the activation change lets WM_ACTIVATE reach TopProcedure before the check.
    // Because a failed ASSERT only leaves this helper, callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Activate(HWND window) {
        SetForegroundWindow(window);
        SetActiveWindow(window);
        Pump();
        ASSERT_EQ(GetActiveWindow(), window);
    }

    void Prepare(const Sequence& sequence) override {
        // Each sequence starts with top_ active; any focusFirst other than "button" puts the focus
        // on the other button.
        ASSERT_NO_FATAL_FAILURE(Activate(top_));
        SetFocus((sequence.focusFirst == "button" ? button_ : other_)->Window());
        button_->Button().SetSwapColors(sequence.swapColors);
        onClick_ = sequence.onClick;
        Pump();
    }

    bool Pressed() const override { return button_->Button().Pressed(); }
    Color BeginColor() const override { return button_->Button().BeginColor(); }
    Color EndColor() const override { return button_->Button().EndColor(); }

    // Returns "none" when nothing has the focus or it lies under another top-level window, and "?"
    // for some other window inside top_.
    std::string Focus() const override {
        const HWND focus = GetFocus();
        if (focus == button_->Window()) {
            return "button";
        }
        if (focus == other_->Window()) {
            return "other";
        }
        return !focus || GetAncestor(focus, GA_ROOT) != top_ ? "none" : "?";
    }

    void Mouse(UINT message, WPARAM wParam, int x, int y) {
        // Mouse messages go straight to the button, wherever the focus is. MAKELPARAM packs each
        // coordinate into 16 bits, so -5 arrives as a value the button must read as signed.
        SendMessageW(button_->Window(), message, wParam, MAKELPARAM(x, y));
    }

    // Keys go where the keyboard focus is, as they do from a keyboard: the key's message,
    // then the character it types.
    static void Key(UINT message, WPARAM key, LPARAM lParam, wchar_t character) {
        const HWND target = GetFocus();
        // Fatal here because with no focused window there is nowhere to send the key.
        ASSERT_NE(target, nullptr);
        SendMessageW(target, message, key, lParam);
        if (character) {
            SendMessageW(target, WM_CHAR, character, lParam);
        }
    }

    // After every step, Pump delivers whatever the sent messages posted, such as focus or
    // activation changes.
    void Run(Step step) override {
        switch (step) {
            case Step::LeftDown:
                Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 10, 10);
                break;
            case Step::LeftUp:
                Mouse(WM_LBUTTONUP, 0, 10, 10);
                break;
            case Step::LeftUpOutside:  // the capture brings the release here
                Mouse(WM_LBUTTONUP, 0, -5, 40);
                break;
            case Step::LeftDoubleClick:
                Mouse(WM_LBUTTONDBLCLK, MK_LBUTTON, 10, 10);
                break;
            case Step::RightDown:
                Mouse(WM_RBUTTONDOWN, MK_RBUTTON, 10, 10);
                break;
            case Step::RightUp:
                Mouse(WM_RBUTTONUP, 0, 10, 10);
                break;
            case Step::MiddleDown:
                Mouse(WM_MBUTTONDOWN, MK_MBUTTON, 10, 10);
                break;
            case Step::MiddleUp:
                Mouse(WM_MBUTTONUP, 0, 10, 10);
                break;
            case Step::EnterDown:
                Key(WM_KEYDOWN, VK_RETURN, kReturnDown, L'\r');
                break;
            case Step::EnterRepeat:
                Key(WM_KEYDOWN, VK_RETURN, kReturnRepeat, L'\r');
                break;
            case Step::EnterRepeatUp:  // Windows sends no key-up while a key repeats
                break;
            case Step::EnterUp:
                Key(WM_KEYUP, VK_RETURN, kReturnUp, 0);
                break;
            case Step::KeypadEnterDown:
                Key(WM_KEYDOWN, VK_RETURN, kReturnDown | kExtendedKey, L'\r');
                break;
            case Step::KeypadEnterUp:
                Key(WM_KEYUP, VK_RETURN, kReturnUp | kExtendedKey, 0);
                break;
            case Step::CtrlEnterDown:  // Ctrl+Enter types a line feed
                Key(WM_KEYDOWN, VK_RETURN, kReturnDown, L'\n');
                break;
            case Step::CtrlEnterUp:
                Key(WM_KEYUP, VK_RETURN, kReturnUp, 0);
                break;
            case Step::SpaceDown:
                Key(WM_KEYDOWN, VK_SPACE, kSpaceDown, L' ');
                break;
            case Step::SpaceUp:
                Key(WM_KEYUP, VK_SPACE, kSpaceUp, 0);
                break;
            // top_ loses the activation here, so TopProcedure ends the button's mouse press.
            case Step::DeactivateWindow:
                ASSERT_NO_FATAL_FAILURE(Activate(elsewhere_));
                break;
        }
        Pump();
    }

    HWND top_ = nullptr;
    HWND elsewhere_ = nullptr;
    GradientButtonWindow* button_ = nullptr;
    GradientButtonWindow* other_ = nullptr;
    // Replaced in Prepare by each sequence's choice; it is read by the OnClick handler.
    OnClickAlso onClick_ = OnClickAlso::Nothing;
};

}  // namespace

// One test case runs every sequence listed for RunSequences, each through Prepare and Run.
TEST_F(Win32Pressing, EventSequences) {
    RunSequences(*this);
}

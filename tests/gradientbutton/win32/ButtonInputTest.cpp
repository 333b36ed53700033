// The gradient button's window fed the messages a real mouse and keyboard produce: what
// the Win32 part must translate (buttons, positions, bit 30 of a repeated key, WM_CHAR's
// carriage return, the capture, focus moves within the window and to other windows).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gradientbutton/win32/GradientButtonWindow.h"

using namespace gradientbutton;

namespace {

using Events = std::vector<std::string>;

// Two buttons, "button" and "other", in a visible, active top-level window (under Wine on
// the tests' own X server). Every event is logged with the button's state after it.
class ButtonInput : public ::testing::Test {
  protected:
    void SetUp() override {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        ASSERT_TRUE(GradientButtonWindow::RegisterClass(instance));
        top_ = CreateWindowExW(0, L"STATIC", L"top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                               nullptr, instance, nullptr);
        ASSERT_NE(top_, nullptr) << "no window without a display";
        SetForegroundWindow(top_);
        button_ = GradientButtonWindow::Create(top_, 1, {0, 0, 100, 25});
        other_ = GradientButtonWindow::Create(top_, 2, {0, 30, 100, 55});
        ASSERT_NE(button_, nullptr);
        ASSERT_NE(other_, nullptr);
        Watch(*button_, "");
        Watch(*other_, "other ");
        SetFocus(other_->Window());
        ASSERT_EQ(GetFocus(), other_->Window());
        log.clear();
    }
    void TearDown() override {
        if (top_) {
            DestroyWindow(top_);
        }
    }

    void Watch(GradientButtonWindow& watched, const std::string& name) {
        GradientButton& button = watched.Button();
        const auto state = [this] {
            return std::string(button_->Button().Pressed() ? " down" : " up");
        };
        button.OnClick = [this, name, state] { log.push_back(name + "click" + state()); };
        button.OnEnter = [this, name, state] { log.push_back(name + "enter" + state()); };
        button.OnExit = [this, name, state] { log.push_back(name + "exit" + state()); };
        button.OnMouseDown = [this, name, state](MouseButton b, Modifiers, bool dbl, Point p) {
            log.push_back(name + "mousedown " + std::to_string(int(b)) + (dbl ? " double" : "") +
                          " " + std::to_string(p.x) + "," + std::to_string(p.y) + state());
        };
        button.OnMouseUp = [this, name, state](MouseButton b, Modifiers, bool, Point p) {
            log.push_back(name + "mouseup " + std::to_string(int(b)) + " " + std::to_string(p.x) +
                          "," + std::to_string(p.y) + state());
        };
        button.OnKeyDown = [this, name, state](int key, Modifiers) {
            log.push_back(name + "keydown " + std::to_string(key) + state());
        };
        button.OnKeyUp = [this, name, state](int key, Modifiers) {
            log.push_back(name + "keyup " + std::to_string(key) + state());
        };
        button.OnKeyPress = [this, name, state](char16_t c) {
            log.push_back(name + "keypress " + std::to_string(int(c)) + state());
        };
    }

    void Send(UINT message, WPARAM wParam, LPARAM lParam) {
        SendMessageW(button_->Window(), message, wParam, lParam);
    }
    static LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

    HWND top_ = nullptr;
    GradientButtonWindow* button_ = nullptr;
    GradientButtonWindow* other_ = nullptr;
    Events log;
};

constexpr LPARAM kReturnDown = 0x001C0001;        // scan code 0x1C, one press
constexpr LPARAM kReturnRepeat = 0x401C0001;      // bit 30: the key was down already
constexpr LPARAM kReturnUp = 0xC01C0001;          // bits 30 and 31: released
constexpr LPARAM kKeypadReturnDown = 0x011C0001;  // bit 24: the extended (keypad) key

}  // namespace

TEST_F(ButtonInput, ALeftClickPressesCapturesClicksAndTakesTheFocus) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(10, 5));
    EXPECT_EQ(GetCapture(), button_->Window());
    Send(WM_LBUTTONUP, 0, At(12, 6));
    EXPECT_EQ(log, (Events{"mousedown 0 10,5 down", "click down", "other exit down", "enter down",
                           "mouseup 0 12,6 up"}));
    EXPECT_EQ(GetFocus(), button_->Window());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonInput, AReleaseOutsideTheCapturedButtonDoesNotClick) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(10, 5));
    Send(WM_LBUTTONUP, 0, At(-3, 40));  // left of and below the button: signed positions
    EXPECT_EQ(log, (Events{"mousedown 0 10,5 down", "other exit down", "enter down",
                           "mouseup 0 -3,40 up"}));
}

TEST_F(ButtonInput, TheSecondPressOfADoubleClickPressesWithoutAClick) {
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, At(1, 1));
    Send(WM_LBUTTONUP, 0, At(1, 1));
    EXPECT_EQ(log, (Events{"mousedown 0 double 1,1 down", "other exit down", "enter down",
                           "mouseup 0 1,1 up"}));
}

TEST_F(ButtonInput, OtherMouseButtonsRaiseTheirEventsOnly) {
    Send(WM_RBUTTONDOWN, MK_RBUTTON, At(2, 3));
    Send(WM_RBUTTONUP, 0, At(2, 3));
    Send(WM_MBUTTONDOWN, MK_MBUTTON, At(2, 3));
    Send(WM_MBUTTONUP, 0, At(2, 3));
    Send(WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON1), At(2, 3));
    EXPECT_EQ(log, (Events{"mousedown 1 2,3 up", "mouseup 1 2,3 up", "mousedown 2 2,3 up",
                           "mouseup 2 2,3 up", "mousedown 3 2,3 up"}));
    EXPECT_EQ(GetFocus(), other_->Window());
}

TEST_F(ButtonInput, EnterClicksAtItsCarriageReturnAndEveryRepeatClicksAgain) {
    SetFocus(button_->Window());
    log.clear();
    Send(WM_KEYDOWN, VK_RETURN, kReturnDown);
    Send(WM_CHAR, L'\r', kReturnDown);
    Send(WM_KEYDOWN, VK_RETURN, kReturnRepeat);
    Send(WM_CHAR, L'\r', kReturnRepeat);
    Send(WM_KEYUP, VK_RETURN, kReturnUp);
    EXPECT_EQ(log, (Events{"keydown 13 down", "click down", "keypress 13 down", "keydown 13 down",
                           "click down", "keypress 13 down", "keyup 13 up"}));
}

TEST_F(ButtonInput, KeypadEnterAndOtherKeys) {
    SetFocus(button_->Window());
    log.clear();
    Send(WM_KEYDOWN, VK_RETURN, kKeypadReturnDown);
    EXPECT_TRUE(button_->Button().Pressed());
    Send(WM_KEYUP, VK_RETURN, kReturnUp | kKeypadReturnDown);
    Send(WM_KEYDOWN, VK_SPACE, 0x00390001);
    Send(WM_CHAR, L' ', 0x00390001);
    Send(WM_KEYUP, VK_SPACE, 0xC0390001);
    EXPECT_EQ(log, (Events{"keydown 13 down", "keyup 13 up", "keydown 32 up", "keypress 32 up",
                           "keyup 32 up"}));
}

TEST_F(ButtonInput, TheFocusGoingToAnotherWindowDuringEnterBringsTheButtonUp) {
    SetFocus(button_->Window());
    Send(WM_KEYDOWN, VK_RETURN, kReturnDown);
    ASSERT_TRUE(button_->Button().Pressed());
    log.clear();
    // A box of another top-level window takes the focus: the activation only.
    Send(WM_KILLFOCUS, 0, 0);
    EXPECT_FALSE(button_->Button().Pressed());
    EXPECT_EQ(log, Events{}) << "no exit for the activation leaving";
}

TEST_F(ButtonInput, LosingTheCaptureEndsAPressWithoutAClick) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(10, 5));
    log.clear();
    SetCapture(other_->Window());
    EXPECT_FALSE(button_->Button().Pressed());
    Send(WM_LBUTTONUP, 0, At(10, 5));
    EXPECT_EQ(log,
              (Events{"other exit down", "enter down", "mouseup 0 -1,-1 up", "mouseup 0 10,5 up"}));
}

TEST_F(ButtonInput, EnterReachesTheButtonThroughItsDialogCode) {
    MSG enter{button_->Window(), WM_KEYDOWN, VK_RETURN, kReturnDown, 0, {0, 0}};
    const LRESULT code =
        SendMessageW(button_->Window(), WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter));
    EXPECT_TRUE(code & DLGC_WANTCHARS);
    EXPECT_FALSE(code & DLGC_WANTTAB) << "Tab stays the window's";
}

TEST_F(ButtonInput, TheButtonsOfATopLevelWindowShareTheRecordOfTheEnteredButton) {
    // A button of another top-level window is entered: the record of that window only.
    // Hidden, so that the activation stays where it is.
    const HWND secondTop = CreateWindowExW(0, L"STATIC", L"second", WS_POPUP, 300, 0, 200, 100,
                                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(secondTop, nullptr);
    GradientButtonWindow* third = GradientButtonWindow::Create(secondTop, 1, {0, 0, 100, 25});
    ASSERT_NE(third, nullptr);
    third->Button().OnEnter = [this] { log.push_back("third enter"); };
    third->Button().OnExit = [this] { log.push_back("third exit"); };
    SendMessageW(third->Window(), WM_SETFOCUS, 0, 0);
    EXPECT_EQ(log, Events{"third enter"});
    log.clear();

    // The focus comes back to the first window on another button than the one it left:
    // the button entered last there ("other") exits as the new one enters.
    SendMessageW(button_->Window(), WM_SETFOCUS, 0, 0);
    EXPECT_EQ(log, (Events{"other exit up", "enter up"}));
    DestroyWindow(secondTop);
}

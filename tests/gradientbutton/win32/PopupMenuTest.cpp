// The button's PopupMenu on Win32: opened by the right button's release, the menu key and
// Shift+F10, as a real popup menu that the test drives by keys once the menu waits for
// input (WM_ENTERIDLE, sent to the menu's owner, the button's window).
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gradientbutton/win32/GradientButtonWindow.h"
#include "text/Windows1251.h"

using namespace gradientbutton;

namespace {

using Events = std::vector<std::string>;

constexpr const wchar_t* kTopClass = L"RedazoTestMenuTopWindow";
constexpr WORD kEscapeCommand = 201;

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

class PopupMenuOnWin32;
PopupMenuOnWin32* current = nullptr;

// A top-level window with the button and another button, an Esc hot key in an accelerator
// table as the program's window has, and a menu of two items on the button. The events of
// the button, the menu's items as the menu shows them and the context-menu requests and
// hot keys that reach the top-level window are logged.
class PopupMenuOnWin32 : public ::testing::Test {
  protected:
    void SetUp() override {
        current = this;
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
        top_ = CreateWindowExW(0, kTopClass, L"top", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, nullptr,
                               nullptr, instance, nullptr);
        ASSERT_NE(top_, nullptr) << "no window without a display";
        SetForegroundWindow(top_);
        button_ = GradientButtonWindow::Create(top_, 1, {20, 10, 120, 35});
        other_ = GradientButtonWindow::Create(top_, 2, {20, 50, 120, 75});
        ASSERT_NE(button_, nullptr);
        ASSERT_NE(other_, nullptr);
        buttonWindow_ = button_->Window();
        ASSERT_TRUE(SetWindowSubclass(buttonWindow_, MenuOwnerProcedure, 1, 0));
        ACCEL escape{FVIRTKEY, VK_ESCAPE, kEscapeCommand};
        accelerators_ = CreateAcceleratorTableW(&escape, 1);
        ASSERT_NE(accelerators_, nullptr);

        menu_.items = {{std::string(text::Windows1251<"Сохранить набор «2.cfg»">),
                        [this] { log.push_back("first item"); }},
                       {std::string(text::Windows1251<"Проверить — набор">),
                        [this] { log.push_back("second item"); }}};
        menu_.OnPopup = [this] { log.push_back("popup"); };
        GradientButton& b = button_->Button();
        b.SetPopupMenu(&menu_);
        b.OnClick = [this] { log.push_back("click"); };
        b.OnEnter = [this] { log.push_back("enter"); };
        b.OnExit = [this] { log.push_back("exit"); };
        other_->Button().OnEnter = [this] { log.push_back("other enter"); };
        other_->Button().OnExit = [this] { log.push_back("other exit"); };
        b.OnMouseDown = [this](MouseButton which, Modifiers, bool, Point) {
            log.push_back(std::string("mousedown ") + Name(which) + State());
        };
        b.OnMouseUp = [this](MouseButton which, Modifiers, bool, Point) {
            log.push_back(std::string("mouseup ") + Name(which) + State());
        };
        b.OnKeyDown = [this](int key, Modifiers) { log.push_back("keydown " + KeyName(key)); };
        SetFocus(other_->Window());
        ASSERT_EQ(GetFocus(), other_->Window());
        Take();
    }
    void TearDown() override {
        if (top_) {
            DestroyWindow(top_);
        }
        if (accelerators_) {
            DestroyAcceleratorTable(accelerators_);
        }
        SetKeys({});
        current = nullptr;
    }

    static const char* Name(MouseButton which) {
        return which == MouseButton::Right ? "right" : which == MouseButton::Left ? "left" : "?";
    }
    static std::string KeyName(int key) {
        return key == VK_APPS ? "Apps" : key == VK_F10 ? "F10" : std::to_string(key);
    }
    std::string State() const {
        return IsWindow(buttonWindow_) && button_->Button().Pressed() ? " down" : " up";
    }
    std::string Focus() const {
        const HWND focus = GetFocus();
        return focus == buttonWindow_      ? "button"
               : focus == other_->Window() ? "other"
               : focus                     ? "?"
                                           : "none";
    }

    // The keys the thread sees held (GetKeyState), as a keyboard holding them leaves it.
    static void SetKeys(std::initializer_list<int> held) {
        BYTE keys[256] = {};
        for (const int key : held) {
            keys[key] = 0x80;
        }
        SetKeyboardState(keys);
    }

    // The key-down and key-up of each of `keys`, queued for the window with the focus: the
    // open menu takes them from the queue.
    static void QueueKeys(std::vector<UINT> keys) {
        for (const UINT key : keys) {
            const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
            PostMessageW(GetFocus(), WM_KEYDOWN, key, scan | 1);
            PostMessageW(GetFocus(), WM_KEYUP, key, scan | 0xC0000001);
        }
    }

    // Once the menu waits for input: `answer` runs, typically queueing keys for it.
    void AnswerMenu(std::function<void()> answer) { answer_ = std::move(answer); }

    // The messages still queued, through the accelerator table as the program's loop
    // takes them; then the events since the last call.
    Events Take() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (!TranslateAcceleratorW(top_, accelerators_, &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        return std::move(log);
    }

    static LRESULT CALLBACK TopProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (current && window == current->top_) {
            if (message == WM_CONTEXTMENU) {
                current->log.push_back("window context menu");
            } else if (message == WM_COMMAND && LOWORD(wParam) == kEscapeCommand) {
                current->log.push_back("hot key Esc");
                return 0;
            }
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    // The menu's messages to its owner.
    static LRESULT CALLBACK MenuOwnerProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam, UINT_PTR, DWORD_PTR) {
        if (current && message == WM_INITMENUPOPUP) {
            current->ListMenu(reinterpret_cast<HMENU>(wParam));
        } else if (current && message == WM_ENTERIDLE && wParam == MSGF_MENU && current->answer_) {
            // The menu is on the screen now: where its first item lies.
            RECT rect{};
            current->menuAt_ = GetMenuItemRect(nullptr, current->openMenu_, 0, &rect)
                                   ? POINT{rect.left, rect.top}
                                   : POINT{-1, -1};
            const std::function<void()> answer = std::move(current->answer_);
            current->answer_ = nullptr;
            answer();
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }

    void ListMenu(HMENU menu) {
        std::string items;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            wchar_t text[128] = {};
            GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
            items += (items.empty() ? "" : " | ") + Utf8(text);
        }
        log.push_back("menu: " + items + ", focus " + Focus() + State());
        openMenu_ = menu;
    }

    POINT ButtonOnScreen(int x, int y) const {
        POINT point{x, y};
        ClientToScreen(buttonWindow_, &point);
        return point;
    }

    void Send(UINT message, WPARAM wParam, LPARAM lParam) {
        SendMessageW(buttonWindow_, message, wParam, lParam);
    }

    HWND top_ = nullptr;
    HWND buttonWindow_ = nullptr;
    GradientButtonWindow* button_ = nullptr;
    GradientButtonWindow* other_ = nullptr;
    HACCEL accelerators_ = nullptr;
    PopupMenu menu_;
    std::function<void()> answer_;
    HMENU openMenu_ = nullptr;
    POINT menuAt_{-1, -1};
    Events log;
};

const std::string kItems = "menu: Сохранить набор «2.cfg» | Проверить — набор";

}  // namespace

TEST_F(PopupMenuOnWin32, TheRightButtonOpensTheMenuAtItsReleaseWithoutClickOrFocus) {
    Send(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 12));
    EXPECT_EQ(Take(), (Events{"mousedown right up"})) << "nothing opens at the press";
    AnswerMenu([] { QueueKeys({VK_DOWN, VK_DOWN, VK_RETURN}); });
    Send(WM_RBUTTONUP, 0, MAKELPARAM(10, 12));
    EXPECT_EQ(Take(),
              (Events{"mouseup right up", "popup", kItems + ", focus other up", "second item"}));
    const POINT at = ButtonOnScreen(10, 12);
    EXPECT_GE(menuAt_.x, at.x);
    EXPECT_GE(menuAt_.y, at.y);
    EXPECT_LT(menuAt_.x, at.x + 8) << "the menu opens at the pointer";
    EXPECT_LT(menuAt_.y, at.y + 8);
    EXPECT_EQ(Focus(), "other");
}

TEST_F(PopupMenuOnWin32, KeysOpenTheFocusedButtonsMenuBelowIt) {
    struct Case {
        const char* name;
        UINT message;
        UINT key;
        std::initializer_list<int> held;
        bool opens;
    };
    const Case cases[] = {
        {"menu key", WM_KEYDOWN, VK_APPS, {}, true},
        {"Shift+F10", WM_SYSKEYDOWN, VK_F10, {VK_SHIFT}, true},
        {"Ctrl+Shift+F10", WM_KEYDOWN, VK_F10, {VK_SHIFT, VK_CONTROL}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFocus(buttonWindow_);
        Take();
        AnswerMenu([] { QueueKeys({VK_DOWN, VK_RETURN}); });
        SetKeys(c.held);
        const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(c.key, MAPVK_VK_TO_VSC)) << 16;
        Send(c.message, c.key, scan | 1);
        SetKeys({});
        // Its release, and the context-menu request that the system would make of the keys.
        Send(c.message == WM_SYSKEYDOWN ? WM_SYSKEYUP : WM_KEYUP, c.key, scan | 0xC0000001);
        const std::string key = KeyName(static_cast<int>(c.key));
        if (c.opens) {
            EXPECT_EQ(Take(), (Events{"keydown " + key, "popup", kItems + ", focus button up",
                                      "first item"}));
            const POINT below = ButtonOnScreen(0, 25);
            EXPECT_GE(menuAt_.x, below.x);
            EXPECT_GE(menuAt_.y, below.y);
            EXPECT_LT(menuAt_.x, below.x + 8) << "the menu opens below the button";
            EXPECT_LT(menuAt_.y, below.y + 8);
        } else {
            answer_ = nullptr;
            EXPECT_EQ(Take(), (Events{"keydown " + key}));
        }
        EXPECT_EQ(Focus(), "button");
    }
}

TEST_F(PopupMenuOnWin32, EscClosesTheMenuWithoutChoosingAndWithoutTheWindowsHotKey) {
    SetFocus(buttonWindow_);
    Take();
    AnswerMenu([] { QueueKeys({VK_DOWN, VK_ESCAPE}); });
    Send(WM_KEYDOWN, VK_APPS, 0x015D0001);
    Send(WM_KEYUP, VK_APPS, 0xC15D0001);
    EXPECT_EQ(Take(), (Events{"keydown Apps", "popup", kItems + ", focus button up"}));
    EXPECT_EQ(Focus(), "button");
    EXPECT_TRUE(IsWindowVisible(top_));
    // With the menu closed, Esc is the window's again.
    QueueKeys({VK_ESCAPE});
    EXPECT_EQ(Take(), (Events{"hot key Esc"}));
}

TEST_F(PopupMenuOnWin32, TheSystemsContextMenuRequestsOpenNothing) {
    SetFocus(buttonWindow_);
    Take();
    AnswerMenu([] { EndMenu(); });
    Send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(buttonWindow_), -1);  // from the keyboard
    Send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(buttonWindow_), MAKELPARAM(30, 20));
    EXPECT_EQ(Take(), Events{});
}

TEST_F(PopupMenuOnWin32, AButtonDestroyedWhileItsMenuIsOpenChoosesNothing) {
    AnswerMenu([this] {
        QueueKeys({VK_DOWN, VK_RETURN});
        DestroyWindow(buttonWindow_);
    });
    Send(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    Send(WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(Take(), (Events{"mousedown right up", "mouseup right up", "popup",
                              kItems + ", focus other up"}));
    EXPECT_FALSE(IsWindow(buttonWindow_));
}

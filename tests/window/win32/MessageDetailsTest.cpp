// The question that comes with the reason of a failure (go on without a backup?) as a
// task dialog: owned by the main window, its title and text shown, No the default, and
// each way of closing it answered as the user meant. The dialog is found and answered
// from a second thread with the messages a keyboard and a mouse produce, while the test's
// thread waits in the dialog.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/Utf16.h"
#include "switcher/Messages.h"
#include "text/win32/Windows1251.h"
#include "window/win32/MessageBoxes.h"

using text::DecodeWindows1251;

namespace {

// What the answering thread saw of the dialog before it answered.
struct Seen {
    HWND dialog = nullptr;
    HWND owner = nullptr;
    std::wstring title;
    std::vector<std::wstring> texts;  // of every control inside
    int focusId = 0;                  // the control that has the focus
    LRESULT defaultId = 0;            // DM_GETDEFID
    bool leftOpen = false;            // open until the deadline
};

// The text of a window of any thread. GetWindowText would ask the window's thread, which
// waits for this one once the dialog has gone.
std::wstring TextOf(HWND window) {
    wchar_t text[512];
    const int length = InternalGetWindowText(window, text, std::size(text));
    return std::wstring(text, static_cast<std::size_t>(std::max(length, 0)));
}

// The sequence a keyboard sends for one key, to the window with the focus.
void PressKey(HWND focus, WPARAM key, wchar_t character) {
    const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    const LPARAM down = 1 | LPARAM(scan) << 16;
    const LPARAM up = down | LPARAM(1) << 30 | LPARAM(1) << 31;
    PostMessageW(focus, WM_KEYDOWN, key, down);
    if (character) {
        PostMessageW(focus, WM_CHAR, character, down);
    }
    PostMessageW(focus, WM_KEYUP, key, up);
}

// A click of the left mouse button in the middle of `button`.
void Click(HWND button) {
    RECT area{};
    GetClientRect(button, &area);
    const LPARAM middle = MAKELPARAM(area.right / 2, area.bottom / 2);
    PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    PostMessageW(button, WM_LBUTTONUP, 0, middle);
}

// How the user closes the dialog, given the dialog and its focused control.
using Answering = std::function<void(HWND dialog, HWND focus)>;

// On a thread of its own: waits for the visible window titled `title` of `thread` to take
// the focus, notes what it shows and answers it. What is still open after 20 s is
// answered No.
class Answerer {
  public:
    Answerer(DWORD thread, std::wstring title, Answering answering)
        : worker_([=, this] { Run(thread, title, answering); }) {}
    ~Answerer() { Finish(); }
    Answerer(const Answerer&) = delete;
    Answerer& operator=(const Answerer&) = delete;

    // Waits for the thread; what it saw.
    const Seen& Finish() {
        if (worker_.joinable()) {
            worker_.join();
        }
        return seen_;
    }

  private:
    // How long a dialog that is shown may stay without the focus before it is activated.
    static constexpr std::chrono::seconds kActivationWait{2};

    // The visible window of `thread` titled `title`, if any.
    static HWND Find(DWORD thread, const std::wstring& title) {
        struct Search {
            const std::wstring* title;
            HWND found;
        } search{&title, nullptr};
        EnumThreadWindows(
            thread,
            [](HWND window, LPARAM data) -> BOOL {
                auto* s = reinterpret_cast<Search*>(data);
                if (IsWindowVisible(window) && TextOf(window) == *s->title) {
                    s->found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    // The control inside `dialog` that has the focus of `thread`, if any.
    static HWND FocusIn(DWORD thread, HWND dialog) {
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        if (GetGUIThreadInfo(thread, &info) && info.hwndFocus && IsChild(dialog, info.hwndFocus)) {
            return info.hwndFocus;
        }
        return nullptr;
    }

    void Run(DWORD thread, const std::wstring& title, const Answering& answering) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
        HWND dialog = nullptr;
        HWND focus = nullptr;
        Clock::time_point nudge = Clock::now() + kActivationWait;
        while (!focus && Clock::now() < deadline) {
            dialog = Find(thread, title);
            focus = dialog ? FocusIn(thread, dialog) : nullptr;
            if (!focus) {
                // A dialog that was shown but never activated has no focus to look at:
                // under Wine without a window manager another X client may keep the X
                // server's focus when the dialog appears. It is activated as a click on
                // it would; where the dialog then puts the focus is still its own doing.
                if (dialog && Clock::now() > nudge) {
                    SetForegroundWindow(dialog);
                    nudge = Clock::now() + kActivationWait;
                }
                Sleep(10);
            }
        }
        if (focus) {
            seen_.dialog = dialog;
            seen_.owner = GetWindow(dialog, GW_OWNER);
            seen_.title = TextOf(dialog);
            EnumChildWindows(
                dialog,
                [](HWND child, LPARAM data) -> BOOL {
                    reinterpret_cast<Seen*>(data)->texts.push_back(TextOf(child));
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&seen_));
            seen_.focusId = GetDlgCtrlID(focus);
            seen_.defaultId = SendMessageW(dialog, DM_GETDEFID, 0, 0);
            answering(dialog, focus);
        }
        // What is still open at the deadline is answered No, so that a failing test ends.
        while ((dialog = Find(thread, title)) != nullptr) {
            if (!seen_.leftOpen && Clock::now() > deadline) {
                seen_.leftOpen = true;
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDNO)));
            }
            Sleep(10);
        }
    }

    Seen seen_;
    std::thread worker_;
};

// The main window's stand-in: a visible top-level window, always on top.
class TaskDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        owner_ = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 0, 0,
                                 325, 375, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(owner_, nullptr) << "no window without a display";
        SetForegroundWindow(owner_);
    }
    void TearDown() override {
        if (owner_) {
            DestroyWindow(owner_);
        }
    }

    HWND owner_ = nullptr;
};

struct Case {
    const char* name;
    Answering answering;
    switcher::Answer expected;
};

}  // namespace

TEST_F(TaskDialogTest, AQuestionWithDetailsIsOwnedShowsItsTextsAndDefaultsToNo) {
    switcher::Message question = switcher::BackupQuestion();
    question.details = "C:\\users\\pilot\\fs9.backup: Access denied.";
    const std::wstring title = DecodeWindows1251(question.title);
    const std::wstring text = DecodeWindows1251(question.text);
    const std::wstring details = platform::Utf8ToWide(question.details);

    const Case cases[] = {
        {"Enter", [](HWND, HWND focus) { PressKey(focus, VK_RETURN, L'\r'); },
         switcher::Answer::No},
        {"Yes clicked",
         [](HWND dialog, HWND) {
             const HWND yes = GetDlgItem(dialog, IDYES);
             ASSERT_NE(yes, nullptr);
             Click(yes);
         },
         switcher::Answer::Yes},
        {"Esc", [](HWND, HWND focus) { PressKey(focus, VK_ESCAPE, L'\x1B'); },
         switcher::Answer::No},
        {"close box", [](HWND dialog, HWND) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); },
         switcher::Answer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answerer answerer(GetCurrentThreadId(), title, c.answering);
        const switcher::Answer answer = window::ShowMessageBox(owner_, question);
        const Seen& seen = answerer.Finish();
        ASSERT_NE(seen.dialog, nullptr) << "no dialog titled as the question";
        EXPECT_EQ(seen.owner, owner_);
        EXPECT_EQ(seen.title, title);
        EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(), text), seen.texts.end());
        EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(), details), seen.texts.end());
        EXPECT_EQ(seen.focusId, IDNO);
        EXPECT_EQ(seen.defaultId, MAKELRESULT(IDNO, DC_HASDEFID));
        EXPECT_FALSE(seen.leftOpen);
        EXPECT_EQ(answer, c.expected);
    }
}

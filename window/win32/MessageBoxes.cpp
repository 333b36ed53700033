/*
 * Shows the program's messages with a Win32 message box, or with a task dialog when the message
 * has details. The plain box has no owner and is task modal; only the task dialog takes `owner`.
 * For a question, No is the default, and any result but IDYES counts as No.
 */
#include "window/win32/MessageBoxes.h"

#include <optional>

#include "platform/win32/Utf16.h"
#include "text/win32/Windows1251.h"
#include "window/ExceptionText.h"
#include "window/WindowTexts.h"
#include "window/win32/MessageDetails.h"

namespace window {

using text::DecodeWindows1251;

namespace {

UINT IconOf(switcher::MessageKind kind) {
    switch (kind) {
        case switcher::MessageKind::Error:
            return MB_ICONERROR;
        case switcher::MessageKind::Warning:
            return MB_ICONWARNING;
        case switcher::MessageKind::Question:
            return MB_ICONQUESTION;
        case switcher::MessageKind::Information:
            return MB_ICONINFORMATION;
    }
    // A kind outside the four gets no icon.
    return 0;
}

// No owner, on top of the always-on-top window, and every window of the program disabled
// while it is open.
constexpr UINT kBoxFlags = MB_TOPMOST | MB_TASKMODAL;

switcher::Answer PlainBox(const std::wstring& text, const std::wstring& title,
                          switcher::MessageKind kind) {
    if (kind != switcher::MessageKind::Question) {
        MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | IconOf(kind) | kBoxFlags);
        return switcher::Answer::Ok;
    }
    const int answer = MessageBoxW(nullptr, text.c_str(), title.c_str(),
                                   MB_YESNO | MB_DEFBUTTON2 | IconOf(kind) | kBoxFlags);
    return answer == IDYES ? switcher::Answer::Yes : switcher::Answer::No;
}

}  // namespace

switcher::Answer ShowMessageBox(HWND owner, const switcher::Message& message) {
    const std::wstring title = DecodeWindows1251(message.title);
    std::wstring text = DecodeWindows1251(message.text);
    if (message.details.empty()) {
        // Without details the owner is not used.
        return PlainBox(text, title, message.kind);
    }
    const std::wstring details = platform::Utf8ToWide(message.details);
    // An empty optional means no task dialog could be shown, and the message falls back to a plain
    // box.
    if (const std::optional<switcher::Answer> answer = ShowTaskDialog(
            owner, {.title = title, .text = text, .details = details, .kind = message.kind})) {
        return *answer;
    }
    // No task dialogs here: the reason is not lost, it follows the text.
    text += L"\n\n";
    text += details;
    return PlainBox(text, title, message.kind);
}

void ShowExceptionBox(const std::string& message) {
    const std::wstring title = DecodeWindows1251(kApplicationTitle);
    MessageBoxW(nullptr, platform::Utf8ToWide(ExceptionText(message)).c_str(), title.c_str(),
                MB_OK | MB_ICONERROR | kBoxFlags);
}

}  // namespace window

#include "window/win32/MessageDetails.h"

#include <commctrl.h>

#include "text/win32/Windows1251.h"
#include "window/WindowTexts.h"

namespace window {

namespace {

using TaskDialogIndirectFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// Looked up, not linked: a system without common controls 6 still starts the program.
TaskDialogIndirectFunction TaskDialogIndirectOfSystem() {
    static const TaskDialogIndirectFunction function = [] {
        HMODULE controls = GetModuleHandleW(L"comctl32.dll");
        if (!controls) {
            controls = LoadLibraryW(L"comctl32.dll");
        }
        if (!controls) {
            return TaskDialogIndirectFunction{};
        }
        return reinterpret_cast<TaskDialogIndirectFunction>(
            reinterpret_cast<void*>(GetProcAddress(controls, "TaskDialogIndirect")));
    }();
    return function;
}

PCWSTR IconOf(switcher::MessageKind kind) {
    switch (kind) {
        case switcher::MessageKind::Error:
            return TD_ERROR_ICON;
        case switcher::MessageKind::Warning:
            return TD_WARNING_ICON;
        case switcher::MessageKind::Question:
            return IDI_QUESTION;  // the system's, as MB_ICONQUESTION shows
        case switcher::MessageKind::Information:
            return TD_INFORMATION_ICON;
    }
    return nullptr;
}

// Esc reaches a dialog as the command IDCANCEL. Wine's task dialog (8.0) takes it only
// from a Cancel button, which ours do not have, and stays open, though its close box
// works; so the dialog's window procedure is wrapped to answer IDCANCEL with the button
// that Esc stands for (No, or OK), as Windows closes it with TDF_ALLOW_DIALOG_CANCELLATION.
constexpr wchar_t kOriginalProcedure[] = L"Redazo.TaskDialog.Procedure";
constexpr wchar_t kEscapeButton[] = L"Redazo.TaskDialog.EscapeButton";

LRESULT CALLBACK EscapeAnswersProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto original = reinterpret_cast<WNDPROC>(GetPropW(dialog, kOriginalProcedure));
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL && !GetDlgItem(dialog, IDCANCEL)) {
        const auto button = reinterpret_cast<INT_PTR>(GetPropW(dialog, kEscapeButton));
        return CallWindowProcW(original, dialog, TDM_CLICK_BUTTON, static_cast<WPARAM>(button), 0);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropW(dialog, kOriginalProcedure);
        RemovePropW(dialog, kEscapeButton);
    }
    return CallWindowProcW(original, dialog, message, wParam, lParam);
}

HRESULT CALLBACK Notified(HWND dialog, UINT notification, WPARAM, LPARAM, LONG_PTR escapeButton) {
    if (notification == TDN_CREATED && !GetPropW(dialog, kOriginalProcedure)) {
        SetPropW(dialog, kEscapeButton, reinterpret_cast<HANDLE>(escapeButton));
        SetPropW(dialog, kOriginalProcedure,
                 reinterpret_cast<HANDLE>(GetWindowLongPtrW(dialog, GWLP_WNDPROC)));
        SetWindowLongPtrW(dialog, GWLP_WNDPROC,
                          reinterpret_cast<LONG_PTR>(&EscapeAnswersProcedure));
    }
    return S_OK;
}

}  // namespace

std::optional<switcher::Answer> ShowTaskDialog(HWND owner, const TaskDialogTexts& texts) {
    const TaskDialogIndirectFunction taskDialogIndirect = TaskDialogIndirectOfSystem();
    if (!taskDialogIndirect) {
        return std::nullopt;
    }
    const bool question = texts.kind == switcher::MessageKind::Question;
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof(config);
    config.hwndParent = owner;
    // Esc and the close box answer No to a question, OK otherwise.
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    // A question's answers in Russian, as every other text of the program, whatever the
    // language of the system; OK is the system's own.
    const std::wstring yes = text::DecodeWindows1251(kYesText);
    const std::wstring no = text::DecodeWindows1251(kNoText);
    const TASKDIALOG_BUTTON answers[] = {{IDYES, yes.c_str()}, {IDNO, no.c_str()}};
    if (question) {
        config.pButtons = answers;
        config.cButtons = 2;
    } else {
        config.dwCommonButtons = TDCBF_OK_BUTTON;
    }
    config.pszWindowTitle = texts.title.c_str();
    config.pszMainIcon = IconOf(texts.kind);
    config.pszContent = texts.text.c_str();
    config.pszExpandedInformation = texts.details.c_str();
    const std::wstring showDetails = text::DecodeWindows1251(kShowDetailsText);
    const std::wstring hideDetails = text::DecodeWindows1251(kHideDetailsText);
    config.pszCollapsedControlText = showDetails.c_str();
    config.pszExpandedControlText = hideDetails.c_str();
    config.nDefaultButton = question ? IDNO : IDOK;
    config.pfCallback = &Notified;
    config.lpCallbackData = question ? IDNO : IDOK;
    int button = 0;
    if (FAILED(taskDialogIndirect(&config, &button, nullptr, nullptr))) {
        return std::nullopt;
    }
    if (!question) {
        return switcher::Answer::Ok;
    }
    return button == IDYES ? switcher::Answer::Yes : switcher::Answer::No;
}

}  // namespace window

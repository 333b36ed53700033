#include "gradientbutton/win32/ButtonHint.h"

#include <commctrl.h>

#include "text/win32/Windows1251.h"

namespace gradientbutton {

ButtonHint::ButtonHint(HWND window, const GradientButton& button) : button_(button) {
    // The tooltip class comes with the common controls, registered once per program.
    static const bool registered = [] {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    if (!registered) {
        return;
    }
    // A hint is plain text: an ampersand stays one.
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!tooltip_) {
        return;
    }
    // The whole window is the tool; the tooltip subclasses it to see its mouse messages.
    // The size of the oldest common controls that know every field used here, so that a
    // program without their version 6 gets its tooltip too.
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    if (!SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) {
        DestroyWindow(tooltip_);
        tooltip_ = nullptr;
    }
}

// The tooltip belongs to the button's top-level window, which destroys it first when it
// goes itself.
ButtonHint::~ButtonHint() {
    if (tooltip_ && IsWindow(tooltip_)) {
        DestroyWindow(tooltip_);
    }
}

void ButtonHint::Hide() const {
    if (tooltip_) {
        SendMessageW(tooltip_, TTM_POP, 0, 0);
    }
}

bool ButtonHint::Answer(NMHDR& header) {
    if (!tooltip_ || header.hwndFrom != tooltip_ || header.code != TTN_GETDISPINFOW) {
        return false;
    }
    // An empty text shows no tooltip.
    text_ = button_.ShowHint() ? text::DecodeWindows1251(button_.Hint()) : std::wstring();
    auto& info = reinterpret_cast<NMTTDISPINFOW&>(header);
    info.lpszText = text_.data();
    info.hinst = nullptr;
    return true;
}

}  // namespace gradientbutton

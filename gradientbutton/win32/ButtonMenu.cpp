#include "gradientbutton/win32/ButtonMenu.h"

#include <string>

#include "text/win32/Windows1251.h"

namespace gradientbutton {

int TrackButtonMenu(HWND owner, const PopupMenu& menu, POINT screenAt) {
    const HMENU handle = CreatePopupMenu();
    if (!handle) {
        return -1;
    }
    // The command of item i is i + 1: TrackPopupMenuEx returns 0 when none was chosen.
    UINT_PTR command = 0;
    for (const MenuItem& item : menu.items) {
        const std::wstring text = text::DecodeWindows1251(item.text);
        if (!AppendMenuW(handle, MF_STRING, ++command, text.c_str())) {
            DestroyMenu(handle);
            return -1;
        }
    }
    const BOOL chosen =
        TrackPopupMenuEx(handle, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                         screenAt.x, screenAt.y, owner, nullptr);
    DestroyMenu(handle);
    return chosen > 0 ? chosen - 1 : -1;
}

}  // namespace gradientbutton

#pragma once

#include <windows.h>

#include "gradientbutton/PopupMenu.h"

namespace gradientbutton {

// Shows `menu` as a Win32 popup menu owned by `owner` at `screenAt` (screen pixels) and
// returns when it has closed: the index of the item chosen, or -1 (Esc, a click elsewhere,
// a menu that could not be made). The items' Windows-1251 texts are decoded to UTF-16 as
// the button's text is.
int TrackButtonMenu(HWND owner, const PopupMenu& menu, POINT screenAt);

}  // namespace gradientbutton

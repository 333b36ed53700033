#pragma once

#include <QPoint>
#include <QWidget>

#include "gradientbutton/PopupMenu.h"

namespace gradientbutton {

// Shows `menu` as a Qt popup menu of `owner` at `globalAt` (screen pixels) and returns when
// it has closed: the index of the item chosen, or -1 (Esc, a click elsewhere, the owner
// deleted meanwhile). The items' Windows-1251 texts are decoded as the button's text is.
int ExecButtonMenu(QWidget& owner, const PopupMenu& menu, QPoint globalAt);

}  // namespace gradientbutton

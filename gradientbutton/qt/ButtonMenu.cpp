#include "gradientbutton/qt/ButtonMenu.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include "text/qt/Windows1251.h"

namespace gradientbutton {

int ExecButtonMenu(QWidget& owner, const PopupMenu& menu, QPoint globalAt) {
    // A child of the owner, so that it goes with the owner should that be deleted while
    // the menu is open; the pointer tells.
    const QPointer<QMenu> popup = new QMenu(&owner);
    for (const MenuItem& item : menu.items) {
        popup->addAction(text::DecodeWindows1251(item.text));
    }
    QAction* const chosen = popup->exec(globalAt);
    if (!popup) {
        return -1;
    }
    const int index = chosen ? static_cast<int>(popup->actions().indexOf(chosen)) : -1;
    delete popup.data();
    return index;
}

}  // namespace gradientbutton

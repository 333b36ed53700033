#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gradientbutton {

// One command of a popup menu: its text, a Windows-1251 byte string like a button's text,
// and what choosing it does.
struct MenuItem {
    std::string text;
    std::function<void()> onClick;
};

// The menu that a button opens on a right-click or from the keyboard (its PopupMenu
// property). The owner keeps it; several buttons may share one.
struct PopupMenu {
    std::vector<MenuItem> items;
    // Runs each time before the menu opens: the owner may bring the items' texts up to
    // date there.
    std::function<void()> OnPopup;
};

}  // namespace gradientbutton

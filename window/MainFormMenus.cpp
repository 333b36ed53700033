#include "gradientbutton/GradientButton.h"
#include "switcher/Messages.h"
#include "window/MainForm.h"
#include "window/WindowTexts.h"

// The popup menus of the buttons: what a pilot does between switches, from the window.
// Each item runs a command of the switching core, which shows its own boxes; the window
// stays open and the focus where it was.

namespace window {

gradientbutton::PopupMenu& MainForm::SetMenu(FormButton button) {
    gradientbutton::PopupMenu& menu = menus_[TabIndexOf(button)];
    menu.items = {
        {std::string(kSaveSetItem),
         [this, button] {
             runner_.Run([this, button] { core_.SaveControlSet(SetNumberOf(button)); });
         }},
        {std::string(kCheckSetItem),
         [this, button] {
             runner_.Run([this, button] { core_.CheckControlSet(SetNumberOf(button)); });
         }},
    };
    // The further-set button's set changes with "<" and ">": the texts name it anew each
    // time the menu opens.
    menu.OnPopup = [this, button, &menu] {
        const std::string number = switcher::NumberText(SetNumberOf(button));
        menu.items[0].text = std::string(kSaveSetItem) + number;
        menu.items[1].text = std::string(kCheckSetItem) + number;
    };
    return menu;
}

gradientbutton::PopupMenu& MainForm::QuitMenu() {
    gradientbutton::PopupMenu& menu = menus_[TabIndexOf(FormButton::Quit)];
    menu.items = {
        {std::string(kRestoreItem), [this] { runner_.Run([this] { core_.RestoreBackup(); }); }},
        {std::string(kSaveAsNewSetItem), [this] { runner_.Run([this] { SaveAsNewSet(); }); }},
    };
    return menu;
}

void MainForm::SaveAsNewSet() {
    if (const std::optional<int> saved = core_.SaveAsNewSet()) {
        ShowFurtherSet(*saved);
    }
}

void MainForm::ShowFurtherSet(int number) {
    // In the order the row was switched off; the focus stays where it is.
    view_.SwitchOn(FormButton::Less);
    view_.SwitchOn(FormButton::FurtherSet);
    view_.SwitchOn(FormButton::More);
    view_.Button(FormButton::FurtherSet).SetTag(number);
    UpdateAnotherCaption();
}

}  // namespace window

#include "gradientbutton/GradientButtonCore.h"
#include "window/MainForm.h"
#include "window/WindowTexts.h"

namespace window {

void MainForm::FormCreate() {
    runner_.Run([this] { Follow(core_.FormCreate()); });
}

void MainForm::FormShow() {
    runner_.Run([this] { Follow(core_.FormShow()); });
}

void MainForm::Click(FormButton button) {
    runner_.Run([this, button] {
        switch (button) {
            case FormButton::b_primary:
                Follow(core_.b_primaryClick());
                break;
            case FormButton::b_secondary:
                Follow(core_.b_secondaryClick());
                break;
            case FormButton::b_another:
                Follow(core_.b_anotherClick(view_.Button(FormButton::b_another).Tag()));
                break;
            case FormButton::b_less:
                StepFurtherSet(-1);
                break;
            case FormButton::b_more:
                StepFurtherSet(+1);
                break;
            case FormButton::b_quit:
                runner_.RequestEnd();
                break;
        }
    });
}

void MainForm::Enter(FormButton button) {
    runner_.Run([this, button] { ShowFocusColor(button); });
}

void MainForm::Exit(FormButton button) {
    runner_.Run([this, button] { ShowRestColor(button); });
}

void MainForm::PressHotKey(HotKey key) {
    switch (key) {
        case HotKey::Escape:
            Click(FormButton::b_quit);  // Esc works as the exit button
            return;
        case HotKey::F1:
            runner_.Run([this] { ShowAbout(); });
            return;
    }
}

void MainForm::ShowAbout() {
    switcher::Message about;
    about.text = kAboutText;
    about.title = kAboutTitle;
    about.kind = switcher::MessageKind::Information;
    ShowMessage(about);
}

void MainForm::ShowFocusColor(FormButton button) {
    view_.Button(button).SetFontColor(LayoutOf(button).focusColor);
}

void MainForm::ShowRestColor(FormButton button) {
    view_.Button(button).SetFontColor(kRestColor);
}

}  // namespace window

#include "gradientbutton/GradientButton.h"
#include "window/MainForm.h"
#include "window/WindowTexts.h"

namespace window {

void MainForm::FormCreate() {
    runner_.Run([this] {
        WireButtons();
        Follow(core_.FormCreate());
    });
}

void MainForm::FormShow() {
    runner_.Run([this] { Follow(core_.FormShow()); });
    // Then, when the window goes on: a start that will fail is told before the click.
    runner_.Run([this] {
        if (!runner_.EndRequested()) {
            core_.CheckSimulatorStart();
        }
    });
}

void MainForm::Click(FormButton button) {
    runner_.Run([this, button] {
        switch (button) {
            case FormButton::Primary:
                Follow(core_.b_primaryClick());
                break;
            case FormButton::Secondary:
                Follow(core_.b_secondaryClick());
                break;
            case FormButton::FurtherSet:
                Follow(core_.b_anotherClick(SetNumberOf(button)));
                break;
            case FormButton::Less:
                StepFurtherSet(-1);
                break;
            case FormButton::More:
                StepFurtherSet(+1);
                break;
            case FormButton::Quit:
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
            Click(FormButton::Quit);  // Esc works as the exit button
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

#include "gradientbutton/GradientButton.h"
#include "window/MainForm.h"
#include "window/WindowTexts.h"

namespace window {

void MainForm::FormCreate() {
    core_.FormCreate();
}

void MainForm::FormShow() {
    core_.FormShow();
}

void MainForm::b_primaryClick() {
    core_.b_primaryClick();
}

void MainForm::b_secondaryClick() {
    core_.b_secondaryClick();
}

void MainForm::b_anotherClick() {
    core_.b_anotherClick(view_.Button(FormButton::b_another).Tag());
}

void MainForm::b_quitClick() {
    RequestEnd();
}

void MainForm::hk_f1Click() {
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

void MainForm::b_primaryEnter() {
    ShowFocusColor(FormButton::b_primary);
}

void MainForm::b_primaryExit() {
    ShowRestColor(FormButton::b_primary);
}

void MainForm::b_secondaryEnter() {
    ShowFocusColor(FormButton::b_secondary);
}

void MainForm::b_secondaryExit() {
    ShowRestColor(FormButton::b_secondary);
}

void MainForm::b_anotherEnter() {
    ShowFocusColor(FormButton::b_another);
}

void MainForm::b_anotherExit() {
    ShowRestColor(FormButton::b_another);
}

void MainForm::b_lessEnter() {
    ShowFocusColor(FormButton::b_less);
}

void MainForm::b_lessExit() {
    ShowRestColor(FormButton::b_less);
}

void MainForm::b_moreEnter() {
    ShowFocusColor(FormButton::b_more);
}

void MainForm::b_moreExit() {
    ShowRestColor(FormButton::b_more);
}

void MainForm::b_quitEnter() {
    ShowFocusColor(FormButton::b_quit);
}

void MainForm::b_quitExit() {
    ShowRestColor(FormButton::b_quit);
}

}  // namespace window

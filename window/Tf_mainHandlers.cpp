/*
 * Forwards the window's clicks and its start to the switching core (core_), colours a button's
 * text while it holds the focus, and carries out what the core asks of the window. Exit and the
 * core's end requests both go only to runner_, so the program ends once the running handler has
 * returned, not inside it. The about box on F1 goes through the same ShowMessage that the core
 * uses.
 */
#include <string>

#include "gradientbutton/TGradientButton.h"
#include "window/MessageBoxes.h"
#include "window/Tf_main.h"
#include "window/WindowTexts.h"

namespace window {

namespace {

// Text colours: silver at rest, white while a button holds the focus, pale yellow for
// the exit button.
constexpr gradientbutton::TColor kRestColor = gradientbutton::clSilver;
constexpr gradientbutton::TColor kFocusColor = gradientbutton::clWhite;
constexpr gradientbutton::TColor kQuitFocusColor = 0x80FFFF;

}  // namespace

void Tf_main::FormCreate() {
    core_.FormCreate();
}

void Tf_main::FormShow() {
    core_.FormShow();
}

void Tf_main::b_primaryClick() {
    core_.b_primaryClick();
}

void Tf_main::b_secondaryClick() {
    core_.b_secondaryClick();
}

void Tf_main::b_anotherClick() {
    // The core is told which further set to switch to by the number kept in the button's Tag, not
    // by its caption.
    core_.b_anotherClick(b_another->Tag());
}

void Tf_main::b_quitClick() {
    // Only marks the end; closing here would end the program while this handler is still running.
    RequestEnd();
}

void Tf_main::hk_f1Click() {
    switcher::Message about;
    about.text = kAboutText;
    about.title = kAboutTitle;
    about.kind = switcher::MessageKind::Information;
    // The answer is dropped: the about box asks nothing.
    ShowMessage(about);
}

void Tf_main::b_primaryEnter() {
    b_primary->SetFontColor(kFocusColor);
}

void Tf_main::b_primaryExit() {
    b_primary->SetFontColor(kRestColor);
}

void Tf_main::b_secondaryEnter() {
    b_secondary->SetFontColor(kFocusColor);
}

void Tf_main::b_secondaryExit() {
    b_secondary->SetFontColor(kRestColor);
}

void Tf_main::b_anotherEnter() {
    b_another->SetFontColor(kFocusColor);
}

void Tf_main::b_anotherExit() {
    b_another->SetFontColor(kRestColor);
}

void Tf_main::b_lessEnter() {
    b_less->SetFontColor(kFocusColor);
}

void Tf_main::b_lessExit() {
    b_less->SetFontColor(kRestColor);
}

void Tf_main::b_moreEnter() {
    b_more->SetFontColor(kFocusColor);
}

void Tf_main::b_moreExit() {
    b_more->SetFontColor(kRestColor);
}

void Tf_main::b_quitEnter() {
    b_quit->SetFontColor(kQuitFocusColor);
}

// Every exit colour is the same rest colour, whichever focus colour the button had.
void Tf_main::b_quitExit() {
    b_quit->SetFontColor(kRestColor);
}

// What the switching core asks of the window.

switcher::Answer Tf_main::ShowMessage(const switcher::Message& message) {
    return ShowMessageBox(message);
}

void Tf_main::RequestEnd() {
    runner_.RequestEnd();
}

void Tf_main::SwitchOffFurtherSetRow() {
    // The whole row goes off together, so "<" and ">" can no longer step a number whose button is
    // switched off.
    b_less->setEnabled(false);
    b_another->setEnabled(false);
    b_more->setEnabled(false);
}

void Tf_main::SetAnotherText(const std::string& text) {
    b_another->SetButtonText(text);
}

void Tf_main::FocusQuitButton() {
    b_quit->setFocus(Qt::OtherFocusReason);
}

}  // namespace window

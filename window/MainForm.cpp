#include "window/MainForm.h"

#include <utility>

#include "gradientbutton/GradientButton.h"
#include "window/FailureReasons.h"

namespace window {

MainForm::MainForm(FormView& view, switcher::Environment environment, FormServices services)
    : view_(view),
      runner_(std::move(services.showException), std::move(services.endApplication)),
      beeper_(std::move(services.beeper)),
      core_(*this, std::move(environment)) {}

void MainForm::Handle(Handler handler) {
    runner_.Run([this, handler] { (this->*handler)(); });
}

MainForm::ButtonHandlers MainForm::HandlersOf(FormButton button) {
    switch (button) {
        case FormButton::b_primary:
            return {&MainForm::b_primaryClick, &MainForm::b_primaryEnter, &MainForm::b_primaryExit};
        case FormButton::b_secondary:
            return {&MainForm::b_secondaryClick, &MainForm::b_secondaryEnter,
                    &MainForm::b_secondaryExit};
        case FormButton::b_quit:
            return {&MainForm::b_quitClick, &MainForm::b_quitEnter, &MainForm::b_quitExit};
        case FormButton::b_another:
            return {&MainForm::b_anotherClick, &MainForm::b_anotherEnter, &MainForm::b_anotherExit};
        case FormButton::b_less:
            return {&MainForm::b_lessClick, &MainForm::b_lessEnter, &MainForm::b_lessExit};
        case FormButton::b_more:
            return {&MainForm::b_moreClick, &MainForm::b_moreEnter, &MainForm::b_moreExit};
    }
    return {&MainForm::b_quitClick, &MainForm::b_quitEnter, &MainForm::b_quitExit};
}

// Esc runs the exit button's click handler.
MainForm::Handler MainForm::HandlerOf(HotKey key) {
    switch (key) {
        case HotKey::Escape:
            return &MainForm::b_quitClick;
        case HotKey::F1:
            return &MainForm::hk_f1Click;
    }
    return &MainForm::hk_f1Click;
}

// What the switching core asks of the window.

switcher::Answer MainForm::ShowMessage(const switcher::Message& message) {
    if (!message.cause) {
        return view_.ShowMessage(message);
    }
    switcher::Message told = message;
    told.details = FailureDetails(*message.cause);
    return view_.ShowMessage(told);
}

void MainForm::RequestEnd() {
    runner_.RequestEnd();
}

void MainForm::SwitchOffFurtherSetRow() {
    view_.SwitchOff(FormButton::b_less);
    view_.SwitchOff(FormButton::b_another);
    view_.SwitchOff(FormButton::b_more);
}

void MainForm::SetAnotherText(const std::string& text) {
    view_.Button(FormButton::b_another).SetButtonText(text);
}

void MainForm::FocusQuitButton() {
    view_.Focus(FormButton::b_quit);
}

}  // namespace window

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

void WireButtons(MainForm& form, const std::function<ButtonEvents(FormButton)>& eventsOf) {
    for (const ButtonLayout& layout : kFormButtons) {
        const FormButton button = layout.button;
        const ButtonEvents events = eventsOf(button);
        events.click = [&form, button] { form.Click(button); };
        events.enter = [&form, button] { form.Enter(button); };
        events.exit = [&form, button] { form.Exit(button); };
    }
}

// The switching core's messages.

switcher::Answer MainForm::ShowMessage(const switcher::Message& message) {
    if (!message.cause) {
        return view_.ShowMessage(message);
    }
    switcher::Message told = message;
    told.details = FailureDetails(*message.cause);
    return view_.ShowMessage(told);
}

// What the window does after the core has worked.

void MainForm::Follow(switcher::StartupResult result) {
    switch (result) {
        case switcher::StartupResult::Ready:
            break;
        case switcher::StartupResult::End:
            runner_.RequestEnd();
            break;
        case switcher::StartupResult::NoFurtherSets:
            SwitchOffFurtherSetRow();
            break;
    }
}

void MainForm::Follow(switcher::SwitchResult result) {
    switch (result) {
        case switcher::SwitchResult::SimulatorRunning:
        case switcher::SwitchResult::Failed:
        case switcher::SwitchResult::Busy:
            break;
        case switcher::SwitchResult::SetInForce:
            view_.Focus(FormButton::Quit);
            break;
        case switcher::SwitchResult::SimulatorStarted:
        case switcher::SwitchResult::SimulatorNotStarted:
            runner_.RequestEnd();
            break;
    }
}

void MainForm::SwitchOffFurtherSetRow() {
    view_.SwitchOff(FormButton::Less);
    view_.SwitchOff(FormButton::FurtherSet);
    view_.SwitchOff(FormButton::More);
    view_.Button(FormButton::FurtherSet).SetButtonText("");
}

}  // namespace window

#include "window/MainForm.h"

#include <string>
#include <string_view>
#include <utility>

#include "gradientbutton/GradientButton.h"
#include "window/FailureReasons.h"
#include "window/WindowTexts.h"

namespace window {

MainForm::MainForm(FormView& view, switcher::Environment environment, FormServices services)
    : view_(view),
      runner_(std::move(services.showException), std::move(services.endApplication)),
      beeper_(std::move(services.beeper)),
      core_(*this, std::move(environment)) {
    // A switch that started the simulator takes the window off the screen while it watches
    // the start: the program ends after it, and only a start that failed is told.
    core_.SetOnSimulatorRunning([this] { view_.Hide(); });
}

void MainForm::WireButtons() {
    for (const ButtonLayout& layout : kFormButtons) {
        const FormButton button = layout.button;
        gradientbutton::GradientButton& shown = view_.Button(button);
        shown.OnClick = [this, button] { Click(button); };
        shown.OnEnter = [this, button] { Enter(button); };
        shown.OnExit = [this, button] { Exit(button); };
        gradientbutton::PopupMenu* menu = nullptr;
        std::string_view hint;
        switch (button) {
            case FormButton::Primary:
            case FormButton::Secondary:
            case FormButton::FurtherSet:
                menu = &SetMenu(button);
                hint = kSetHint;
                break;
            case FormButton::Quit:
                menu = &QuitMenu();
                hint = kQuitHint;
                break;
            case FormButton::Less:
            case FormButton::More:
                break;  // no menu, no hint
        }
        if (menu) {
            shown.SetPopupMenu(menu);
            shown.SetHint(std::string(hint));
            shown.SetShowHint(true);
        }
    }
}

int MainForm::SetNumberOf(FormButton button) {
    switch (button) {
        case FormButton::Primary:
            return 1;
        case FormButton::Secondary:
            return 2;
        default:
            return view_.Button(FormButton::FurtherSet).Tag();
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

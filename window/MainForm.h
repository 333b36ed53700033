#pragma once

#include <functional>
#include <memory>
#include <string>

#include "switcher/Switcher.h"
#include "switcher/WindowInterface.h"
#include "window/Beeper.h"
#include "window/FormView.h"
#include "window/HandlerRunner.h"
#include "window/MainFormLayout.h"

namespace window {

// What the main form uses beyond itself; the toolkit's window gives it.
struct FormServices {
    // Shows an error that escaped a handler, with the exception's own text (UTF-8).
    std::function<void(const std::string& message)> showException;
    // Ends the program once the end was requested and the handlers have returned.
    std::function<void()> endApplication;
    // The tone of a refused step of the further-set selector.
    std::shared_ptr<Beeper> beeper;
};

// The main window's own part, whatever toolkit shows it: the event handlers of the form
// and of its controls, the further-set selector, and the switching core they command.
// The toolkit's window (Tf_main on Qt) builds the controls from MainFormLayout, shows
// them through FormView, and runs a handler for each event through Handle.
//
// Every handler runs through one HandlerRunner: errors that escape a handler are shown
// and the window goes on, and an end request takes effect once the running handler has
// returned.
class MainForm : private switcher::WindowInterface {
  public:
    using Handler = void (MainForm::*)();
    struct ButtonHandlers {
        Handler click;
        Handler enter;
        Handler exit;
    };

    // Makes the form; it runs no handler yet and asks nothing of `view`.
    MainForm(FormView& view, switcher::Environment environment, FormServices services);
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // Runs a handler of the form.
    void Handle(Handler handler);
    // The handlers of a button's events (OnClick, OnEnter, OnExit) and of a hot key.
    static ButtonHandlers HandlersOf(FormButton button);
    static Handler HandlerOf(HotKey key);

    // True once the program was asked to end: main then skips or leaves its event loop.
    bool EndRequested() const { return runner_.EndRequested(); }

    const switcher::Switcher& Core() const { return core_; }

    // The event handlers. FormCreate runs when the window has been built, FormShow when it
    // is first shown, before it appears.
    void FormCreate();
    void FormShow();
    void b_primaryClick();
    void b_secondaryClick();
    void b_anotherClick();
    void b_quitClick();
    void hk_f1Click();
    void b_lessClick();
    void b_moreClick();
    void b_primaryEnter();
    void b_primaryExit();
    void b_secondaryEnter();
    void b_secondaryExit();
    void b_anotherEnter();
    void b_anotherExit();
    void b_lessEnter();
    void b_lessExit();
    void b_moreEnter();
    void b_moreExit();
    void b_quitEnter();
    void b_quitExit();

  private:
    // The text of a button in its focus colour, or in the colour at rest.
    void ShowFocusColor(FormButton button);
    void ShowRestColor(FormButton button);
    // Writes the caption of the further-set number into the further-set button.
    void UpdateAnotherCaption();
    // Moves the further-set number by `step` when that set's file exists, else beeps.
    void StepFurtherSet(int step);

    // What the switching core asks of the window.
    switcher::Answer ShowMessage(const switcher::Message& message) override;
    void RequestEnd() override;
    void SwitchOffFurtherSetRow() override;
    void SetAnotherText(const std::string& text) override;
    void FocusQuitButton() override;

    FormView& view_;
    HandlerRunner runner_;
    std::shared_ptr<Beeper> beeper_;
    switcher::Switcher core_;
};

}  // namespace window

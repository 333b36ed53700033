#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "gradientbutton/PopupMenu.h"
#include "switcher/Prompter.h"
#include "switcher/Switcher.h"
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
// The toolkit's window (window/qt/MainWindow, window/win32/MainWindow) builds the controls
// from MainFormLayout, shows them through FormView and hands the form its own events and
// the hot keys; FormCreate wires every event of every button to the form through the view.
//
// Every handler runs through one HandlerRunner: errors that escape a handler are shown
// and the window goes on, and an end request takes effect once the running handler has
// returned.
class MainForm : private switcher::Prompter {
  public:
    // Makes the form; it runs no handler yet and asks nothing of `view`.
    MainForm(FormView& view, switcher::Environment environment, FormServices services);
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // The form's events. FormCreate runs when the window has been built (its buttons'
    // events are wired to the form from then on), FormShow when it is first shown, before
    // it appears.
    void FormCreate();
    void FormShow();
    // A button's events: clicked, the keyboard focus entered it, the focus left it.
    void Click(FormButton button);
    void Enter(FormButton button);
    void Exit(FormButton button);
    // A window-wide hot key: Esc works as the exit button, F1 shows the about box.
    void PressHotKey(HotKey key);

    // True once the program was asked to end: main then skips or leaves its event loop.
    bool EndRequested() const { return runner_.EndRequested(); }

    // The program started with set `number` on its command line (see CommandLine.h): the
    // start-up checks (FormShow; FormCreate ran when the window was made), then the set's
    // switch command (switcher::Switcher::CommandLineSwitch), with their boxes. The window
    // is never shown, and the program ends afterwards whatever came of it: the result is
    // its exit status (ExitStatus).
    int SwitchWithoutWindow(int number);

    const switcher::Switcher& Core() const { return core_; }

  private:
    // Wires every event of every button to the form, through the view: the click, enter
    // and exit handlers of all six, and the popup menu and hint of the set buttons and of
    // the exit button.
    void WireButtons();
    // The set a set button stands for: 1, 2, or the further set the further-set button's
    // Tag names.
    int SetNumberOf(FormButton button);

    void ShowAbout();
    // Acts on what the start-up checks found and on what a switch command did.
    void Follow(switcher::StartupResult result);
    void Follow(switcher::SwitchResult result);
    // Switches off "<", the further-set button and ">", in that order, and empties the
    // further-set button's text.
    void SwitchOffFurtherSetRow();
    // The text of a button in its focus colour, or in the colour at rest.
    void ShowFocusColor(FormButton button);
    void ShowRestColor(FormButton button);
    // Writes the caption of the further-set number into the further-set button.
    void UpdateAnotherCaption();
    // Moves the further-set number by `step` when that set's file exists, else beeps.
    void StepFurtherSet(int step);

    // The buttons' popup menus (MainFormMenus.cpp), filled in the button's slot of menus_:
    // each set button's menu saves or checks its set, the exit button's restores the
    // backup or saves a new set.
    gradientbutton::PopupMenu& SetMenu(FormButton button);
    gradientbutton::PopupMenu& QuitMenu();
    void SaveAsNewSet();
    // Switches the further-set row on, when it was off, and shows set `number` there.
    void ShowFurtherSet(int number);

    // The switching core's messages, in the toolkit's message boxes.
    switcher::Answer ShowMessage(const switcher::Message& message) override;

    FormView& view_;
    HandlerRunner runner_;
    std::shared_ptr<Beeper> beeper_;
    switcher::Switcher core_;
    // The menus the buttons open, in the order of kFormButtons ("<" and ">" open none);
    // the buttons keep pointers to them.
    std::array<gradientbutton::PopupMenu, kFormButtons.size()> menus_;
};

}  // namespace window

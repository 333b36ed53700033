#pragma once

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
// from MainFormLayout, shows them through FormView, wires the buttons' events with
// WireButtons and hands the form its own events and the hot keys.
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

    // The form's events. FormCreate runs when the window has been built, FormShow when it
    // is first shown, before it appears.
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

    const switcher::Switcher& Core() const { return core_; }

  private:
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

    // The buttons' popup menus and hints (MainFormMenus.cpp): each set button's menu saves
    // or checks its set, the exit button's restores the backup or saves a new set.
    void AttachMenus();
    // The set a set button stands for: 1, 2, or the further set its Tag names.
    int SetNumberOf(FormButton button);
    void SaveAsNewSet();
    // Switches the further-set row on, when it was off, and shows set `number` there.
    void ShowFurtherSet(int number);

    // The switching core's messages, in the toolkit's message boxes.
    switcher::Answer ShowMessage(const switcher::Message& message) override;

    FormView& view_;
    HandlerRunner runner_;
    std::shared_ptr<Beeper> beeper_;
    switcher::Switcher core_;
    // The menus the buttons open; the buttons keep pointers to them.
    gradientbutton::PopupMenu primaryMenu_;
    gradientbutton::PopupMenu secondaryMenu_;
    gradientbutton::PopupMenu furtherSetMenu_;
    gradientbutton::PopupMenu quitMenu_;
};

// A button's three events as its toolkit offers them.
struct ButtonEvents {
    std::function<void()>& click;
    std::function<void()>& enter;
    std::function<void()>& exit;
};

// Wires the events of every button of the form (kFormButtons) to `form`; `eventsOf` gives
// the events of a button. Both toolkits' windows wire their buttons through it.
void WireButtons(MainForm& form, const std::function<ButtonEvents(FormButton)>& eventsOf);

}  // namespace window

#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "switcher/Switcher.h"
#include "switcher/WindowInterface.h"
#include "window/Beeper.h"
#include "window/HandlerRunner.h"

class QLabel;
class QShortcut;

namespace gradientbutton {
class TGradientButton;
}

namespace window {

// What the window does beyond itself; tests replace it.
struct WindowServices {
    // Ends the program once the end was requested and the handlers have returned;
    // by default it stops the application's event loop with exit code 0.
    std::function<void()> endApplication = nullptr;
    // The tone of a refused step of the further-set selector; by default the sound
    // card's, or the desktop's bell where there is none.
    std::shared_ptr<Beeper> beeper = nullptr;
};

// The program's only window: a small borderless, always-on-top window of 325 x 375
// pixels, centred on the screen, with the background picture and six gradient buttons:
// set 1, set 2, the further set between "<" and ">", and exit. Esc exits, F1 shows the
// about box.
//
// Creating it builds the controls and runs FormCreate; showing it the first time runs
// FormShow, before the window appears. Every handler runs through one HandlerRunner:
// errors that escape a handler are shown and the window goes on, and an end request
// takes effect once the running handler has returned.
class Tf_main : public QWidget, private switcher::WindowInterface {
    Q_OBJECT

  public:
    using Services = WindowServices;

    explicit Tf_main(switcher::Environment environment, Services services = {});
    ~Tf_main() override;

    // True once the program was asked to end: main then skips or leaves its event loop.
    bool EndRequested() const { return runner_.EndRequested(); }

    const switcher::Switcher& Core() const { return core_; }

    // The controls, in the order of their declaration.
    gradientbutton::TGradientButton* b_primary;
    gradientbutton::TGradientButton* b_secondary;
    gradientbutton::TGradientButton* b_quit;
    QLabel* background;
    QShortcut* hk_esc;
    QShortcut* hk_f1;
    gradientbutton::TGradientButton* b_another;  // Tag: the further-set number
    gradientbutton::TGradientButton* b_less;
    gradientbutton::TGradientButton* b_more;

    // The event handlers.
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

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    gradientbutton::TGradientButton* AddButton(const char* name, QRect geometry,
                                               std::string_view text);
    void WireHandlers();
    void Handle(void (Tf_main::*handler)());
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

    HandlerRunner runner_;
    std::shared_ptr<Beeper> beeper_;
    switcher::Switcher core_;
    bool shown_ = false;  // FormShow has run
};

}  // namespace window

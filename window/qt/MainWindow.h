#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "switcher/Switcher.h"
#include "window/Beeper.h"
#include "window/FormView.h"
#include "window/MainForm.h"
#include "window/MainFormLayout.h"

class QLabel;

namespace gradientbutton {
class GradientButtonWidget;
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

// The program's only window on Qt: the form of MainFormLayout, with the background
// picture and six gradient buttons: set 1, set 2, the further set between "<" and ">",
// and exit. Esc exits, F1 shows the about box. Its handlers are MainForm's.
//
// Creating it builds the controls and runs FormCreate; showing it the first time runs
// FormShow, before the window appears.
class MainWindow : public QWidget, private FormView {
    Q_OBJECT

  public:
    using Services = WindowServices;

    explicit MainWindow(switcher::Environment environment, Services services = {});
    ~MainWindow() override;

    // True once the program was asked to end: main then skips or leaves its event loop.
    bool EndRequested() const { return form_.EndRequested(); }

    const switcher::Switcher& Core() const { return form_.Core(); }
    MainForm& Form() { return form_; }

    // The button of the form that is `button`.
    gradientbutton::GradientButtonWidget* ButtonOf(FormButton button) const;
    // The background picture, under the buttons.
    QLabel* Background() const { return background_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    gradientbutton::GradientButtonWidget* AddButton(const ButtonLayout& layout);
    void AddHotKey(int key, HotKey hotKey);

    // FormView
    gradientbutton::GradientButton& Button(FormButton button) override;
    void SwitchOff(FormButton button) override;
    void SwitchOn(FormButton button) override;
    void Focus(FormButton button) override;
    void Hide() override;
    switcher::Answer ShowMessage(const switcher::Message& message) override;

    MainForm form_;
    QLabel* background_ = nullptr;
    // In the order of kFormButtons (the tab order).
    std::array<gradientbutton::GradientButtonWidget*, kFormButtons.size()> buttons_{};
    bool shown_ = false;  // FormShow has run
};

}  // namespace window

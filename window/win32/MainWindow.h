#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "switcher/Switcher.h"
#include "window/Beeper.h"
#include "window/FormView.h"
#include "window/MainForm.h"
#include "window/MainFormLayout.h"

namespace gradientbutton {
class GradientButtonWindow;
}

namespace window {

// The program's only window on Win32: a borderless, always-on-top top-level window of our
// own class, kClientWidth x kClientHeight, centred on the screen, with the background
// picture and the six gradient buttons of MainFormLayout. Esc and F1 come through the
// accelerator table, Tab and Shift+Tab move the focus in the form's tab order (both
// through PreTranslate, from the message loop). Its handlers are MainForm's.
//
// Creating it builds the window hidden and runs FormCreate; Show runs FormShow, then
// shows the window with the focus on the first button (or where a handler put it).
class MainWindow : private FormView {
  public:
    static constexpr const wchar_t* kClassName = L"RedazoMainWindow";

    // Registers the classes of the window and of its buttons; false when Windows refuses.
    static bool RegisterClasses(HINSTANCE instance);

    // `font` (the buttons' text) must outlive the window. Throws std::runtime_error when
    // the window cannot be made.
    MainWindow(HINSTANCE instance, switcher::Environment environment, HFONT font,
               std::shared_ptr<Beeper> beeper);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    void Show();
    HWND Window() const { return window_; }
    MainForm& Form() { return *form_; }
    // True once the program was asked to end: main then skips or leaves its message loop.
    bool EndRequested() const { return form_->EndRequested(); }
    // True once the window is gone: the message loop ends.
    bool Closed() const { return window_ == nullptr; }

    // The window's share of a message before it is dispatched: the hot keys and the
    // focus moves. True when the message was used up.
    bool PreTranslate(MSG& message);

    // The window's messages; public for the window procedure.
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // The button of the form that is `button`.
    gradientbutton::GradientButtonWindow* ButtonOf(FormButton button) const;

  private:
    void BuildButtons(HFONT font);
    // Moves the focus to the next (previous) enabled button in the tab order, round.
    void MoveFocus(bool backwards);
    void RestoreFocus();
    void TakeBackActivation();
    void PaintBackground();

    // FormView
    gradientbutton::GradientButton& Button(FormButton button) override;
    void SwitchOff(FormButton button) override;
    void SwitchOn(FormButton button) override;
    void Focus(FormButton button) override;
    void Hide() override;
    switcher::Answer ShowMessage(const switcher::Message& message) override;

    HINSTANCE instance_;
    HWND window_ = nullptr;
    HBITMAP background_ = nullptr;
    HACCEL accelerators_ = nullptr;
    // In the order of kFormButtons (the tab order).
    std::array<gradientbutton::GradientButtonWindow*, kFormButtons.size()> buttons_{};
    HWND focus_ = nullptr;  // the button that had the focus when the window lost it
    std::unique_ptr<MainForm> form_;
};

}  // namespace window

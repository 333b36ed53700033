#pragma once

#include <memory>

namespace gradientbutton {

class GradientButton;

// The gradient button of a window that last raised OnEnter and has not raised OnExit
// since. OnEnter and OnExit follow the focus moving between the controls of the window;
// the window losing and regaining the activation (a message box opens and closes) leaves
// the entered control as it is. Each top-level window with gradient buttons has one,
// which each toolkit's button finds from its window itself (WindowEnteredControl in qt/
// and in win32/) and hands the button through ButtonHost::Entered.
class EnteredControl {
  public:
    // The button, or nullptr when there is none or it no longer exists.
    GradientButton* Current() const;
    void SetCurrent(GradientButton* button);

  private:
    GradientButton* current_ = nullptr;
    std::weak_ptr<const bool> alive_;  // expires with the button
};

}  // namespace gradientbutton

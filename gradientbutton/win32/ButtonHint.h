#pragma once

#include <windows.h>

#include <string>

#include "gradientbutton/GradientButton.h"

namespace gradientbutton {

// The tooltip control that shows a button's Hint while the pointer rests on the button's
// window, when ShowHint is true and the hint is not empty. The control watches the
// window's mouse messages itself and asks for the text each time it is about to show it,
// so the hint shown is always the button's current one.
class ButtonHint {
  public:
    // A tooltip for `window`, which shows `button`; no tooltip (Window() null) when the
    // system cannot make one.
    ButtonHint(HWND window, const GradientButton& button);
    ~ButtonHint();
    ButtonHint(const ButtonHint&) = delete;
    ButtonHint& operator=(const ButtonHint&) = delete;

    HWND Window() const { return tooltip_; }
    // Hides the tooltip if it is up (a menu opens over it).
    void Hide() const;
    // The answer to the tooltip's WM_NOTIFY, which it sends to the button's window: true
    // when `header` was the tooltip's request for its text, now answered.
    bool Answer(NMHDR& header);

  private:
    const GradientButton& button_;
    HWND tooltip_ = nullptr;
    std::wstring text_;  // the text last handed out: the tooltip reads it after Answer
};

}  // namespace gradientbutton

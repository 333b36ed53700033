#pragma once

#include <windows.h>

#include "gradientbutton/EnteredControl.h"

namespace gradientbutton {

// The EnteredControl of a Win32 top-level window, kept in a property of the window while
// gradient buttons live in it: each button holds one of these, the first made in the window
// makes the record and the last destroyed deletes it. A button stays with the record of
// the top-level window it was made in.
class WindowEnteredControl {
  public:
    // Joins the record of the top-level window of `window`, made when it has none yet.
    explicit WindowEnteredControl(HWND window);
    ~WindowEnteredControl();
    WindowEnteredControl(const WindowEnteredControl&) = delete;
    WindowEnteredControl& operator=(const WindowEnteredControl&) = delete;

    EnteredControl& Record() const;

  private:
    struct Shared;

    HWND topLevel_;
    Shared* shared_;
};

}  // namespace gradientbutton

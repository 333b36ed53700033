#pragma once

#include "gradientbutton/ButtonInput.h"

namespace gradientbutton {

class EnteredControl;
struct PopupMenu;

// What the gradient button needs of its toolkit: the window or widget that shows it
// implements this, and hands its inputs to the button (GradientButton).
class ButtonHost {
  public:
    virtual ~ButtonHost() = default;

    // The size of the button in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Asks for a paint of the whole face; the requests made before the next paint give
    // one paint.
    virtual void Repaint() = 0;

    // True when the button has the keyboard focus.
    virtual bool HasFocus() const = 0;
    // Moves the keyboard focus to the button, when it is visible and enabled.
    virtual void TakeFocus() = 0;
    // The record, shared by the buttons of the button's top-level window, of the button
    // that raised OnEnter last.
    virtual EnteredControl& Entered() = 0;

    // Sends every mouse input to the button, wherever the pointer is, from a press of the
    // left button until its release (or the press is cancelled).
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;

    // Shows `menu` at `at`, in the button's pixels, and returns when it has closed: the
    // index of the item chosen, or -1 when none was (Esc, a click elsewhere). The menu
    // takes the keyboard while it is open, but the focus stays with the button.
    virtual int ShowPopupMenu(const PopupMenu& menu, Point at) = 0;

    // Gives the button's font the size of a colour preset, in points, and the face
    // `face` where it is not null.
    virtual void SetPresetFont(int pointSize, const char* face) = 0;
};

}  // namespace gradientbutton

#include "gradientbutton/EnteredControl.h"
#include "gradientbutton/GradientButton.h"

namespace gradientbutton {

void GradientButton::FocusArrived() {
    host_.Repaint();  // the focus mark appears
    EnteredControl& entered = host_.Entered();
    GradientButton* previous = entered.Current();
    if (previous == this) {
        return;  // the window is active again; the focus never left the button
    }
    // The focus moved while the window was inactive: the control that had it leaves now.
    entered.SetCurrent(this);
    if (previous) {
        previous->RaiseExit();
    }
    RaiseEnter();
}

void GradientButton::FocusLeft(bool windowActivationOnly) {
    host_.Repaint();  // the focus mark goes
    if (!windowActivationOnly) {
        EnteredControl& entered = host_.Entered();
        if (entered.Current() == this) {
            entered.SetCurrent(nullptr);
            RaiseExit();
        }
    }
    // The Enter key that pressed the button will come up elsewhere, if at all: the button
    // comes up now and leaves the focus where it went.
    if (pressedByKey_) {
        ReleaseSteps(false);
    }
}

void GradientButton::RaiseEnter() {
    if (OnEnter) {
        OnEnter();
    }
}

void GradientButton::RaiseExit() {
    if (OnExit) {
        OnExit();
    }
}

}  // namespace gradientbutton

#include <QFocusEvent>

#include "gradientbutton/EnteredControl.h"
#include "gradientbutton/TGradientButton.h"

namespace gradientbutton {
namespace {

// The focus arrives or leaves because the whole window gains or loses the activation
// (a message box or a popup opens or closes), not because it moves between controls.
bool WindowActivationOnly(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason ||
           event->reason() == Qt::PopupFocusReason;
}

}  // namespace

void TGradientButton::focusInEvent(QFocusEvent*) {
    update();  // the focus mark appears
    EnteredControl& entered = EnteredControl::Of(this);
    TGradientButton* previous = entered.Current();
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

void TGradientButton::focusOutEvent(QFocusEvent* event) {
    update();  // the focus mark goes
    if (!WindowActivationOnly(event)) {
        EnteredControl& entered = EnteredControl::Of(this);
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

void TGradientButton::RaiseEnter() {
    if (OnEnter) {
        OnEnter();
    }
}

void TGradientButton::RaiseExit() {
    if (OnExit) {
        OnExit();
    }
}

}  // namespace gradientbutton

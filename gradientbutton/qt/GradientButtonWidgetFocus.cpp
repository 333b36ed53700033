#include <QFocusEvent>

#include "gradientbutton/qt/GradientButtonWidget.h"
#include "gradientbutton/qt/WindowEnteredControl.h"

namespace gradientbutton {
namespace {

// The focus arrives or leaves because the whole window gains or loses the activation
// (a message box or a popup opens or closes), not because it moves between controls.
bool WindowActivationOnly(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason ||
           event->reason() == Qt::PopupFocusReason;
}

}  // namespace

void GradientButtonWidget::focusInEvent(QFocusEvent*) {
    button_.FocusArrived();
}

void GradientButtonWidget::focusOutEvent(QFocusEvent* event) {
    button_.FocusLeft(WindowActivationOnly(event));
}

EnteredControl& GradientButtonWidget::Entered() {
    return WindowEnteredControl::Of(this);
}

}  // namespace gradientbutton

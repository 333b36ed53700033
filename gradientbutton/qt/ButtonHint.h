#pragma once

#include <QHelpEvent>
#include <QWidget>

#include "gradientbutton/GradientButton.h"

namespace gradientbutton {

// Answers Qt's tooltip request (`event`, of type QEvent::ToolTip) for the widget `owner`
// that shows `button`: its Hint as a tooltip while the pointer stays on the widget, when
// ShowHint is true and the hint is not empty; otherwise no tooltip.
void ShowButtonHint(QWidget& owner, const GradientButton& button, const QHelpEvent& event);

}  // namespace gradientbutton

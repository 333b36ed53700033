#pragma once

#include <QKeyEvent>
#include <QMouseEvent>

#include "gradientbutton/ButtonInput.h"

namespace gradientbutton {

// Qt's mouse and key events as the button's own inputs.
MouseInput ToMouseInput(const QMouseEvent& event);
KeyInput ToKeyInput(const QKeyEvent& event);

}  // namespace gradientbutton

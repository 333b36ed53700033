#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPoint>

#include "gradientbutton/ButtonInput.h"

namespace gradientbutton {

// Qt's mouse and key events as the button's own inputs, and back for the events the
// widget raises in Qt's types.
MouseInput ToMouseInput(const QMouseEvent& event);
KeyInput ToKeyInput(const QKeyEvent& event);

Qt::MouseButton QtButton(MouseButton button);
Qt::KeyboardModifiers QtModifiers(Modifiers modifiers);
QPoint QtPoint(Point point);

}  // namespace gradientbutton

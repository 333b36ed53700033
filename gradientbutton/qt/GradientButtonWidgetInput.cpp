#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "gradientbutton/qt/GradientButtonWidget.h"
#include "gradientbutton/qt/QtInput.h"

// Qt's mouse and key events, handed to the button.

namespace gradientbutton {

void GradientButtonWidget::mousePressEvent(QMouseEvent* event) {
    button_.MouseDown(ToMouseInput(*event), false);
}

void GradientButtonWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    button_.MouseDown(ToMouseInput(*event), true);
}

void GradientButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    button_.MouseUp(ToMouseInput(*event));
}

// One key event of Qt is the key going down and the characters it types.
void GradientButtonWidget::keyPressEvent(QKeyEvent* event) {
    const KeyInput key = ToKeyInput(*event);
    const QPointer<GradientButtonWidget> alive(this);
    button_.KeyDown(key);
    if (!alive) {
        return;
    }
    for (const QChar character : event->text()) {
        button_.Character(character.unicode());
        if (!alive) {
            return;
        }
    }
    if (!key.enter) {
        QWidget::keyPressEvent(event);  // not ours: the window may want it
    }
}

void GradientButtonWidget::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) {
        return;  // the key is still down
    }
    const KeyInput key = ToKeyInput(*event);
    const QPointer<GradientButtonWidget> alive(this);
    button_.KeyUp(key);
    if (alive && !key.enter) {
        QWidget::keyReleaseEvent(event);
    }
}

bool GradientButtonWidget::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) {
        button_.CancelMousePress();
    }
    return QWidget::event(event);
}

void GradientButtonWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled()) {
            button_.CancelMousePress();
        }
        return;  // the face looks the same enabled or disabled: no repaint
    }
    QWidget::changeEvent(event);
}

}  // namespace gradientbutton

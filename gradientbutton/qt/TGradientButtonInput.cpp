#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "gradientbutton/qt/QtInput.h"
#include "gradientbutton/qt/TGradientButton.h"

// Qt's mouse and key events, handed to the core.

namespace gradientbutton {

void TGradientButton::mousePressEvent(QMouseEvent* event) {
    core_.MouseDown(ToMouseInput(*event), false);
}

void TGradientButton::mouseDoubleClickEvent(QMouseEvent* event) {
    core_.MouseDown(ToMouseInput(*event), true);
}

void TGradientButton::mouseReleaseEvent(QMouseEvent* event) {
    core_.MouseUp(ToMouseInput(*event));
}

// One key event of Qt is the key going down and the characters it types.
void TGradientButton::keyPressEvent(QKeyEvent* event) {
    const KeyInput key = ToKeyInput(*event);
    const QPointer<TGradientButton> alive(this);
    core_.KeyDown(key);
    if (!alive) {
        return;
    }
    for (const QChar character : event->text()) {
        core_.Character(character.unicode());
        if (!alive) {
            return;
        }
    }
    if (!key.enter) {
        QWidget::keyPressEvent(event);  // not ours: the window may want it
    }
}

void TGradientButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) {
        return;  // the key is still down
    }
    const KeyInput key = ToKeyInput(*event);
    const QPointer<TGradientButton> alive(this);
    core_.KeyUp(key);
    if (alive && !key.enter) {
        QWidget::keyReleaseEvent(event);
    }
}

bool TGradientButton::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) {
        core_.CancelMousePress();
    }
    return QWidget::event(event);
}

void TGradientButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled()) {
            core_.CancelMousePress();
        }
        return;  // the face looks the same enabled or disabled: no repaint
    }
    QWidget::changeEvent(event);
}

}  // namespace gradientbutton

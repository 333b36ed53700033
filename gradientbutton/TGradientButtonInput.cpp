#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

#include "gradientbutton/TGradientButton.h"

namespace gradientbutton {
namespace {

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// The button goes down once: a second press while it is down (a repeated key, Enter during
// a mouse press) changes nothing, so the colours are exchanged exactly while it is down.
void TGradientButton::PressSteps() {
    if (pressed_) {
        return;
    }
    pressed_ = true;
    if (swapColors_) {
        std::swap(beginColor_, endColor_);
    }
    update();
}

// Only a button that is down comes up: a release without its press changes nothing.
void TGradientButton::ReleaseSteps(bool takeFocus) {
    if (!pressed_) {
        return;
    }
    if (swapColors_) {
        std::swap(beginColor_, endColor_);
    }
    // OnExit of the control that had the focus and OnEnter of this one run here, with the
    // colours back and the button still down.
    if (takeFocus && isVisible() && isEnabled()) {
        setFocus(Qt::OtherFocusReason);
    }
    pressed_ = false;
    pressedByKey_ = false;
    update();
}

void TGradientButton::mousePressEvent(QMouseEvent* event) {
    MouseDown(event, false);
}

// The second press of a double click presses the button but arms no click.
void TGradientButton::mouseDoubleClickEvent(QMouseEvent* event) {
    MouseDown(event, true);
}

void TGradientButton::MouseDown(QMouseEvent* event, bool doubleClick) {
    if (event->button() == Qt::LeftButton) {
        mouseCaptured_ = true;
        clickArmed_ = !doubleClick;
        PressSteps();
    }
    if (OnMouseDown) {
        OnMouseDown(event->button(), event->modifiers(), doubleClick, event->position().toPoint());
    }
}

void TGradientButton::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        const bool click = clickArmed_ && rect().contains(position);
        mouseCaptured_ = false;
        clickArmed_ = false;
        if (click) {
            const QPointer<TGradientButton> alive(this);
            Click();  // while the button still looks down
            if (!alive) {
                return;
            }
        }
        ReleaseSteps(true);
    }
    if (OnMouseUp) {
        OnMouseUp(event->button(), event->modifiers(), false, position);
    }
}

// The press can no longer end in a release here (the window lost the activation, or the
// button was disabled): it ends as a release outside the button, without a click.
void TGradientButton::CancelMousePress() {
    if (!mouseCaptured_) {
        return;
    }
    mouseCaptured_ = false;
    clickArmed_ = false;
    ReleaseSteps(true);
    if (OnMouseUp) {
        OnMouseUp(Qt::LeftButton, Qt::NoModifier, false, QPoint(-1, -1));
    }
}

void TGradientButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool enter = IsEnter(key);
    if (enter && Focused() && !event->isAutoRepeat()) {
        PressSteps();
        pressedByKey_ = pressed_;
    }
    const QPointer<TGradientButton> alive(this);
    if (OnKeyDown) {
        OnKeyDown(key, event->modifiers());
        if (!alive) {
            return;
        }
    }
    // Every carriage return clicks, the repeated ones of a held key too; other keys and
    // Enter with modifiers that give no carriage return do not.
    for (const QChar character : event->text()) {
        if (character == u'\r' && Focused()) {
            Click();
            if (!alive) {
                return;
            }
        }
        if (OnKeyPress) {
            OnKeyPress(character);
            if (!alive) {
                return;
            }
        }
    }
    if (!enter) {
        QWidget::keyPressEvent(event);  // not ours: the window may want it
    }
}

void TGradientButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) {
        return;  // the key is still down
    }
    const int key = event->key();
    const bool enter = IsEnter(key);
    if (enter && Focused()) {
        ReleaseSteps(true);  // the focus is here already
    }
    if (OnKeyUp) {
        OnKeyUp(key, event->modifiers());
    }
    if (!enter) {
        QWidget::keyReleaseEvent(event);
    }
}

bool TGradientButton::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) {
        CancelMousePress();
    }
    return QWidget::event(event);
}

void TGradientButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled()) {
            CancelMousePress();
        }
        return;  // the face looks the same enabled or disabled: no repaint
    }
    QWidget::changeEvent(event);
}

}  // namespace gradientbutton

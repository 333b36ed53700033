#include <utility>

#include "gradientbutton/GradientButton.h"

namespace gradientbutton {

// The button goes down once: a second press while it is down (a repeated key, Enter during
// a mouse press) changes nothing, so the colours are exchanged exactly while it is down.
void GradientButton::PressSteps() {
    if (pressed_) {
        return;
    }
    pressed_ = true;
    if (swapColors_) {
        std::swap(beginColor_, endColor_);
    }
    host_.Repaint();
}

// Only a button that is down comes up: a release without its press changes nothing.
void GradientButton::ReleaseSteps(bool takeFocus) {
    if (!pressed_) {
        return;
    }
    if (swapColors_) {
        std::swap(beginColor_, endColor_);
    }
    // OnExit of the control that had the focus and OnEnter of this one run here, with the
    // colours back and the button still down.
    if (takeFocus) {
        host_.TakeFocus();
    }
    pressed_ = false;
    pressedByKey_ = false;
    host_.Repaint();
}

void GradientButton::MouseDown(const MouseInput& input, bool doubleClick) {
    if (input.button == MouseButton::Left) {
        mouseCaptured_ = true;
        host_.CaptureMouse();
        clickArmed_ = !doubleClick;
        PressSteps();
    }
    if (OnMouseDown) {
        OnMouseDown(input.button, input.modifiers, doubleClick, input.position);
    }
}

void GradientButton::MouseUp(const MouseInput& input) {
    if (input.button == MouseButton::Left) {
        const Point p = input.position;
        const bool inside = p.x >= 0 && p.x < host_.Width() && p.y >= 0 && p.y < host_.Height();
        const bool click = clickArmed_ && inside;
        // Marked released before the capture goes, so that losing the capture cancels
        // nothing.
        const bool captured = std::exchange(mouseCaptured_, false);
        clickArmed_ = false;
        if (captured) {
            host_.ReleaseMouse();
        }
        if (click) {
            const std::weak_ptr<const bool> alive = alive_;
            Click();  // while the button still looks down
            if (alive.expired()) {
                return;
            }
        }
        ReleaseSteps(true);
    }
    if (OnMouseUp) {
        OnMouseUp(input.button, input.modifiers, false, input.position);
    }
}

void GradientButton::CancelMousePress() {
    if (!mouseCaptured_) {
        return;
    }
    mouseCaptured_ = false;
    clickArmed_ = false;
    host_.ReleaseMouse();
    ReleaseSteps(true);
    if (OnMouseUp) {
        OnMouseUp(MouseButton::Left, kNoModifier, false, Point{-1, -1});
    }
}

void GradientButton::KeyDown(const KeyInput& input) {
    if (input.enter && Focused() && !input.autoRepeat) {
        PressSteps();
        pressedByKey_ = pressed_;
    }
    if (OnKeyDown) {
        OnKeyDown(input.code, input.modifiers);
    }
}

// Every carriage return clicks, the repeated ones of a held key too; other keys and
// Enter with modifiers that give no carriage return do not.
void GradientButton::Character(char16_t character) {
    if (character == u'\r' && Focused()) {
        const std::weak_ptr<const bool> alive = alive_;
        Click();
        if (alive.expired()) {
            return;
        }
    }
    if (OnKeyPress) {
        OnKeyPress(character);
    }
}

void GradientButton::KeyUp(const KeyInput& input) {
    if (input.autoRepeat) {
        return;  // the key is still down
    }
    if (input.enter && Focused()) {
        ReleaseSteps(true);  // the focus is here already
    }
    if (OnKeyUp) {
        OnKeyUp(input.code, input.modifiers);
    }
}

}  // namespace gradientbutton

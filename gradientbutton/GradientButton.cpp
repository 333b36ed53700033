#include "gradientbutton/GradientButton.h"

#include <utility>

#include "gradientbutton/EnteredControl.h"
#include "gradientbutton/GradientFills.h"
#include "gradientbutton/Presets.h"
#include "gradientbutton/SystemColors.h"

namespace gradientbutton {

GradientButton::GradientButton(ButtonHost& host) : host_(host) {}

GradientButton::~GradientButton() = default;

template <typename T>
void GradientButton::Store(T& field, const T& value) {
    if (field != value) {
        field = value;
        host_.Repaint();
    }
}

void GradientButton::SetHighlightColor(Color value) {
    Store(highlightColor_, value);
}

void GradientButton::SetShadowColor(Color value) {
    Store(shadowColor_, value);
}

void GradientButton::SetTextHighlight(Color value) {
    Store(textHighlight_, value);
}

void GradientButton::SetTextShadow(Color value) {
    Store(textShadow_, value);
}

void GradientButton::SetBeginColor(Color value) {
    Store(beginColor_, value);
}

void GradientButton::SetEndColor(Color value) {
    Store(endColor_, value);
}

void GradientButton::SetSwapColors(bool value) {
    swapColors_ = value;
}

void GradientButton::SetGradientStyle(gradientbutton::GradientStyle value) {
    Store(gradientStyle_, value);
}

void GradientButton::SetTextStyle(gradientbutton::TextStyle value) {
    Store(textStyle_, value);
}

void GradientButton::SetTextShadeType(ShadeStyle value) {
    Store(textShadeType_, value);
}

void GradientButton::SetBorderDepth(int value) {
    Store(borderDepth_, value);
}

void GradientButton::SetButtonText(const std::string& value) {
    Store(buttonText_, value);
}

void GradientButton::SetFontColor(Color value) {
    Store(fontColor_, value);
}

void GradientButton::SetPresetStyle(Preset value) {
    if (designing_) {
        ApplyPreset(value);
    }
    presetStyle_ = value;
    host_.Repaint();
}

void GradientButton::ApplyPreset(Preset preset) {
    const PresetValues* values = PresetOf(preset);
    if (!values) {
        return;
    }
    beginColor_ = values->beginColor;
    endColor_ = values->endColor;
    host_.SetPresetFont(kPresetFontPointSize,
                        preset == Preset::None ? kPresetNoneFontFace : nullptr);
    fontColor_ = values->fontColor;
    gradientStyle_ = values->gradientStyle;
    textStyle_ = values->textStyle;
    textShadeType_ = values->textShadeType;
    textHighlight_ = values->textHighlight;
    textShadow_ = values->textShadow;
    highlightColor_ = values->highlightColor;
    shadowColor_ = values->shadowColor;
}

void GradientButton::Click() {
    if (OnClick) {
        OnClick();
    }
}

// The focus, and the control the pilot is in (OnEnter, OnExit).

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

// Presses and releases by mouse and key.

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
        const std::weak_ptr<const bool> alive = alive_;
        OnMouseUp(input.button, input.modifiers, false, input.position);
        if (alive.expired()) {
            return;
        }
    }
    if (input.button == MouseButton::Right) {
        OpenPopupMenu(input.position);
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
        const std::weak_ptr<const bool> alive = alive_;
        OnKeyDown(input.code, input.modifiers);
        if (alive.expired()) {
            return;
        }
    }
    // From the keyboard the menu opens below the button.
    if (input.menu && Focused()) {
        OpenPopupMenu(Point{0, host_.Height()});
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

// The popup menu.

void GradientButton::OpenPopupMenu(Point at) {
    if (!popupMenu_) {
        return;
    }
    const std::weak_ptr<const bool> alive = alive_;
    if (popupMenu_->OnPopup) {
        popupMenu_->OnPopup();
        if (alive.expired() || !popupMenu_) {
            return;
        }
    }
    if (popupMenu_->items.empty()) {
        return;
    }
    const int chosen = host_.ShowPopupMenu(*popupMenu_, at);
    if (alive.expired() || !popupMenu_ || chosen < 0 ||
        static_cast<std::size_t>(chosen) >= popupMenu_->items.size()) {
        return;
    }
    // A copy: the command may change the menu or destroy the button.
    const std::function<void()> command =
        popupMenu_->items[static_cast<std::size_t>(chosen)].onClick;
    if (command) {
        command();
    }
}

// The face.

void GradientButton::ComposeFace(const PixelCanvas& canvas, FaceText& text) const {
    FillGradient(gradientStyle_, canvas, Gradient::Between(beginColor_, endColor_));

    const Pixel highlight = ResolveColor(highlightColor_);
    const Pixel shadow = ResolveColor(shadowColor_);
    if (pressed_) {
        canvas.Frame3D(shadow, highlight, std::int64_t{borderDepth_} + 1);
    } else {
        canvas.Frame3D(highlight, shadow, borderDepth_);
    }

    const int p = pressed_ ? 1 : 0;
    switch (textStyle_) {
        case gradientbutton::TextStyle::Normal:
            DrawTextCopies(canvas, text, p, {{fontColor_, 0}});
            break;
        case gradientbutton::TextStyle::Raised:
            if (textShadeType_ == ShadeStyle::Heavy) {
                DrawTextCopies(canvas, text, p,
                               {{textHighlight_, -1}, {textShadow_, +1}, {fontColor_, 0}});
            } else {
                DrawTextCopies(canvas, text, p, {{textHighlight_, -1}, {fontColor_, 0}});
            }
            break;
        case gradientbutton::TextStyle::Lowered:
            if (textShadeType_ == ShadeStyle::Heavy) {
                DrawTextCopies(canvas, text, p,
                               {{textShadow_, -1}, {textHighlight_, +1}, {fontColor_, 0}});
            } else {
                DrawTextCopies(canvas, text, p, {{textHighlight_, +1}, {fontColor_, 0}});
            }
            break;
    }

    if (Focused()) {
        canvas.DrawFocusRect({1, 1, canvas.Width() - 1, canvas.Height() - 1});
    }
}

// Each copy with displacement d lies at (X0 + d - p, Y0 + d - p), the text centred on the
// face (cut on both sides when it is wider) and moved up and left by p while pressed.
void GradientButton::DrawTextCopies(const PixelCanvas& canvas, FaceText& text, int p,
                                    std::initializer_list<TextCopy> copies) const {
    if (buttonText_.empty()) {
        return;
    }
    const TextExtent extent = text.Extent(buttonText_);
    const int x0 = (canvas.Width() - extent.width) / 2;
    const int y0 = (canvas.Height() - extent.height) / 2;
    for (const TextCopy& copy : copies) {
        text.Paint(x0 + copy.displacement - p, y0 + copy.displacement - p, buttonText_,
                   ResolveColor(copy.color));
    }
}

}  // namespace gradientbutton

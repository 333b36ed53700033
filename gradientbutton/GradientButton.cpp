#include "gradientbutton/GradientButton.h"

#include "gradientbutton/Presets.h"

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

}  // namespace gradientbutton

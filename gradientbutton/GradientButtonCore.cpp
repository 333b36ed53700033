#include "gradientbutton/GradientButtonCore.h"

#include "gradientbutton/Presets.h"

namespace gradientbutton {

GradientButtonCore::GradientButtonCore(ButtonHost& host) : host_(host) {}

GradientButtonCore::~GradientButtonCore() = default;

template <typename T>
void GradientButtonCore::Store(T& field, const T& value) {
    if (field != value) {
        field = value;
        host_.Repaint();
    }
}

void GradientButtonCore::SetHighlightColor(TColor value) {
    Store(highlightColor_, value);
}

void GradientButtonCore::SetShadowColor(TColor value) {
    Store(shadowColor_, value);
}

void GradientButtonCore::SetTextHighlight(TColor value) {
    Store(textHighlight_, value);
}

void GradientButtonCore::SetTextShadow(TColor value) {
    Store(textShadow_, value);
}

void GradientButtonCore::SetBeginColor(TColor value) {
    Store(beginColor_, value);
}

void GradientButtonCore::SetEndColor(TColor value) {
    Store(endColor_, value);
}

void GradientButtonCore::SetSwapColors(bool value) {
    swapColors_ = value;
}

void GradientButtonCore::SetGradientStyle(TGradientStyle value) {
    Store(gradientStyle_, value);
}

void GradientButtonCore::SetTextStyle(TTextStyle value) {
    Store(textStyle_, value);
}

void GradientButtonCore::SetTextShadeType(TShadeStyle value) {
    Store(textShadeType_, value);
}

void GradientButtonCore::SetBorderDepth(int value) {
    Store(borderDepth_, value);
}

void GradientButtonCore::SetButtonText(const std::string& value) {
    Store(buttonText_, value);
}

void GradientButtonCore::SetFontColor(TColor value) {
    Store(fontColor_, value);
}

void GradientButtonCore::SetPresetStyle(TPreSet value) {
    if (designing_) {
        ApplyPreset(value);
    }
    presetStyle_ = value;
    host_.Repaint();
}

void GradientButtonCore::ApplyPreset(TPreSet preset) {
    const Preset* values = PresetOf(preset);
    if (!values) {
        return;
    }
    beginColor_ = values->BeginColor;
    endColor_ = values->EndColor;
    host_.SetPresetFont(kPresetFontPointSize, preset == psNone ? kPresetNoneFontFace : nullptr);
    fontColor_ = values->FontColor;
    gradientStyle_ = values->GradientStyle;
    textStyle_ = values->TextStyle;
    textShadeType_ = values->TextShadeType;
    textHighlight_ = values->TextHighlight;
    textShadow_ = values->TextShadow;
    highlightColor_ = values->HighlightColor;
    shadowColor_ = values->ShadowColor;
}

void GradientButtonCore::Click() {
    if (OnClick) {
        OnClick();
    }
}

}  // namespace gradientbutton

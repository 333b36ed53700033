#include "gradientbutton/TGradientButton.h"

#include "gradientbutton/Presets.h"

namespace gradientbutton {

TGradientButton::TGradientButton(QWidget* parent)
    : QWidget(parent),
      highlightColor_(clBtnHighlight),
      shadowColor_(clBtnShadow),
      textHighlight_(clBtnHighlight),
      textShadow_(clBtnShadow),
      beginColor_(clSilver),
      endColor_(clBlack),
      swapColors_(true),
      gradientStyle_(gs_Vertical),
      textStyle_(ts_Lowered),
      textShadeType_(ss_Light),
      borderDepth_(1),
      pressed_(false) {
    resize(100, 25);
    // The face covers the whole widget: nothing is erased before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    SetTabStop(true);
}

TGradientButton::~TGradientButton() = default;

template <typename T>
void TGradientButton::Store(T& field, const T& value) {
    if (field != value) {
        field = value;
        update();
    }
}

void TGradientButton::SetHighlightColor(TColor value) {
    Store(highlightColor_, value);
}

void TGradientButton::SetShadowColor(TColor value) {
    Store(shadowColor_, value);
}

void TGradientButton::SetTextHighlight(TColor value) {
    Store(textHighlight_, value);
}

void TGradientButton::SetTextShadow(TColor value) {
    Store(textShadow_, value);
}

void TGradientButton::SetBeginColor(TColor value) {
    Store(beginColor_, value);
}

void TGradientButton::SetEndColor(TColor value) {
    Store(endColor_, value);
}

void TGradientButton::SetSwapColors(bool value) {
    swapColors_ = value;
}

void TGradientButton::SetGradientStyle(TGradientStyle value) {
    Store(gradientStyle_, value);
}

void TGradientButton::SetTextStyle(TTextStyle value) {
    Store(textStyle_, value);
}

void TGradientButton::SetTextShadeType(TShadeStyle value) {
    Store(textShadeType_, value);
}

void TGradientButton::SetBorderDepth(int value) {
    Store(borderDepth_, value);
}

void TGradientButton::SetButtonText(const std::string& value) {
    Store(buttonText_, value);
}

void TGradientButton::SetFontColor(TColor value) {
    Store(fontColor_, value);
}

void TGradientButton::SetFont(const QFont& value) {
    // A new font repaints through the widget's font-change event.
    if (value != font()) {
        setFont(value);
    }
}

bool TGradientButton::TabStop() const {
    return (focusPolicy() & Qt::TabFocus) != 0;
}

void TGradientButton::SetTabStop(bool value) {
    // Tab only: a press does not move the focus, the release takes it after the click.
    setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus);
}

void TGradientButton::SetPresetStyle(TPreSet value) {
    if (designing_) {
        ApplyPreset(value);
    }
    presetStyle_ = value;
    update();
}

void TGradientButton::ApplyPreset(TPreSet preset) {
    const Preset* values = PresetOf(preset);
    if (!values) {
        return;
    }
    beginColor_ = values->BeginColor;
    endColor_ = values->EndColor;
    QFont font = Font();
    font.setPointSize(kPresetFontPointSize);
    if (preset == psNone) {
        font.setFamily(QString::fromLatin1(kPresetNoneFontFace));
    }
    SetFont(font);
    fontColor_ = values->FontColor;
    gradientStyle_ = values->GradientStyle;
    textStyle_ = values->TextStyle;
    textShadeType_ = values->TextShadeType;
    textHighlight_ = values->TextHighlight;
    textShadow_ = values->TextShadow;
    highlightColor_ = values->HighlightColor;
    shadowColor_ = values->ShadowColor;
}

void TGradientButton::Click() {
    if (OnClick) {
        OnClick();
    }
}

QSize TGradientButton::sizeHint() const {
    return QSize(100, 25);
}

}  // namespace gradientbutton

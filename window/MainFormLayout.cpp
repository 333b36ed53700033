#include "window/MainFormLayout.h"

#include <string>

#include "gradientbutton/GradientButton.h"

namespace window {

const ButtonLayout& LayoutOf(FormButton button) {
    for (const ButtonLayout& layout : kFormButtons) {
        if (layout.button == button) {
            return layout;
        }
    }
    return kFormButtons.front();  // every button is in the table
}

void ApplyLayout(gradientbutton::GradientButton& button, const ButtonLayout& layout) {
    button.SetBeginColor(kBeginColor);
    button.SetEndColor(kEndColor);
    button.SetGradientStyle(kGradientStyle);
    button.SetTextStyle(kTextStyle);
    button.SetTextShadeType(kTextShadeType);
    button.SetTextHighlight(kTextHighlight);
    button.SetTextShadow(kTextShadow);
    button.SetFontColor(kRestColor);
    button.SetButtonText(std::string(layout.text));
    button.SetTag(layout.tag);
}

}  // namespace window

#include "window/MainFormLayout.h"

#include <cstddef>
#include <string>

#include "gradientbutton/GradientButton.h"

namespace window {

// Each button has a place of its own in the table: the six places are the six buttons.
static_assert([] {
    for (std::size_t i = 0; i < kFormButtons.size(); ++i) {
        if (TabIndexOf(kFormButtons[i].button) != i) {
            return false;
        }
    }
    return true;
}());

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

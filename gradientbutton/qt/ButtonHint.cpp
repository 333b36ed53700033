#include "gradientbutton/qt/ButtonHint.h"

#include <QToolTip>

#include "text/qt/Windows1251.h"

namespace gradientbutton {

void ShowButtonHint(QWidget& owner, const GradientButton& button, const QHelpEvent& event) {
    if (button.ShowHint() && !button.Hint().empty()) {
        QToolTip::showText(event.globalPos(), text::DecodeWindows1251(button.Hint()), &owner,
                           owner.rect());
    } else {
        QToolTip::hideText();
    }
}

}  // namespace gradientbutton

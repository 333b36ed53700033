#include "gradientbutton/EnteredControl.h"

#include <QWidget>

#include "gradientbutton/TGradientButton.h"

namespace gradientbutton {

EnteredControl& EnteredControl::Of(QWidget* widget) {
    QWidget* window = widget->window();
    for (QObject* child : window->children()) {
        if (auto* record = dynamic_cast<EnteredControl*>(child)) {
            return *record;
        }
    }
    return *new EnteredControl(window);
}

TGradientButton* EnteredControl::Current() const {
    return current_.data();
}

void EnteredControl::SetCurrent(TGradientButton* button) {
    current_ = button;
}

}  // namespace gradientbutton

#include "gradientbutton/qt/WindowEnteredControl.h"

#include <QWidget>

namespace gradientbutton {

EnteredControl& WindowEnteredControl::Of(QWidget* widget) {
    QWidget* window = widget->window();
    for (QObject* child : window->children()) {
        if (auto* holder = dynamic_cast<WindowEnteredControl*>(child)) {
            return holder->record_;
        }
    }
    return (new WindowEnteredControl(window))->record_;
}

}  // namespace gradientbutton

#include "gradientbutton/EnteredControl.h"

#include "gradientbutton/GradientButton.h"

namespace gradientbutton {

GradientButton* EnteredControl::Current() const {
    return alive_.expired() ? nullptr : current_;
}

void EnteredControl::SetCurrent(GradientButton* button) {
    current_ = button;
    alive_ = button ? button->Lifetime() : std::weak_ptr<const bool>();
}

}  // namespace gradientbutton

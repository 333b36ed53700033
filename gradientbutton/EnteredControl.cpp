#include "gradientbutton/EnteredControl.h"

#include "gradientbutton/GradientButtonCore.h"

namespace gradientbutton {

GradientButtonCore* EnteredControl::Current() const {
    return alive_.expired() ? nullptr : current_;
}

void EnteredControl::SetCurrent(GradientButtonCore* button) {
    current_ = button;
    alive_ = button ? button->Lifetime() : std::weak_ptr<const bool>();
}

}  // namespace gradientbutton

#include "gradientbutton/win32/WindowEnteredControl.h"

namespace gradientbutton {

namespace {

constexpr const wchar_t* kProperty = L"RedazoEnteredControl";

}  // namespace

// The record and the number of buttons that hold it.
struct WindowEnteredControl::Shared {
    EnteredControl record;
    int holders = 0;
};

WindowEnteredControl::WindowEnteredControl(HWND window) {
    const HWND topLevel = GetAncestor(window, GA_ROOT);
    topLevel_ = topLevel ? topLevel : window;
    shared_ = static_cast<Shared*>(GetPropW(topLevel_, kProperty));
    if (!shared_) {
        shared_ = new Shared;
        // A window that takes no property leaves the button a record of its own.
        SetPropW(topLevel_, kProperty, shared_);
    }
    ++shared_->holders;
}

WindowEnteredControl::~WindowEnteredControl() {
    if (--shared_->holders > 0) {
        return;
    }
    if (GetPropW(topLevel_, kProperty) == shared_) {
        RemovePropW(topLevel_, kProperty);
    }
    delete shared_;
}

EnteredControl& WindowEnteredControl::Record() const {
    return shared_->record;
}

}  // namespace gradientbutton

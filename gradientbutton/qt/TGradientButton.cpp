#include "gradientbutton/qt/TGradientButton.h"

#include "gradientbutton/qt/QtInput.h"

namespace gradientbutton {

TGradientButton::TGradientButton(QWidget* parent) : QWidget(parent) {
    resize(100, 25);
    // The face covers the whole widget: nothing is erased before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    SetTabStop(true);
    ForwardEvents();
}

TGradientButton::~TGradientButton() = default;

void TGradientButton::ForwardEvents() {
    core_.OnClick = [this] {
        if (OnClick) {
            OnClick();
        }
    };
    core_.OnEnter = [this] {
        if (OnEnter) {
            OnEnter();
        }
    };
    core_.OnExit = [this] {
        if (OnExit) {
            OnExit();
        }
    };
    core_.OnMouseDown = [this](MouseButton button, Modifiers modifiers, bool doubleClick,
                               Point position) {
        if (OnMouseDown) {
            OnMouseDown(QtButton(button), QtModifiers(modifiers), doubleClick, QtPoint(position));
        }
    };
    core_.OnMouseUp = [this](MouseButton button, Modifiers modifiers, bool doubleClick,
                             Point position) {
        if (OnMouseUp) {
            OnMouseUp(QtButton(button), QtModifiers(modifiers), doubleClick, QtPoint(position));
        }
    };
    core_.OnKeyDown = [this](int key, Modifiers modifiers) {
        if (OnKeyDown) {
            OnKeyDown(key, QtModifiers(modifiers));
        }
    };
    core_.OnKeyUp = [this](int key, Modifiers modifiers) {
        if (OnKeyUp) {
            OnKeyUp(key, QtModifiers(modifiers));
        }
    };
    core_.OnKeyPress = [this](char16_t character) {
        if (OnKeyPress) {
            OnKeyPress(QChar(character));
        }
    };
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

void TGradientButton::SetPresetFont(int pointSize, const char* face) {
    QFont font = Font();
    font.setPointSize(pointSize);
    if (face) {
        font.setFamily(QString::fromLatin1(face));
    }
    SetFont(font);
}

void TGradientButton::TakeFocus() {
    if (isVisible() && isEnabled()) {
        setFocus(Qt::OtherFocusReason);
    }
}

// Qt sends every mouse event to the widget under the press until the release by itself.
void TGradientButton::CaptureMouse() {}

void TGradientButton::ReleaseMouse() {}

QSize TGradientButton::sizeHint() const {
    return QSize(100, 25);
}

}  // namespace gradientbutton

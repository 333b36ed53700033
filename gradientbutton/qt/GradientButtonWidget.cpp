#include "gradientbutton/qt/GradientButtonWidget.h"

#include "gradientbutton/qt/QtInput.h"

namespace gradientbutton {

GradientButtonWidget::GradientButtonWidget(QWidget* parent) : QWidget(parent) {
    resize(100, 25);
    // The face covers the whole widget: nothing is erased before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    SetTabStop(true);
    ForwardEvents();
}

GradientButtonWidget::~GradientButtonWidget() = default;

void GradientButtonWidget::ForwardEvents() {
    button_.OnClick = [this] {
        if (OnClick) {
            OnClick();
        }
    };
    button_.OnEnter = [this] {
        if (OnEnter) {
            OnEnter();
        }
    };
    button_.OnExit = [this] {
        if (OnExit) {
            OnExit();
        }
    };
    button_.OnMouseDown = [this](MouseButton button, Modifiers modifiers, bool doubleClick,
                                 Point position) {
        if (OnMouseDown) {
            OnMouseDown(QtButton(button), QtModifiers(modifiers), doubleClick, QtPoint(position));
        }
    };
    button_.OnMouseUp = [this](MouseButton button, Modifiers modifiers, bool doubleClick,
                               Point position) {
        if (OnMouseUp) {
            OnMouseUp(QtButton(button), QtModifiers(modifiers), doubleClick, QtPoint(position));
        }
    };
    button_.OnKeyDown = [this](int key, Modifiers modifiers) {
        if (OnKeyDown) {
            OnKeyDown(key, QtModifiers(modifiers));
        }
    };
    button_.OnKeyUp = [this](int key, Modifiers modifiers) {
        if (OnKeyUp) {
            OnKeyUp(key, QtModifiers(modifiers));
        }
    };
    button_.OnKeyPress = [this](char16_t character) {
        if (OnKeyPress) {
            OnKeyPress(QChar(character));
        }
    };
}

void GradientButtonWidget::SetFont(const QFont& value) {
    // A new font repaints through the widget's font-change event.
    if (value != font()) {
        setFont(value);
    }
}

bool GradientButtonWidget::TabStop() const {
    return (focusPolicy() & Qt::TabFocus) != 0;
}

void GradientButtonWidget::SetTabStop(bool value) {
    // Tab only: a press does not move the focus, the release takes it after the click.
    setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus);
}

void GradientButtonWidget::SetPresetFont(int pointSize, const char* face) {
    QFont font = Font();
    font.setPointSize(pointSize);
    if (face) {
        font.setFamily(QString::fromLatin1(face));
    }
    SetFont(font);
}

void GradientButtonWidget::TakeFocus() {
    if (isVisible() && isEnabled()) {
        setFocus(Qt::OtherFocusReason);
    }
}

// Qt sends every mouse event to the widget under the press until the release by itself.
void GradientButtonWidget::CaptureMouse() {}

void GradientButtonWidget::ReleaseMouse() {}

QSize GradientButtonWidget::sizeHint() const {
    return QSize(100, 25);
}

}  // namespace gradientbutton

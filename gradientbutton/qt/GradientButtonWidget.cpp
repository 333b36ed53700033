#include "gradientbutton/qt/GradientButtonWidget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "gradientbutton/qt/ButtonHint.h"
#include "gradientbutton/qt/ButtonMenu.h"
#include "gradientbutton/qt/InputConversion.h"
#include "gradientbutton/qt/WindowEnteredControl.h"

namespace gradientbutton {
namespace {

// The focus arrives or leaves because the whole window gains or loses the activation
// (a message box or a popup opens or closes), not because it moves between controls.
bool WindowActivationOnly(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason ||
           event->reason() == Qt::PopupFocusReason;
}

}  // namespace

GradientButtonWidget::GradientButtonWidget(QWidget* parent) : QWidget(parent) {
    resize(100, 25);
    // The face covers the whole widget: nothing is erased before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    SetTabStop(true);
    // The button opens its own menu (PopupMenu), once: Qt's context-menu events, from the
    // right button or the menu key, neither reach it nor go on to the window, and every
    // right-button press and release comes to mousePressEvent and mouseReleaseEvent.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

GradientButtonWidget::~GradientButtonWidget() = default;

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

QSize GradientButtonWidget::sizeHint() const {
    return QSize(100, 25);
}

void GradientButtonWidget::paintEvent(QPaintEvent*) {
    face_.Compose(button_, Font(), width(), height());
    QPainter painter(this);
    face_.BlockCopy(painter);
}

void GradientButtonWidget::focusInEvent(QFocusEvent*) {
    button_.FocusArrived();
}

void GradientButtonWidget::focusOutEvent(QFocusEvent* event) {
    button_.FocusLeft(WindowActivationOnly(event));
}

// Qt's mouse and key events, handed to the button. Any event handler may delete the
// button: nothing of it is touched after a call into the button unless it is still alive.

void GradientButtonWidget::mousePressEvent(QMouseEvent* event) {
    button_.MouseDown(ToMouseInput(*event), false);
}

void GradientButtonWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    button_.MouseDown(ToMouseInput(*event), true);
}

void GradientButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    button_.MouseUp(ToMouseInput(*event));
}

// One key event of Qt is the key going down and the characters it types.
void GradientButtonWidget::keyPressEvent(QKeyEvent* event) {
    const KeyInput key = ToKeyInput(*event);
    const QPointer<GradientButtonWidget> alive(this);
    button_.KeyDown(key);
    if (!alive) {
        return;
    }
    for (const QChar character : event->text()) {
        button_.Character(character.unicode());
        if (!alive) {
            return;
        }
    }
    if (!key.enter && !key.menu) {
        QWidget::keyPressEvent(event);  // not ours: the window may want it
    }
}

void GradientButtonWidget::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) {
        return;  // the key is still down
    }
    const KeyInput key = ToKeyInput(*event);
    const QPointer<GradientButtonWidget> alive(this);
    button_.KeyUp(key);
    if (alive && !key.enter) {
        QWidget::keyReleaseEvent(event);
    }
}

bool GradientButtonWidget::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) {
        button_.CancelMousePress();
    }
    if (event->type() == QEvent::ToolTip) {
        ShowButtonHint(*this, button_, static_cast<const QHelpEvent&>(*event));
        return true;
    }
    return QWidget::event(event);
}

void GradientButtonWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled()) {
            button_.CancelMousePress();
        }
        return;  // the face looks the same enabled or disabled: no repaint
    }
    QWidget::changeEvent(event);
}

// ButtonHost

void GradientButtonWidget::TakeFocus() {
    if (isVisible() && isEnabled()) {
        setFocus(Qt::OtherFocusReason);
    }
}

EnteredControl& GradientButtonWidget::Entered() {
    return WindowEnteredControl::Of(this);
}

// Qt sends every mouse event to the widget under the press until the release by itself.
void GradientButtonWidget::CaptureMouse() {}

void GradientButtonWidget::ReleaseMouse() {}

int GradientButtonWidget::ShowPopupMenu(const PopupMenu& menu, Point at) {
    return ExecButtonMenu(*this, menu, mapToGlobal(QPoint(at.x, at.y)));
}

void GradientButtonWidget::SetPresetFont(int pointSize, const char* face) {
    QFont font = Font();
    font.setPointSize(pointSize);
    if (face) {
        font.setFamily(QString::fromLatin1(face));
    }
    SetFont(font);
}

}  // namespace gradientbutton

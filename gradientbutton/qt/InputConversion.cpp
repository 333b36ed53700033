#include "gradientbutton/qt/InputConversion.h"

namespace gradientbutton {
namespace {

struct ButtonPair {
    Qt::MouseButton qt;
    MouseButton own;
};

constexpr ButtonPair kButtons[] = {
    {Qt::LeftButton, MouseButton::Left},       {Qt::RightButton, MouseButton::Right},
    {Qt::MiddleButton, MouseButton::Middle},   {Qt::BackButton, MouseButton::Back},
    {Qt::ForwardButton, MouseButton::Forward},
};

struct ModifierPair {
    Qt::KeyboardModifier qt;
    Modifiers own;
};

constexpr ModifierPair kModifiers[] = {
    {Qt::ShiftModifier, kShift}, {Qt::ControlModifier, kControl}, {Qt::AltModifier, kAlt},
    {Qt::MetaModifier, kMeta},   {Qt::KeypadModifier, kKeypad},
};

Modifiers OwnModifiers(Qt::KeyboardModifiers modifiers) {
    Modifiers own = kNoModifier;
    for (const ModifierPair& pair : kModifiers) {
        if (modifiers.testFlag(pair.qt)) {
            own |= pair.own;
        }
    }
    return own;
}

}  // namespace

MouseInput ToMouseInput(const QMouseEvent& event) {
    MouseInput input;
    input.button = MouseButton::Other;
    for (const ButtonPair& pair : kButtons) {
        if (event.button() == pair.qt) {
            input.button = pair.own;
        }
    }
    input.modifiers = OwnModifiers(event.modifiers());
    const QPoint position = event.position().toPoint();
    input.position = {position.x(), position.y()};
    return input;
}

KeyInput ToKeyInput(const QKeyEvent& event) {
    KeyInput input;
    input.code = event.key();
    input.enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    input.autoRepeat = event.isAutoRepeat();
    input.modifiers = OwnModifiers(event.modifiers());
    // The menu key, and F10 with Shift alone, which Qt does not turn into a context menu
    // itself.
    input.menu =
        OpensMenu(event.key() == Qt::Key_Menu, event.key() == Qt::Key_F10, input.modifiers);
    return input;
}

}  // namespace gradientbutton

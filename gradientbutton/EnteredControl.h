#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace gradientbutton {

class TGradientButton;

// The gradient button of a window that last raised OnEnter and has not raised OnExit
// since. OnEnter and OnExit follow the focus moving between the controls of the window;
// the window losing and regaining the activation (a message box opens and closes) leaves
// the entered control as it is. One instance lives as a child of each top-level window
// that has gradient buttons.
class EnteredControl : public QObject {
  public:
    // The record of the top-level window of `widget`, made on first use.
    static EnteredControl& Of(QWidget* widget);

    TGradientButton* Current() const;
    void SetCurrent(TGradientButton* button);

  private:
    explicit EnteredControl(QObject* window) : QObject(window) {}

    QPointer<TGradientButton> current_;
};

}  // namespace gradientbutton

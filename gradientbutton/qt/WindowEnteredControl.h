#pragma once

#include <QObject>

#include "gradientbutton/EnteredControl.h"

class QWidget;

namespace gradientbutton {

// The EnteredControl of a Qt top-level window, kept as a child object of the window.
class WindowEnteredControl : public QObject {
  public:
    // The record of the top-level window of `widget`, made on first use.
    static EnteredControl& Of(QWidget* widget);

  private:
    explicit WindowEnteredControl(QObject* window) : QObject(window) {}

    EnteredControl record_;
};

}  // namespace gradientbutton

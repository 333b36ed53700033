#pragma once

#include <QFont>
#include <QWidget>

#include "gradientbutton/ButtonHost.h"
#include "gradientbutton/GradientButton.h"
#include "gradientbutton/qt/ButtonFace.h"

namespace gradientbutton {

// The gradient button as a Qt widget. What the button is and does lives in its
// GradientButton, reached through Button() (see there for the properties and the
// events); the widget shows it: it hands the button Qt's mouse, key and focus events,
// composes the face on its ButtonFace and copies it to the screen in one piece. The
// background is never erased. Its PopupMenu opens as a QMenu (ButtonMenu), its Hint shows
// as a tooltip (ButtonHint).
//
// The font, the tab stop and the name are the widget's own.
class GradientButtonWidget : public QWidget, private ButtonHost {
    Q_OBJECT

  public:
    // A button of 100 x 25 pixels, owned by `parent` like any widget, in the tab order.
    explicit GradientButtonWidget(QWidget* parent = nullptr);
    ~GradientButtonWidget() override;

    GradientButton& Button() { return button_; }
    const GradientButton& Button() const { return button_; }

    // The font of the text. It follows the parent's font until it is set.
    QFont Font() const { return font(); }
    void SetFont(const QFont& value);
    // Whether Tab moves the focus to the button (true for a new button).
    bool TabStop() const;
    void SetTabStop(bool value);
    QString Name() const { return objectName(); }
    void SetName(const QString& value) { setObjectName(value); }

    QSize sizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    // ButtonHost
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    void Repaint() override { update(); }
    bool HasFocus() const override { return hasFocus(); }
    void TakeFocus() override;
    EnteredControl& Entered() override;
    void CaptureMouse() override;
    void ReleaseMouse() override;
    int ShowPopupMenu(const PopupMenu& menu, Point at) override;
    void SetPresetFont(int pointSize, const char* face) override;

    GradientButton button_{*this};
    ButtonFace face_;
};

}  // namespace gradientbutton

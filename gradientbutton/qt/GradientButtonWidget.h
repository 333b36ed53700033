#pragma once

#include <QFont>
#include <QWidget>

#include <functional>
#include <string>

#include "gradientbutton/ButtonHost.h"
#include "gradientbutton/ButtonStyles.h"
#include "gradientbutton/Color.h"
#include "gradientbutton/GradientButton.h"
#include "gradientbutton/qt/FaceBitmap.h"

namespace gradientbutton {

// The gradient button as a Qt widget. What the button is and does lives in its
// GradientButton (see there for the properties and the events); the widget shows it:
// it hands the button Qt's mouse, key and focus events, composes the face on its own
// FaceBitmap, draws the text with Qt, and copies the face to the screen in one
// piece. The background is never erased.
//
// The font, the tab stop and the name are the widget's own. The events are given in
// Qt's types.
class GradientButtonWidget : public QWidget, private ButtonHost {
    Q_OBJECT

  public:
    // A button of 100 x 25 pixels, owned by `parent` like any widget, in the tab order.
    explicit GradientButtonWidget(QWidget* parent = nullptr);
    ~GradientButtonWidget() override;

    GradientButton& Button() { return button_; }
    const GradientButton& Button() const { return button_; }

    Color HighlightColor() const { return button_.HighlightColor(); }
    void SetHighlightColor(Color value) { button_.SetHighlightColor(value); }
    Color ShadowColor() const { return button_.ShadowColor(); }
    void SetShadowColor(Color value) { button_.SetShadowColor(value); }
    Color TextHighlight() const { return button_.TextHighlight(); }
    void SetTextHighlight(Color value) { button_.SetTextHighlight(value); }
    Color TextShadow() const { return button_.TextShadow(); }
    void SetTextShadow(Color value) { button_.SetTextShadow(value); }
    Color BeginColor() const { return button_.BeginColor(); }
    void SetBeginColor(Color value) { button_.SetBeginColor(value); }
    Color EndColor() const { return button_.EndColor(); }
    void SetEndColor(Color value) { button_.SetEndColor(value); }
    bool SwapColors() const { return button_.SwapColors(); }
    void SetSwapColors(bool value) { button_.SetSwapColors(value); }
    gradientbutton::GradientStyle GradientStyle() const { return button_.GradientStyle(); }
    void SetGradientStyle(gradientbutton::GradientStyle value) { button_.SetGradientStyle(value); }
    gradientbutton::TextStyle TextStyle() const { return button_.TextStyle(); }
    void SetTextStyle(gradientbutton::TextStyle value) { button_.SetTextStyle(value); }
    ShadeStyle TextShadeType() const { return button_.TextShadeType(); }
    void SetTextShadeType(ShadeStyle value) { button_.SetTextShadeType(value); }
    int BorderDepth() const { return button_.BorderDepth(); }
    void SetBorderDepth(int value) { button_.SetBorderDepth(value); }
    Preset PresetStyle() const { return button_.PresetStyle(); }
    void SetPresetStyle(Preset value) { button_.SetPresetStyle(value); }
    const std::string& ButtonText() const { return button_.ButtonText(); }
    void SetButtonText(const std::string& value) { button_.SetButtonText(value); }
    Color FontColor() const { return button_.FontColor(); }
    void SetFontColor(Color value) { button_.SetFontColor(value); }
    int Tag() const { return button_.Tag(); }
    void SetTag(int value) { button_.SetTag(value); }
    bool Designing() const { return button_.Designing(); }
    void SetDesigning(bool value) { button_.SetDesigning(value); }
    bool Pressed() const { return button_.Pressed(); }
    bool Focused() const { return hasFocus(); }
    void Click() { button_.Click(); }

    // The font of the text. It follows the parent's font until it is set.
    QFont Font() const { return font(); }
    void SetFont(const QFont& value);
    // Whether Tab moves the focus to the button (true for a new button).
    bool TabStop() const;
    void SetTabStop(bool value);
    QString Name() const { return objectName(); }
    void SetName(const QString& value) { setObjectName(value); }

    // The button's events (see GradientButton), in Qt's types.
    std::function<void()> OnClick;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool doubleClick,
                       QPoint position)>
        OnMouseDown;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool doubleClick,
                       QPoint position)>
        OnMouseUp;
    std::function<void(int key, Qt::KeyboardModifiers modifiers)> OnKeyDown;
    std::function<void(int key, Qt::KeyboardModifiers modifiers)> OnKeyUp;
    std::function<void(QChar character)> OnKeyPress;

    QSize sizeHint() const override;

  protected:
    // Composes the whole face on the FaceBitmap and copies it to the widget.
    virtual void Paint();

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
    void ForwardEvents();

    // ButtonHost
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    void Repaint() override { update(); }
    bool HasFocus() const override { return hasFocus(); }
    void TakeFocus() override;
    EnteredControl& Entered() override;
    void CaptureMouse() override;
    void ReleaseMouse() override;
    void SetPresetFont(int pointSize, const char* face) override;

    GradientButton button_{*this};
    FaceBitmap bitmap_;
};

}  // namespace gradientbutton

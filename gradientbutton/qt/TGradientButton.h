#pragma once

#include <QFont>
#include <QWidget>

#include <functional>
#include <string>

#include "gradientbutton/ButtonHost.h"
#include "gradientbutton/ButtonStyles.h"
#include "gradientbutton/GradientButtonCore.h"
#include "gradientbutton/TColor.h"
#include "gradientbutton/qt/OffscreenBitmap.h"

namespace gradientbutton {

// The gradient button as a Qt widget. What the button is and does lives in its
// GradientButtonCore (see there for the properties and the events); the widget shows it:
// it hands the core Qt's mouse, key and focus events, composes the face on its own
// OffscreenBitmap, draws the text with Qt, and copies the face to the screen in one
// piece. The background is never erased.
//
// The font, the tab stop and the name are the widget's own. The events are given in
// Qt's types.
class TGradientButton : public QWidget, private ButtonHost {
    Q_OBJECT

  public:
    // A button of 100 x 25 pixels, owned by `parent` like any widget, in the tab order.
    explicit TGradientButton(QWidget* parent = nullptr);
    ~TGradientButton() override;

    GradientButtonCore& Core() { return core_; }
    const GradientButtonCore& Core() const { return core_; }

    TColor HighlightColor() const { return core_.HighlightColor(); }
    void SetHighlightColor(TColor value) { core_.SetHighlightColor(value); }
    TColor ShadowColor() const { return core_.ShadowColor(); }
    void SetShadowColor(TColor value) { core_.SetShadowColor(value); }
    TColor TextHighlight() const { return core_.TextHighlight(); }
    void SetTextHighlight(TColor value) { core_.SetTextHighlight(value); }
    TColor TextShadow() const { return core_.TextShadow(); }
    void SetTextShadow(TColor value) { core_.SetTextShadow(value); }
    TColor BeginColor() const { return core_.BeginColor(); }
    void SetBeginColor(TColor value) { core_.SetBeginColor(value); }
    TColor EndColor() const { return core_.EndColor(); }
    void SetEndColor(TColor value) { core_.SetEndColor(value); }
    bool SwapColors() const { return core_.SwapColors(); }
    void SetSwapColors(bool value) { core_.SetSwapColors(value); }
    TGradientStyle GradientStyle() const { return core_.GradientStyle(); }
    void SetGradientStyle(TGradientStyle value) { core_.SetGradientStyle(value); }
    TTextStyle TextStyle() const { return core_.TextStyle(); }
    void SetTextStyle(TTextStyle value) { core_.SetTextStyle(value); }
    TShadeStyle TextShadeType() const { return core_.TextShadeType(); }
    void SetTextShadeType(TShadeStyle value) { core_.SetTextShadeType(value); }
    int BorderDepth() const { return core_.BorderDepth(); }
    void SetBorderDepth(int value) { core_.SetBorderDepth(value); }
    TPreSet PresetStyle() const { return core_.PresetStyle(); }
    void SetPresetStyle(TPreSet value) { core_.SetPresetStyle(value); }
    const std::string& ButtonText() const { return core_.ButtonText(); }
    void SetButtonText(const std::string& value) { core_.SetButtonText(value); }
    TColor FontColor() const { return core_.FontColor(); }
    void SetFontColor(TColor value) { core_.SetFontColor(value); }
    int Tag() const { return core_.Tag(); }
    void SetTag(int value) { core_.SetTag(value); }
    bool Designing() const { return core_.Designing(); }
    void SetDesigning(bool value) { core_.SetDesigning(value); }
    bool Pressed() const { return core_.Pressed(); }
    bool Focused() const { return hasFocus(); }
    void Click() { core_.Click(); }

    // The font of the text. It follows the parent's font until it is set.
    QFont Font() const { return font(); }
    void SetFont(const QFont& value);
    // Whether Tab moves the focus to the button (true for a new button).
    bool TabStop() const;
    void SetTabStop(bool value);
    QString Name() const { return objectName(); }
    void SetName(const QString& value) { setObjectName(value); }

    // The core's events (see GradientButtonCore), in Qt's types.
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
    // Composes the whole face on the OffscreenBitmap and copies it to the widget.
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

    GradientButtonCore core_{*this};
    OffscreenBitmap bitmap_;
};

}  // namespace gradientbutton

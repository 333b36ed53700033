#pragma once

#include <QFont>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>

#include "gradientbutton/ButtonStyles.h"
#include "gradientbutton/OffscreenBitmap.h"
#include "gradientbutton/TColor.h"

namespace gradientbutton {

// The push button of the program's window: a face with a colour gradient between two
// colours, a bevelled frame and a text drawn plain, raised or lowered.
//
// Every property X is read with X() and written with SetX(value). A setter that is given
// the value the property already holds does nothing; a new value is stored and repaints
// the button (all changes made before the next paint give one paint). SwapColors is the
// exception: it never repaints, since the face does not show it.
//
// The face is composed on the button's own OffscreenBitmap and copied to the screen in
// one piece; the background is never erased.
class TGradientButton : public QWidget {
    Q_OBJECT

  public:
    // A button of 100 x 25 pixels, owned by `parent` like any widget, in the tab order.
    explicit TGradientButton(QWidget* parent = nullptr);
    ~TGradientButton() override;

    // Light edge of the frame: top and left while the button is up.
    TColor HighlightColor() const { return highlightColor_; }
    void SetHighlightColor(TColor value);
    // Dark edge of the frame: bottom and right while the button is up.
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor value);
    // Colour of the light extra copy of raised and lowered text.
    TColor TextHighlight() const { return textHighlight_; }
    void SetTextHighlight(TColor value);
    // Colour of the dark extra copy of raised and lowered text (ss_Heavy only).
    TColor TextShadow() const { return textShadow_; }
    void SetTextShadow(TColor value);
    // First and last colour of the gradient.
    TColor BeginColor() const { return beginColor_; }
    void SetBeginColor(TColor value);
    TColor EndColor() const { return endColor_; }
    void SetEndColor(TColor value);
    // Whether a press exchanges BeginColor and EndColor until the release.
    bool SwapColors() const { return swapColors_; }
    void SetSwapColors(bool value);
    TGradientStyle GradientStyle() const { return gradientStyle_; }
    void SetGradientStyle(TGradientStyle value);
    TTextStyle TextStyle() const { return textStyle_; }
    void SetTextStyle(TTextStyle value);
    TShadeStyle TextShadeType() const { return textShadeType_; }
    void SetTextShadeType(TShadeStyle value);
    // Number of frame rings while up (one more while pressed); 0 or less: no frame while up.
    int BorderDepth() const { return borderDepth_; }
    void SetBorderDepth(int value);
    // The preset chosen last. Writing it applies the preset's values only while the button
    // is being designed (see Designing); it always stores the preset and repaints.
    TPreSet PresetStyle() const { return presetStyle_; }
    void SetPresetStyle(TPreSet value);
    // The text on the face: a Windows-1251 byte string, compared byte for byte.
    const std::string& ButtonText() const { return buttonText_; }
    void SetButtonText(const std::string& value);

    // The font of the text. It follows the parent's font until it is set.
    QFont Font() const { return font(); }
    void SetFont(const QFont& value);
    // The colour of the text's face copy; a new button has the system's window text colour.
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor value);

    // Whether Tab moves the focus to the button (true for a new button).
    bool TabStop() const;
    void SetTabStop(bool value);
    // A number for the owner's own use; the button does not look at it.
    int Tag() const { return tag_; }
    void SetTag(int value) { tag_ = value; }
    QString Name() const { return objectName(); }
    void SetName(const QString& value) { setObjectName(value); }

    // True only while a design tool edits the button; the running program never sets it.
    bool Designing() const { return designing_; }
    void SetDesigning(bool value) { designing_ = value; }

    // True from a press until its release: the face is drawn sunken.
    bool Pressed() const { return pressed_; }
    // True when the button has the keyboard focus.
    bool Focused() const { return hasFocus(); }

    // Raises OnClick, if assigned.
    void Click();

    // The button's events. OnEnter and OnExit follow the focus moving between the controls
    // of the window: the window losing and regaining the activation raises neither.
    //
    // A left click: the press shows the button down (with SwapColors, the gradient the
    // other way round) and raises OnMouseDown; at the release over the button OnClick runs
    // while it still looks down, then the button comes up, takes the focus (OnExit of the
    // control that had it, OnEnter of this one) and raises OnMouseUp. Released elsewhere:
    // no click. The second press of a double click presses without a click.
    //
    // Enter (either key) on the focused button: OnKeyDown with the button down, OnClick,
    // OnKeyPress with the carriage return, and at the key's release the button comes up
    // and raises OnKeyUp. A held key clicks again at every repeat. When the focus leaves
    // the button before the key comes up (a click handler moved it or opened a message
    // box), the button comes up at once and leaves the focus where it went.
    //
    // Other buttons and keys raise their events and nothing else.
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
    struct TextCopy {
        TColor color;
        int displacement;
    };

    void ComposeFace();
    void DrawNormalText(int p);
    void DrawRaisedText(int p);
    void DrawLoweredText(int p);
    void DrawTextCopies(int p, std::initializer_list<TextCopy> copies);
    void ApplyPreset(TPreSet preset);
    void MouseDown(QMouseEvent* event, bool doubleClick);
    void PressSteps();
    void ReleaseSteps(bool takeFocus);
    void CancelMousePress();
    void RaiseEnter();
    void RaiseExit();
    template <typename T>
    void Store(T& field, const T& value);

    TColor highlightColor_;
    TColor shadowColor_;
    TColor textHighlight_;
    TColor textShadow_;
    TColor beginColor_;
    TColor endColor_;
    bool swapColors_;
    TGradientStyle gradientStyle_;
    TTextStyle textStyle_;
    TShadeStyle textShadeType_;
    int borderDepth_;
    TPreSet presetStyle_ = psNone;
    std::string buttonText_;
    TColor fontColor_ = clWindowText;
    int tag_ = 0;
    bool designing_ = false;
    bool pressed_;
    bool mouseCaptured_ = false;  // the left button went down on the button and is still down
    bool clickArmed_ = false;     // its release over the button clicks
    bool pressedByKey_ = false;   // down because of the Enter key
    OffscreenBitmap bitmap_;
};

}  // namespace gradientbutton

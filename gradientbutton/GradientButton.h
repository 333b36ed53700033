#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "gradientbutton/ButtonHost.h"
#include "gradientbutton/ButtonInput.h"
#include "gradientbutton/ButtonStyles.h"
#include "gradientbutton/Color.h"
#include "gradientbutton/FaceText.h"
#include "gradientbutton/PixelCanvas.h"
#include "gradientbutton/PopupMenu.h"

namespace gradientbutton {

// The push button of the program's window, without its toolkit: a face with a colour
// gradient between two colours, a bevelled frame and a text drawn plain, raised or
// lowered; its properties, its pressed state, what mouse, keys and focus do to it, and
// the whole painting of its face. The toolkit's part (GradientButtonWidget on Qt) shows it,
// hands it the inputs and does what it asks through ButtonHost.
//
// Every property X is read with X() and written with SetX(value). A setter that is given
// the value the property already holds does nothing; a new value is stored and repaints
// the button (all changes made before the next paint give one paint). SwapColors is the
// exception: it never repaints, since the face does not show it.
//
// The types GradientStyle and TextStyle share their names with the properties; inside
// the class they are spelt with the namespace.
class GradientButton {
  public:
    explicit GradientButton(ButtonHost& host);
    ~GradientButton();
    GradientButton(const GradientButton&) = delete;
    GradientButton& operator=(const GradientButton&) = delete;

    // Light edge of the frame: top and left while the button is up.
    Color HighlightColor() const { return highlightColor_; }
    void SetHighlightColor(Color value);
    // Dark edge of the frame: bottom and right while the button is up.
    Color ShadowColor() const { return shadowColor_; }
    void SetShadowColor(Color value);
    // Colour of the light extra copy of raised and lowered text.
    Color TextHighlight() const { return textHighlight_; }
    void SetTextHighlight(Color value);
    // Colour of the dark extra copy of raised and lowered text (ShadeStyle::Heavy only).
    Color TextShadow() const { return textShadow_; }
    void SetTextShadow(Color value);
    // First and last colour of the gradient.
    Color BeginColor() const { return beginColor_; }
    void SetBeginColor(Color value);
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color value);
    // Whether a press exchanges BeginColor and EndColor until the release.
    bool SwapColors() const { return swapColors_; }
    void SetSwapColors(bool value);
    gradientbutton::GradientStyle GradientStyle() const { return gradientStyle_; }
    void SetGradientStyle(gradientbutton::GradientStyle value);
    gradientbutton::TextStyle TextStyle() const { return textStyle_; }
    void SetTextStyle(gradientbutton::TextStyle value);
    ShadeStyle TextShadeType() const { return textShadeType_; }
    void SetTextShadeType(ShadeStyle value);
    // Number of frame rings while up (one more while pressed); 0 or less: no frame while up.
    int BorderDepth() const { return borderDepth_; }
    void SetBorderDepth(int value);
    // The preset chosen last. Writing it applies the preset's values only while the button
    // is being designed (see Designing); it always stores the preset and repaints. A
    // preset also sets the font's size, and Preset::None its face (ButtonHost::SetPresetFont).
    Preset PresetStyle() const { return presetStyle_; }
    void SetPresetStyle(Preset value);
    // The text on the face: a Windows-1251 byte string, compared byte for byte.
    const std::string& ButtonText() const { return buttonText_; }
    void SetButtonText(const std::string& value);
    // The colour of the text's face copy; a new button has the system's window text colour.
    Color FontColor() const { return fontColor_; }
    void SetFontColor(Color value);

    // The menu that a right-click or the menu key opens, or null for none; not owned. It
    // opens when the right button comes up over the button, after OnMouseDown and
    // OnMouseUp, and on the menu key or Shift+F10 while the button has the focus, after
    // OnKeyDown; it neither presses the button nor moves the focus. The item chosen runs
    // once the menu has closed.
    gradientbutton::PopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(gradientbutton::PopupMenu* value) { popupMenu_ = value; }
    // The hint shown while the pointer rests on the button, when ShowHint is true and the
    // hint is not empty: a Windows-1251 byte string. Neither repaints.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& value) { hint_ = value; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool value) { showHint_ = value; }

    // A number for the owner's own use; the button does not look at it.
    int Tag() const { return tag_; }
    void SetTag(int value) { tag_ = value; }
    // True only while a design tool edits the button; the running program never sets it.
    bool Designing() const { return designing_; }
    void SetDesigning(bool value) { designing_ = value; }

    // True from a press until its release: the face is drawn sunken.
    bool Pressed() const { return pressed_; }
    // True when the button has the keyboard focus.
    bool Focused() const { return host_.HasFocus(); }

    // Raises OnClick, if assigned.
    void Click();
    // Opens PopupMenu, if there is one with items, at `at` in the button's pixels: runs its
    // OnPopup, shows it, then runs the chosen item's onClick.
    void OpenPopupMenu(Point at);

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
    std::function<void(MouseButton button, Modifiers modifiers, bool doubleClick, Point position)>
        OnMouseDown;
    std::function<void(MouseButton button, Modifiers modifiers, bool doubleClick, Point position)>
        OnMouseUp;
    std::function<void(int key, Modifiers modifiers)> OnKeyDown;
    std::function<void(int key, Modifiers modifiers)> OnKeyUp;
    std::function<void(char16_t character)> OnKeyPress;

    // The inputs, as the toolkit delivers them to the button. Any event handler may
    // destroy the button; the steps after it are then left out.
    //
    // A mouse button goes down on the button: `doubleClick` for the second press of a
    // double click.
    void MouseDown(const MouseInput& input, bool doubleClick);
    // The mouse button comes up, over the button or (captured) elsewhere.
    void MouseUp(const MouseInput& input);
    // The press of the left button can no longer end in a release here (the window lost
    // the activation, the button was disabled, another window took the capture): it ends
    // as a release outside the button, without a click.
    void CancelMousePress();
    // A key goes down; the characters that it types follow, one Character each.
    void KeyDown(const KeyInput& input);
    // A character typed on the button: UTF-16, "\r" for Enter.
    void Character(char16_t character);
    void KeyUp(const KeyInput& input);
    // The keyboard focus arrives at the button or leaves it; `windowActivationOnly` when
    // it leaves only because the whole window loses the activation (a message box or a
    // popup opens), not because it moves to another control.
    void FocusArrived();
    void FocusLeft(bool windowActivationOnly);

    // Composes the whole face on `canvas`, which covers the button and keeps the last
    // face's pixels: gradient, frame, text copies (drawn by `text`), focus mark.
    void ComposeFace(const PixelCanvas& canvas, FaceText& text) const;

    // Expires when the button is destroyed: an event handler may destroy it.
    std::weak_ptr<const bool> Lifetime() const { return alive_; }

  private:
    struct TextCopy {
        Color color;
        int displacement;
    };

    void DrawTextCopies(const PixelCanvas& canvas, FaceText& text, int p,
                        std::initializer_list<TextCopy> copies) const;
    void ApplyPreset(Preset preset);
    void PressSteps();
    void ReleaseSteps(bool takeFocus);
    void RaiseEnter();
    void RaiseExit();
    template <typename T>
    void Store(T& field, const T& value);

    ButtonHost& host_;
    Color highlightColor_ = kSystemButtonHighlight;
    Color shadowColor_ = kSystemButtonShadow;
    Color textHighlight_ = kSystemButtonHighlight;
    Color textShadow_ = kSystemButtonShadow;
    Color beginColor_ = kSilver;
    Color endColor_ = kBlack;
    bool swapColors_ = true;
    gradientbutton::GradientStyle gradientStyle_ = gradientbutton::GradientStyle::Vertical;
    gradientbutton::TextStyle textStyle_ = gradientbutton::TextStyle::Lowered;
    ShadeStyle textShadeType_ = ShadeStyle::Light;
    int borderDepth_ = 1;
    Preset presetStyle_ = Preset::None;
    std::string buttonText_;
    Color fontColor_ = kSystemWindowText;
    int tag_ = 0;
    gradientbutton::PopupMenu* popupMenu_ = nullptr;
    std::string hint_;
    bool showHint_ = false;
    bool designing_ = false;
    bool pressed_ = false;
    bool mouseCaptured_ = false;  // the left button went down on the button and is still down
    bool clickArmed_ = false;     // its release over the button clicks
    bool pressedByKey_ = false;   // down because of the Enter key
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace gradientbutton

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gradientbutton/ButtonStyles.h"
#include "gradientbutton/Color.h"
#include "window/WindowTexts.h"

namespace gradientbutton {
class GradientButton;
}

namespace window {

// The main window's form as its toolkit builds it: a borderless window, always on top,
// centred on the screen, titled kApplicationTitle, with a client area of
// kClientWidth x kClientHeight pixels. The background picture fills the client area
// from (0, 0); the six gradient buttons lie on it where kFormButtons puts them.
inline constexpr int kClientWidth = 325;
inline constexpr int kClientHeight = 375;

// The buttons: set 1, set 2, exit, the further set, and "<" and ">" that choose it. Their
// object names (ButtonLayout::name) are those of the form: b_primary, b_secondary, b_quit,
// b_another, b_less, b_more.
enum class FormButton : std::uint8_t { Primary, Secondary, Quit, FurtherSet, Less, More };

struct ButtonLayout {
    FormButton button;
    const char* name;
    int left;
    int top;
    int width;
    int height;
    std::string_view text;  // at start; Windows-1251 bytes
    int tag;
    gradientbutton::Color focusColor;  // the text's colour while the button has the focus
};

// Text colours: silver at rest, white while a button holds the focus, pale yellow for
// the exit button.
inline constexpr gradientbutton::Color kRestColor = gradientbutton::kSilver;
inline constexpr gradientbutton::Color kFocusColor = gradientbutton::kWhite;
inline constexpr gradientbutton::Color kQuitFocusColor = 0x80FFFF;

// In the tab order; the first takes the focus when the window first appears. The
// further-set button's Tag is the number of the further set it names.
inline constexpr std::array<ButtonLayout, 6> kFormButtons = {{
    {FormButton::Primary, "b_primary", 12, 218, 300, 25, kPrimaryText, 0, kFocusColor},
    {FormButton::Secondary, "b_secondary", 12, 250, 300, 25, kSecondaryText, 0, kFocusColor},
    {FormButton::FurtherSet, "b_another", 31, 282, 262, 25, kFurtherSetText, 3, kFocusColor},
    {FormButton::Less, "b_less", 12, 282, 18, 25, kLessText, 0, kFocusColor},
    {FormButton::More, "b_more", 294, 282, 18, 25, kMoreText, 0, kFocusColor},
    {FormButton::Quit, "b_quit", 12, 338, 300, 25, kQuitText, 0, kQuitFocusColor},
}};

// The place of a button in kFormButtons, which is its place in the tab order. Both
// toolkits' windows keep their buttons in this order.
constexpr std::size_t TabIndexOf(FormButton button) {
    std::size_t index = 0;
    while (index + 1 < kFormButtons.size() && kFormButtons[index].button != button) {
        ++index;
    }
    return index;
}

constexpr const ButtonLayout& LayoutOf(FormButton button) {
    return kFormButtons[TabIndexOf(button)];
}

// The look that all six buttons share: silver to black from top to bottom, raised text
// in kRestColor with both extra copies, and a tab stop.
inline constexpr gradientbutton::Color kBeginColor = gradientbutton::kSilver;
inline constexpr gradientbutton::Color kEndColor = gradientbutton::kBlack;
inline constexpr gradientbutton::GradientStyle kGradientStyle =
    gradientbutton::GradientStyle::Vertical;
inline constexpr gradientbutton::TextStyle kTextStyle = gradientbutton::TextStyle::Raised;
inline constexpr gradientbutton::ShadeStyle kTextShadeType = gradientbutton::ShadeStyle::Heavy;
inline constexpr gradientbutton::Color kTextHighlight = 0x454545;
inline constexpr gradientbutton::Color kTextShadow = 0x606060;
inline constexpr bool kTabStop = true;

// Gives a button the shared look and its own text and tag.
void ApplyLayout(gradientbutton::GradientButton& button, const ButtonLayout& layout);

// The window-wide hot keys: they work whichever button has the focus, and show nothing.
enum class HotKey : std::uint8_t { Escape, F1 };

}  // namespace window

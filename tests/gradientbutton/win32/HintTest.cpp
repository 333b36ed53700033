// The button's Hint in the tooltip control of its window: the tool that the control watches
// is the button's window, and the text it shows is the button's hint of the moment.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "gradientbutton/win32/GradientButtonWindow.h"
#include "text/Windows1251.h"

using namespace gradientbutton;

namespace {

class HintOnWin32 : public ::testing::Test {
  protected:
    void SetUp() override {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        ASSERT_TRUE(GradientButtonWindow::RegisterClass(instance));
        top_ = CreateWindowExW(0, L"STATIC", L"top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 60, nullptr,
                               nullptr, instance, nullptr);
        ASSERT_NE(top_, nullptr) << "no window without a display";
        button_ = GradientButtonWindow::Create(top_, 1, {10, 10, 110, 35});
        ASSERT_NE(button_, nullptr);
        tooltip_ = button_->HintWindow();
        ASSERT_NE(tooltip_, nullptr);
    }
    void TearDown() override {
        if (top_) {
            DestroyWindow(top_);
        }
    }

    // The tool of the button's window, as the tooltip control keeps it.
    TOOLINFOW Tool() const {
        TOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = button_->Window();
        tool.uId = reinterpret_cast<UINT_PTR>(button_->Window());
        EXPECT_TRUE(SendMessageW(tooltip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)));
        return tool;
    }

    // The text that the tooltip would show now.
    std::wstring Text() const {
        wchar_t text[256] = {};
        TOOLINFOW tool = Tool();
        tool.lpszText = text;
        SendMessageW(tooltip_, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
        return text;
    }

    HWND top_ = nullptr;
    GradientButtonWindow* button_ = nullptr;
    HWND tooltip_ = nullptr;
};

}  // namespace

TEST_F(HintOnWin32, TheTooltipWatchesTheButtonsWholeWindow) {
    EXPECT_EQ(SendMessageW(tooltip_, TTM_GETTOOLCOUNT, 0, 0), 1);
    const TOOLINFOW tool = Tool();
    EXPECT_EQ(tool.uFlags & (TTF_IDISHWND | TTF_SUBCLASS), UINT(TTF_IDISHWND | TTF_SUBCLASS));
    EXPECT_EQ(GetWindowLongW(tooltip_, GWL_STYLE) & TTS_NOPREFIX, TTS_NOPREFIX)
        << "an ampersand in a hint is shown as it is";
}

TEST_F(HintOnWin32, TheTooltipShowsTheHintOfTheMoment) {
    GradientButton& button = button_->Button();
    button.SetHint(std::string(text::Windows1251<"Правая кнопка мыши: сохранить «набор»">));
    button.SetShowHint(true);
    EXPECT_EQ(Text(), L"Правая кнопка мыши: сохранить «набор»");
    button.SetHint(std::string(text::Windows1251<"Вернуть">));
    EXPECT_EQ(Text(), L"Вернуть");
    button.SetShowHint(false);
    EXPECT_EQ(Text(), L"") << "no tooltip without ShowHint";
    button.SetShowHint(true);
    button.SetHint("");
    EXPECT_EQ(Text(), L"");
}

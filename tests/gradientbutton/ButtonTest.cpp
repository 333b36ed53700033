// What the button asks of its toolkit beyond what a Qt widget does by itself: the mouse
// capture, and the entered-control record outliving a button.
#include "gradientbutton/GradientButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gradientbutton/EnteredControl.h"

using namespace gradientbutton;

namespace {

// A toolkit that records what the button asks of it; its buttons share one window.
class RecordingHost : public ButtonHost {
  public:
    RecordingHost(std::vector<std::string>& log, EnteredControl& window)
        : log_(log), window_(window) {}

    int Width() const override { return 100; }
    int Height() const override { return 25; }
    void Repaint() override {}
    bool HasFocus() const override { return focused; }
    void TakeFocus() override { focused = true; }
    EnteredControl& Entered() override { return window_; }
    void CaptureMouse() override { log_.push_back("capture"); }
    void ReleaseMouse() override { log_.push_back("release capture"); }
    int ShowPopupMenu(const PopupMenu&, Point) override { return -1; }
    void SetPresetFont(int, const char*) override {}

    bool focused = false;

  private:
    std::vector<std::string>& log_;
    EnteredControl& window_;
};

struct HostedButton {
    HostedButton(std::vector<std::string>& log, EnteredControl& window, const std::string& name)
        : host(log, window), button(host) {
        button.OnClick = [&log] { log.push_back("click"); };
        button.OnMouseUp = [&log](MouseButton, Modifiers, bool, Point) {
            log.push_back("mouseup");
        };
        button.OnEnter = [&log, name] { log.push_back(name + " enter"); };
        button.OnExit = [&log, name] { log.push_back(name + " exit"); };
    }
    RecordingHost host;
    GradientButton button;
};

MouseInput Left(int x, int y) {
    return {MouseButton::Left, kNoModifier, {x, y}};
}

using Log = std::vector<std::string>;

}  // namespace

TEST(GradientButton, ALeftPressHoldsTheMouseUntilItsReleaseOrCancelOtherButtonsNever) {
    struct Case {
        const char* name;
        void (*steps)(GradientButton&);
        Log log;
    };
    const Case cases[] = {
        {"click: the capture goes before the click handler runs",
         [](GradientButton& b) {
             b.MouseDown(Left(5, 5), false);
             b.MouseUp(Left(5, 5));
         },
         {"capture", "release capture", "click", "mouseup"}},
        {"released outside",
         [](GradientButton& b) {
             b.MouseDown(Left(5, 5), false);
             b.MouseUp(Left(-5, 40));
         },
         {"capture", "release capture", "mouseup"}},
        {"cancelled, then the release comes too",
         [](GradientButton& b) {
             b.MouseDown(Left(5, 5), false);
             b.CancelMousePress();
             b.CancelMousePress();
             b.MouseUp(Left(5, 5));
         },
         {"capture", "release capture", "mouseup", "mouseup"}},
        {"right button",
         [](GradientButton& b) {
             b.MouseDown({MouseButton::Right, kNoModifier, {5, 5}}, false);
             b.MouseUp({MouseButton::Right, kNoModifier, {5, 5}});
         },
         {"mouseup"}},
        {"a release without its press",
         [](GradientButton& b) {
             b.MouseUp(Left(5, 5));
             b.CancelMousePress();
         },
         {"mouseup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        EnteredControl window;
        HostedButton hosted(log, window, "button");
        hosted.host.focused = true;  // no focus events in the log
        c.steps(hosted.button);
        EXPECT_EQ(log, c.log);
        EXPECT_FALSE(hosted.button.Pressed());
    }
}

TEST(GradientButton, TheEnteredRecordForgetsADestroyedButton) {
    Log log;
    EnteredControl window;
    auto first = std::make_unique<HostedButton>(log, window, "first");
    HostedButton second(log, window, "second");
    first->host.focused = true;
    first->button.FocusArrived();
    EXPECT_EQ(window.Current(), &first->button);
    first.reset();  // destroyed while entered, as a window's handler may do
    EXPECT_EQ(window.Current(), nullptr);
    second.host.focused = true;
    second.button.FocusArrived();
    EXPECT_EQ(log, (Log{"first enter", "second enter"}));
    EXPECT_EQ(window.Current(), &second.button);
}

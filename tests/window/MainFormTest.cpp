// The main form without a toolkit: its handlers, the further-set selector and what it
// does after the switching core, seen through a window of no toolkit (FakeFormView).
#include "window/MainForm.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ReadOnly.h"
#include "platform/FsPath.h"
#include "switcher/Messages.h"
#include "text/Windows1251.h"
#include "window/FormFixture.h"
#include "window/FurtherSetCaption.h"
#include "window/SelectorSteps.h"
#include "window/WindowTexts.h"

using gradientbutton::Color;

namespace {

// Font colours the tests expect: silver on every unfocused button, and white, or pale yellow for
// Quit, on the focused one.
constexpr Color kSilver = 0xC0C0C0;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kPaleYellow = 0x80FFFF;

}  // namespace

// Walks kFormButtons by index against a table written in tab order. For each entry it checks the
// position, size and focus colour, and that LayoutOf returns that same entry. It also checks that
// the button FakeFormView builds from it carries its Windows-1251 text, its tag and the shared
// gradient look.
TEST(FormLayout, EveryButtonHasItsPlaceTextAndTheSharedLookInTabOrder) {
    struct Case {
        FormButton button;
        const char* name;
        int left, top, width, height;
        const char* text;  // UTF-8
        std::size_t bytes;
        int tag;
        Color focusColor;
    };
    // In the tab order.
    const Case cases[] = {
        {FormButton::Primary, "b_primary", 12, 218, 300, 25, "ОСНОВНЬIЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ", 32,
         0, kWhite},
        {FormButton::Secondary, "b_secondary", 12, 250, 300, 25,
         "АЛЬТЕРНАТИВНЬIЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ", 38, 0, kWhite},
        {FormButton::FurtherSet, "b_another", 31, 282, 262, 25,
         "ДРУГИЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ  -  < З >", 39, 3, kWhite},
        {FormButton::Less, "b_less", 12, 282, 18, 25, "<", 1, 0, kWhite},
        {FormButton::More, "b_more", 294, 282, 18, 25, ">", 1, 0, kWhite},
        {FormButton::Quit, "b_quit", 12, 338, 300, 25, "ВЬIХОД", 6, 0, kPaleYellow},
    };
    // Both arrays are read by the same index i, so the counts must match before the loop starts.
    ASSERT_EQ(window::kFormButtons.size(), std::size(cases));
    FakeFormView view;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const window::ButtonLayout& layout = window::kFormButtons[i];
        EXPECT_EQ(layout.button, c.button);
        // Compares addresses, not values: LayoutOf must hand back the entry stored in kFormButtons
        // itself.
        EXPECT_EQ(&window::LayoutOf(c.button), &layout);
        EXPECT_EQ(std::string(layout.name), c.name);
        EXPECT_EQ(layout.left, c.left);
        EXPECT_EQ(layout.top, c.top);
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(layout.height, c.height);
        // The window fits every button.
        EXPECT_LE(layout.left + layout.width, window::kClientWidth);
        EXPECT_LE(layout.top + layout.height, window::kClientHeight);
        EXPECT_EQ(layout.focusColor, c.focusColor);

        const gradientbutton::GradientButton& button = view.Button(c.button);
        EXPECT_EQ(button.ButtonText(), Utf8To1251(c.text));
        EXPECT_EQ(button.ButtonText().size(), c.bytes);
        // The Cyrillic Ы never appears: a soft sign and a Latin I stand in its place.
        EXPECT_EQ(button.ButtonText().find('\xDB'), std::string::npos);
        // Only the further-set button carries a tag, 3, the first further set; every other button
        // keeps 0.
        EXPECT_EQ(button.Tag(), c.tag);
        EXPECT_EQ(button.BeginColor(), gradientbutton::kSilver);
        EXPECT_EQ(button.EndColor(), gradientbutton::kBlack);
        EXPECT_EQ(button.GradientStyle(), gradientbutton::GradientStyle::Vertical);
        EXPECT_EQ(button.TextStyle(), gradientbutton::TextStyle::Raised);
        EXPECT_EQ(button.TextShadeType(), gradientbutton::ShadeStyle::Heavy);
        EXPECT_EQ(button.TextHighlight(), 0x454545u);
        EXPECT_EQ(button.TextShadow(), 0x606060u);
        EXPECT_EQ(button.FontColor(), kSilver);
    }
    // Pins the client area the fit checks above use: the widest reach is More at 294 + 18 = 312 of
    // 325, the lowest is Quit at 338 + 25 = 363 of 375.
    EXPECT_EQ(window::kClientWidth, 325);
    EXPECT_EQ(window::kClientHeight, 375);
}

// Moves the focus through every button, and then back to Less and Primary. After each move it
// checks that only the focused button shows its focus colour and that the one that lost the focus
// is silver again.
TEST_F(FormTest, TheFocusedButtonShowsItsFocusColourEveryOtherSilver) {
    Start({.simulator = true});
    const FormButton order[] = {FormButton::Primary, FormButton::Secondary, FormButton::FurtherSet,
                                FormButton::Less,    FormButton::More,      FormButton::Quit,
                                FormButton::Less,    FormButton::Primary};
    for (FormButton focused : order) {
        SCOPED_TRACE(window::LayoutOf(focused).name);
        view.MoveFocus(focused);
        for (const window::ButtonLayout& layout : window::kFormButtons) {
            const Color expected = layout.button != focused            ? kSilver
                                   : layout.button == FormButton::Quit ? kPaleYellow
                                                                       : kWhite;
            EXPECT_EQ(view.Button(layout.button).FontColor(), expected) << layout.name;
        }
    }
    // MoveFocus on the fake logs nothing, and only the form's own Focus call would, so an empty
    // log shows the form never moved the focus itself.
    EXPECT_TRUE(view.log.empty());
}

// For each case, builds a fresh tree and form, runs FormCreate and then FormShow. It compares the
// logged boxes, switch-offs and end, whether an end was requested, and the state of the
// further-set row.
TEST(FormStartup, ChecksShowTheirBoxesInOrderAndEndOrSwitchOffTheFurtherSetRow) {
    using namespace switcher;
    struct Case {
        const char* name;
        Files files;
        bool appDataNumber;  // the registry's "AppData" is a number, not a folder
        std::vector<std::string> log;
        bool ends;
    };
    // Each expected entry is a message's title, as the fake's ShowMessage logs it.
    const std::string w3 = Box(SimulatorMissingMessage()), e2 = Box(SettingsMissingMessage()),
                      e1 = Box(RegistryErrorMessage()), e5 = Box(PrimarySetMissingMessage()),
                      e6 = Box(SecondarySetMissingMessage());
    const Case cases[] = {
        {"everything there", {.simulator = true}, false, {}, false},
        {"no fs9.exe", {}, false, {w3}, false},
        // The end comes once FormCreate has returned; FormShow still shows its boxes.
        {"AppData a number, no fs9.exe", {}, true, {e1, "end", w3, e2}, true},
        {"no fs9.exe, no fs9.cfg", {.settings = false}, false, {w3, e2, "end"}, true},
        {"no fs9.cfg, no 1.cfg",
         {.simulator = true, .settings = false, .set1 = false},
         false,
         {e2, "end"},
         true},
        {"no 1.cfg", {.simulator = true, .set1 = false}, false, {e5, "end"}, true},
        {"no 2.cfg", {.simulator = true, .set2 = false}, false, {e6, "end"}, true},
        {"no 3.cfg",
         {.simulator = true, .set3 = false},
         false,
         {"off b_less", "off b_another", "off b_more"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleTree tree;
        LayOut(tree, c.files);
        // Makes the registry's AppData value a number; that case's log opens with the
        // registry-error box.
        if (c.appDataNumber) {
            tree.SetAppDataNumber(1);
        }
        FakeFormView view;
        // Each case gets its own beeper, since no start-up check is expected to beep.
        const auto made = FormIn(view, tree.Environment(), std::make_shared<CountingBeeper>());
        window::MainForm& form = *made;

        form.FormCreate();
        form.FormShow();

        EXPECT_EQ(view.log, c.log);
        EXPECT_EQ(form.EndRequested(), c.ends);
        // Only a missing 3.cfg switches the row off; every other case, ending or not, leaves all
        // three buttons on.
        const bool rowOff = !c.files.set3;
        EXPECT_EQ(view.On(FormButton::Less), !rowOff);
        EXPECT_EQ(view.On(FormButton::FurtherSet), !rowOff);
        EXPECT_EQ(view.On(FormButton::More), !rowOff);
        // A switched-off row also shows no caption, yet its tag stays at 3.
        EXPECT_EQ(view.Button(FormButton::FurtherSet).ButtonText(),
                  rowOff ? std::string() : std::string(window::kFurtherSetText));
        EXPECT_EQ(view.Button(FormButton::FurtherSet).Tag(), 3);
    }
}

// For each button holding the focus, F1 shows one information box with the about title and text
// and no cause; the focus stays put and nothing ends. Escape then requests the end.
TEST_F(FormTest, EscEndsTheProgramAndF1ShowsTheAboutBoxWhicheverButtonHasTheFocus) {
    for (const window::ButtonLayout& layout : window::kFormButtons) {
        SCOPED_TRACE(layout.name);
        // A fresh tree, view and form per button, so one pass's boxes and end cannot leak into the
        // next.
        SampleTree sample;
        LayOut(sample, {.simulator = true});
        FakeFormView view;
        const auto made = FormIn(view, sample.Environment(), beeper);
        window::MainForm& form = *made;
        form.FormCreate();
        form.FormShow();
        view.MoveFocus(layout.button);

        form.PressHotKey(window::HotKey::F1);

        ASSERT_EQ(view.boxes.size(), 1u);
        EXPECT_EQ(view.boxes[0].title, window::kAboutTitle);
        EXPECT_EQ(view.boxes[0].text, window::kAboutText);
        EXPECT_EQ(view.boxes[0].kind, switcher::MessageKind::Information);
        EXPECT_FALSE(view.boxes[0].cause);
        EXPECT_TRUE(view.Focused(layout.button));
        EXPECT_FALSE(form.EndRequested());

        form.PressHotKey(window::HotKey::Escape);

        // The log holds only the about box and the end: Esc neither asks a question nor moves the
        // focus.
        EXPECT_EQ(view.log, (std::vector<std::string>{Box(view.boxes[0]), "end"}));
        EXPECT_EQ(view.boxes.size(), 1u);  // Esc asks nothing
        EXPECT_TRUE(form.EndRequested());
    }
}

// After Start has cleared the log, a click on Quit leaves only "end": no box, no switch-off, no
// focus move.
TEST_F(FormTest, TheExitButtonEndsTheProgramWithoutAQuestion) {
    Start({.simulator = true});
    view.Button(FormButton::Quit).Click();
    EXPECT_EQ(view.log, std::vector<std::string>{"end"});
    EXPECT_TRUE(form->EndRequested());
}

// For each prepared case, lays out its further sets, clicks Less or More once per key, and checks
// three things: the number held in the tag, the caption naming the set shown, and how many refusal
// tones were asked for.
TEST(FurtherSetSelector, StepsOnlyOntoExistingSetsWithinThreeToTen) {
    for (const selector_steps::Case& c : selector_steps::Cases()) {
        SCOPED_TRACE(c.name);
        SampleTree tree;
        selector_steps::LayOutFurtherSets(tree, c.further);
        FakeFormView view;
        const auto beeper = std::make_shared<CountingBeeper>();
        const auto made = FormIn(view, tree.Environment(), beeper);
        window::MainForm& form = *made;
        form.FormCreate();
        form.FormShow();

        for (char key : c.keys) {
            view.Button(key == '<' ? FormButton::Less : FormButton::More).Click();
        }

        EXPECT_EQ(view.Button(FormButton::FurtherSet).Tag(), c.number);
        EXPECT_EQ(view.Button(FormButton::FurtherSet).ButtonText(),
                  Utf8To1251(selector_steps::CaptionNaming(c.shown)));
        EXPECT_EQ(beeper->beeps, c.beeps);
        // Stepping never touches the window beyond the row itself.
        EXPECT_TRUE(view.log.empty());  // no box, no end, no focus move
    }
}

TEST_F(FormTest, AStepChangesOnlyTheNumberAndItsCaption) {
    // fs9.exe is present, so Start logs no box before the log is cleared.
    Start({.simulator = true, .set3 = true});
    // 4.cfg is written only after the form is shown, yet the step below reaches it, so the step
    // looks for the file when it is clicked.
    WriteBytes(tree.Set(4), "[KEYBOARD_MAIN]\r\nA=SET_4\r\n");
    const std::string settings = ReadBytes(tree.Settings());

    // One step up from 3 lands on 4.
    Step(">");

    EXPECT_EQ(view.Button(FormButton::FurtherSet).Tag(), 4);
    EXPECT_EQ(view.Button(FormButton::FurtherSet).ButtonText(), window::FurtherSetCaption(4));
    // The focus and its white font stay on Primary: a step does not take the focus.
    EXPECT_TRUE(view.Focused(FormButton::Primary));
    EXPECT_EQ(view.Button(FormButton::Primary).FontColor(), kWhite);
    // A step writes nothing: fs9.cfg keeps its bytes and no backup file appears.
    EXPECT_EQ(ReadBytes(tree.Settings()), settings);
    EXPECT_FALSE(std::filesystem::exists(platform::FsPath(tree.Backup())));
    EXPECT_TRUE(view.log.empty());
}

// FailingBeeper throws from Beep, so a refused step ends in an exception that escapes the click's
// handler and is shown through showException.
TEST_F(FormTest, AnErrorInAStepIsShownAndTheFormGoesOn) {
    class FailingBeeper : public window::Beeper {
      public:
        void Beep(int, int) override { throw std::bad_alloc(); }
    };
    LayOut(tree, {.simulator = true});
    form = FormIn(view, tree.Environment(), std::make_shared<FailingBeeper>());
    form->FormCreate();
    form->FormShow();

    Step(">");  // 4.cfg is missing: the tone fails

    EXPECT_EQ(view.log, std::vector<std::string>{"error std::bad_alloc"});
    // The refused step left the number at 3.
    EXPECT_EQ(view.Button(FormButton::FurtherSet).Tag(), 3);
    EXPECT_FALSE(form->EndRequested());
    Step("<");  // the form still answers: at three, nothing happens
    // Still one entry. Had "<" at three called the failing beeper, a second error would have been
    // logged.
    EXPECT_EQ(view.log.size(), 1u);
}

// The switches. On Windows any program named fs9.exe is a running simulator, before which
// the commands refuse to switch: these tests hold the lock of the tests that start one.

TEST(FormSwitch, ASetInForceMovesTheFocusToTheExitButtonAFailureLeavesItWhereItWas) {
    // Either the chosen set is put in force, or the switch fails because fs9.cfg is read-only.
    enum class Outcome { SetInForce, Fails };
    struct Case {
        const char* name;
        FormButton button;
        int set;
        std::string keys;  // steps of the selector before the click
        Outcome outcome;
    };
    const Case cases[] = {
        {"set 1", FormButton::Primary, 1, "", Outcome::SetInForce},
        {"set 2", FormButton::Secondary, 2, "", Outcome::SetInForce},
        {"set 5, chosen with the selector", FormButton::FurtherSet, 5, ">>", Outcome::SetInForce},
        {"set 1, settings read-only", FormButton::Primary, 1, "", Outcome::Fails},
        {"set 4, settings read-only", FormButton::FurtherSet, 4, ">", Outcome::Fails},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleTree tree;
        LayOut(tree, {});  // no fs9.exe: the switch reports instead of starting it
        // Sets 4 and 5 exist, so ">" reaches 4 and ">>" reaches 5; the tag after the click is
        // therefore 3 plus the number of steps.
        for (int n : {4, 5}) {
            WriteBytes(tree.Set(n), "[KEYBOARD_MAIN]\r\nA=SET_" + std::to_string(n) + "\r\n");
        }
        if (c.outcome == Outcome::Fails) {
            // A read-only fs9.cfg makes the switch fail and report its cause.
            MakeReadOnly(tree.Settings());
        }
        FakeFormView view;
        const auto made = FormIn(view, tree.Environment(), std::make_shared<CountingBeeper>());
        window::MainForm& form = *made;
        form.FormCreate();
        form.FormShow();
        // The focus goes to the clicked button both before and after the steps, so the click
        // starts with that button focused. The log and boxes are then cleared, so only the click's
        // effects are checked.
        view.MoveFocus(c.button);
        for (char key : c.keys) {
            view.Button(key == '<' ? FormButton::Less : FormButton::More).Click();
        }
        view.MoveFocus(c.button);
        view.log.clear();
        view.boxes.clear();
        // The settings bytes before the click, kept to show that a successful switch changed them.
        const std::string before = ReadBytes(tree.Settings());

        view.Button(c.button).Click();

        if (c.outcome == Outcome::SetInForce) {
            // Success logs the ready box for that set first, and then the form moves the focus to
            // Quit.
            EXPECT_EQ(view.log, (std::vector<std::string>{Box(switcher::ReadyMessage(c.set)),
                                                          "focus b_quit"}));
            EXPECT_TRUE(view.Focused(FormButton::Quit));
            EXPECT_EQ(view.Button(FormButton::Quit).FontColor(), kPaleYellow);
            EXPECT_EQ(view.Button(c.button).FontColor(), kSilver);
            EXPECT_NE(ReadBytes(tree.Settings()), before);
        } else {
            EXPECT_EQ(view.log,
                      std::vector<std::string>{Box(switcher::SwitchFailedMessage(c.set))});
            ASSERT_EQ(view.boxes.size(), 1u);
            // The box offers the reason, worded by the window.
            EXPECT_TRUE(view.boxes[0].cause);
            EXPECT_FALSE(view.boxes[0].details.empty());
            EXPECT_TRUE(view.Focused(c.button));
            // Restores write access to fs9.cfg before this case's tree goes out of scope.
            MakeWritable(tree.Settings());
        }
        // No switch requests the end, whether it succeeds or fails.
        EXPECT_FALSE(form.EndRequested());
        // A switch does not change the further-set number.
        EXPECT_EQ(view.Button(FormButton::FurtherSet).Tag(), 3 + static_cast<int>(c.keys.size()));
    }
}

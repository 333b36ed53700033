// The buttons' popup menus and hints, seen through a window of no toolkit: which button
// opens which menu, naming which set, and what the form does after each item.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "switcher/Fixtures.h"
#include "switcher/Messages.h"
#include "window/FormFixture.h"
#include "window/FurtherSetCaption.h"
#include "window/WindowTexts.h"

namespace {

using Texts = std::vector<std::string>;

// Converts a UTF-8 literal into the Windows-1251 bytes the form keeps its texts in, so
// expectations compare byte for byte with what the view records.
std::string W(const char* utf8) {
    return Utf8To1251(utf8);
}

// Gives a set button's menu for set `set`: item 0 saves the current controls into it, item 1
// checks it. For example, SetMenu(4) ends both items with "4".
Texts SetMenu(int set) {
    const std::string n = std::to_string(set);
    return {W("Сохранить текущее управление FS9 в набор ") + n, W("Проверить набор ") + n};
}

// Gives the exit button's menu: item 0 restores from the backup, item 1 saves the current controls
// as a new set.
const Texts kQuitMenu = {W("Вернуть управление из «fs9.backup»"),
                         W("Сохранить текущее управление FS9 как новый набор")};

TEST_F(FormTest, EachSetButtonOpensTheMenuOfItsSetAndTheExitButtonItsOwn) {
    Start();
    // Set 4 is written before the step, so one ">" from set 3 has a file to land on.
    WriteBytes(tree.Set(4), "[KEYBOARD_MAIN]\nA=SET_4\n");
    Step(">");  // the further set is now 4
    // This drops what Start and the step logged, so the empty-log check below covers only the
    // right clicks.
    view.log.clear();
    struct Case {
        FormButton button;
        std::optional<Texts> menu;  // none: the button has no menu
    };
    // The further-set button's menu names set 4, the set shown after the step, not set 3.
    const Case cases[] = {
        {FormButton::Primary, SetMenu(1)},    {FormButton::Secondary, SetMenu(2)},
        {FormButton::FurtherSet, SetMenu(4)}, {FormButton::Quit, kQuitMenu},
        {FormButton::Less, std::nullopt},     {FormButton::More, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(window::LayoutOf(c.button).name);
        // Emptied each round so one button's menu can't be counted for the next button.
        view.menus.shown.clear();
        view.RightClick(c.button);
        if (c.menu) {
            // A right click must show exactly one menu, and it must be the expected one.
            EXPECT_EQ(view.menus.shown, std::vector<Texts>{*c.menu});
        } else {
            EXPECT_TRUE(view.menus.shown.empty());
        }
        // Opening a menu and closing it without a choice does nothing else: no switch, no
        // step, no end, and the focus stays with the first button.
        EXPECT_TRUE(view.log.empty());
        EXPECT_TRUE(view.Focused(FormButton::Primary));
        // The tag staying at 4 shows that opening a menu does not move the further set.
        EXPECT_EQ(view.Button(FormButton::FurtherSet).Tag(), 4);
        EXPECT_FALSE(form->EndRequested());
    }
}

// The menu is built from the set shown at each opening: seven ">" take set 3 to 10, then six "<"
// bring it back to 4.
TEST_F(FormTest, TheFurtherSetMenuNamesTheSetShownWhenItOpens) {
    Start();
    WriteBytes(tree.Set(4), "[KEYBOARD_MAIN]\nA=SET_4\n");
    WriteBytes(tree.Set(10), "[KEYBOARD_MAIN]\nA=SET_10\n");
    // Sets 5 to 9 are laid out too, so no step meets a gap and beeps.
    for (int set = 5; set <= 9; ++set) {
        WriteBytes(tree.Set(set), "[KEYBOARD_MAIN]\nA=SET\n");
    }
    Step(">>>>>>>");
    view.RightClick(FormButton::FurtherSet);
    Step("<<<<<<");
    view.RightClick(FormButton::FurtherSet);
    EXPECT_EQ(view.menus.shown, (std::vector<Texts>{SetMenu(10), SetMenu(4)}));
}

// The menu key, sent as both key down and key up on the focused exit button, opens that button's
// menu without moving focus or ending the form.
TEST_F(FormTest, TheMenuKeyOpensTheFocusedButtonsMenu) {
    Start();
    view.MoveFocus(FormButton::Quit);
    gradientbutton::KeyInput menuKey;
    menuKey.menu = true;
    view.Button(FormButton::Quit).KeyDown(menuKey);
    view.Button(FormButton::Quit).KeyUp(menuKey);
    EXPECT_EQ(view.menus.shown, std::vector<Texts>{kQuitMenu});
    EXPECT_TRUE(view.Focused(FormButton::Quit));
    EXPECT_FALSE(form->EndRequested());
}

TEST_F(FormTest, TheButtonsWithAMenuHintAtIt) {
    Start();
    struct Case {
        FormButton button;
        const char* hint;  // UTF-8; empty: no hint
    };
    const Case cases[] = {
        {FormButton::Primary, "Правая кнопка мыши: сохранить или проверить набор"},
        {FormButton::Secondary, "Правая кнопка мыши: сохранить или проверить набор"},
        {FormButton::FurtherSet, "Правая кнопка мыши: сохранить или проверить набор"},
        {FormButton::Quit,
         "Правая кнопка мыши: вернуть прежнее управление или сохранить новый набор"},
        {FormButton::Less, ""},
        {FormButton::More, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(window::LayoutOf(c.button).name);
        const gradientbutton::GradientButton& button = view.Button(c.button);
        EXPECT_EQ(button.Hint(), W(c.hint));
        // The hint is shown exactly when its text is non-empty; testing the first character says
        // that.
        EXPECT_EQ(button.ShowHint(), *c.hint != '\0');
    }
}

// Each item runs its command on the set of its button, shows the core's boxes, and leaves
// the window open with the focus where it was.
TEST(FormMenuItems, EachItemWorksOnItsButtonsSetAndLeavesTheWindowAsItWas) {
    using switcher::Answer;
    struct Case {
        const char* what;
        FormButton button;
        int item;
        Answer answer;                    // to a question
        std::vector<std::string> titles;  // of the boxes shown
        int changedSet;                   // the set file written; 0 for none
    };
    const std::string ready = switcher::ReadyMessage(1).title;
    // With sets 1 to 3 laid out, a new set lands in 4.cfg. A kept set writes nothing, and checking
    // writes nothing either way.
    const Case cases[] = {
        {"save 1, replace",
         FormButton::Primary,
         0,
         Answer::Yes,
         {switcher::ReplaceSetQuestion(1).title, ready},
         1},
        {"save 1, keep",
         FormButton::Primary,
         0,
         Answer::No,
         {switcher::ReplaceSetQuestion(1).title},
         0},
        {"save 2, replace",
         FormButton::Secondary,
         0,
         Answer::Yes,
         {switcher::ReplaceSetQuestion(2).title, ready},
         2},
        {"check 2: a section fs9.cfg lacks",
         FormButton::Secondary,
         1,
         Answer::No,
         {switcher::SetDoesNotFitMessage(2, {}).title},
         0},
        {"check 3: fits", FormButton::FurtherSet, 1, Answer::No, {ready}, 0},
        {"save 3, replace",
         FormButton::FurtherSet,
         0,
         Answer::Yes,
         {switcher::ReplaceSetQuestion(3).title, ready},
         3},
        {"restore without a backup",
         FormButton::Quit,
         0,
         Answer::No,
         {switcher::NoBackupMessage().title},
         0},
        {"save as a new set", FormButton::Quit, 1, Answer::No, {ready}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh tree and form for each case, so files written by one case can't change the next.
        SampleTree tree;
        LayOut(tree, {});
        FakeFormView view;
        const auto form = FormIn(view, tree.Environment(), std::make_shared<CountingBeeper>());
        form->FormCreate();
        form->FormShow();
        // Focus is set to the first button and the start-up boxes are dropped, so only the boxes
        // raised by the chosen item are compared.
        view.MoveFocus(FormButton::Primary);
        view.boxes.clear();
        std::vector<std::string> sets;
        for (int set = 1; set <= 4; ++set) {
            // A missing set file is recorded as an empty string, so a file created by the item
            // counts as changed.
            sets.push_back(std::filesystem::exists(tree.Set(set)) ? ReadBytes(tree.Set(set)) : "");
        }
        const std::string settings = ReadBytes(tree.Settings());

        // The answer is set before choosing, so any question the item asks gets it.
        view.answer = c.answer;
        view.ChooseFromMenu(c.button, c.item);

        std::vector<std::string> titles;
        for (const switcher::Message& box : view.boxes) {
            titles.push_back(box.title);
        }
        EXPECT_EQ(titles, c.titles);
        for (int set = 1; set <= 4; ++set) {
            const std::string now =
                std::filesystem::exists(tree.Set(set)) ? ReadBytes(tree.Set(set)) : "";
            // Each of sets 1 to 4 must differ exactly when it is the case's changedSet; with 0,
            // none may change.
            EXPECT_EQ(now != sets[set - 1], set == c.changedSet) << set << ".cfg";
        }
        // No menu item may write the settings file.
        EXPECT_EQ(ReadBytes(tree.Settings()), settings);
        EXPECT_TRUE(view.Focused(FormButton::Primary));
        EXPECT_FALSE(form->EndRequested());
    }
}

// Without 3.cfg the new set takes number 3, and the further-set row, off until then, is switched
// on to show it.
TEST_F(FormTest, ANewSetIsShownByTheFurtherSetRowSwitchedOnWhenItWasOff) {
    Start({.set3 = false});
    ASSERT_FALSE(view.On(FormButton::FurtherSet));

    view.ChooseFromMenu(FormButton::Quit, 1);

    // The ready box comes first, then the three buttons of the row are switched on left to right.
    EXPECT_EQ(view.log, (std::vector<std::string>{Box(switcher::ReadyMessage(1)), "on b_less",
                                                  "on b_another", "on b_more"}));
    EXPECT_TRUE(std::filesystem::exists(tree.Set(3)));
    EXPECT_TRUE(view.On(FormButton::Less));
    EXPECT_TRUE(view.On(FormButton::FurtherSet));
    EXPECT_TRUE(view.On(FormButton::More));
    EXPECT_EQ(view.Button(FormButton::FurtherSet).Tag(), 3);
    EXPECT_EQ(view.Button(FormButton::FurtherSet).ButtonText(), window::FurtherSetCaption(3));
    EXPECT_TRUE(view.Focused(FormButton::Primary));
}

// Sets 3 to 10 all exist, so there is no free number: only the no-free-set box shows, and the row
// keeps showing set 4.
TEST_F(FormTest, NoNewSetLeavesTheFurtherSetRowAsItWas) {
    Start();
    for (int set = 4; set <= 10; ++set) {
        WriteBytes(tree.Set(set), "[KEYBOARD_MAIN]\nA=SET\n");
    }
    Step(">");

    view.ChooseFromMenu(FormButton::Quit, 1);

    EXPECT_EQ(view.log, std::vector<std::string>{Box(switcher::NoFreeSetMessage())});
    EXPECT_EQ(view.Button(FormButton::FurtherSet).Tag(), 4);
    EXPECT_EQ(view.Button(FormButton::FurtherSet).ButtonText(), window::FurtherSetCaption(4));
}

}  // namespace

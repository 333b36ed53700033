// The buttons' popup menus and hints, seen through a window of no toolkit: which button
// opens which menu, naming which set, and what the form does after each item.
#include <gtest/gtest.h>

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

std::string W(const char* utf8) {
    return Utf8To1251(utf8);
}

Texts SetMenu(int set) {
    const std::string n = std::to_string(set);
    return {W("Сохранить текущее управление FS9 в набор ") + n, W("Проверить набор ") + n};
}

const Texts kQuitMenu = {W("Вернуть управление из «fs9.backup»"),
                         W("Сохранить текущее управление FS9 как новый набор")};

TEST_F(FormTest, EachSetButtonOpensTheMenuOfItsSetAndTheExitButtonItsOwn) {
    Start();
    WriteBytes(tree.Set(4), "[KEYBOARD_MAIN]\nA=SET_4\n");
    Step(">");  // the further set is now 4
    view.log.clear();
    struct Case {
        FormButton button;
        std::optional<Texts> menu;  // none: the button has no menu
    };
    const Case cases[] = {
        {FormButton::Primary, SetMenu(1)},    {FormButton::Secondary, SetMenu(2)},
        {FormButton::FurtherSet, SetMenu(4)}, {FormButton::Quit, kQuitMenu},
        {FormButton::Less, std::nullopt},     {FormButton::More, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(window::LayoutOf(c.button).name);
        view.menus.shown.clear();
        view.RightClick(c.button);
        if (c.menu) {
            EXPECT_EQ(view.menus.shown, std::vector<Texts>{*c.menu});
        } else {
            EXPECT_TRUE(view.menus.shown.empty());
        }
        // Opening a menu and closing it without a choice does nothing else: no switch, no
        // step, no end, and the focus stays with the first button.
        EXPECT_TRUE(view.log.empty());
        EXPECT_TRUE(view.Focused(FormButton::Primary));
        EXPECT_EQ(view.Button(FormButton::FurtherSet).Tag(), 4);
        EXPECT_FALSE(form->EndRequested());
    }
}

TEST_F(FormTest, TheFurtherSetMenuNamesTheSetShownWhenItOpens) {
    Start();
    WriteBytes(tree.Set(4), "[KEYBOARD_MAIN]\nA=SET_4\n");
    WriteBytes(tree.Set(10), "[KEYBOARD_MAIN]\nA=SET_10\n");
    for (int set = 5; set <= 9; ++set) {
        WriteBytes(tree.Set(set), "[KEYBOARD_MAIN]\nA=SET\n");
    }
    Step(">>>>>>>");
    view.RightClick(FormButton::FurtherSet);
    Step("<<<<<<");
    view.RightClick(FormButton::FurtherSet);
    EXPECT_EQ(view.menus.shown, (std::vector<Texts>{SetMenu(10), SetMenu(4)}));
}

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
        EXPECT_EQ(button.ShowHint(), *c.hint != '\0');
    }
}

}  // namespace

/*
 * Checks the keys and the exit button: F1 shows the about box and Esc ends the program, whichever
 * of the six buttons has the focus. Also checks the about text's bytes, and that the exit button
 * ends without asking. ButtonsOf and ColoursOf give the buttons in one fixed order and their font
 * colours, so a test can show that the about box left focus and colours as they were.
 */
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/WindowTexts.h"
#include "window/qt/WindowFixture.h"

using gradientbutton::Color;
using gradientbutton::GradientButtonWidget;

namespace {

// The order here is fixed because the test picks the focused button by index into this list.
std::vector<GradientButtonWidget*> ButtonsOf(window::MainWindow& mainWindow) {
    return {mainWindow.ButtonOf(FormButton::Primary),    mainWindow.ButtonOf(FormButton::Secondary),
            mainWindow.ButtonOf(FormButton::FurtherSet), mainWindow.ButtonOf(FormButton::Less),
            mainWindow.ButtonOf(FormButton::More),       mainWindow.ButtonOf(FormButton::Quit)};
}

std::vector<Color> ColoursOf(window::MainWindow& mainWindow) {
    std::vector<Color> colours;
    for (GradientButtonWidget* button : ButtonsOf(mainWindow)) {
        colours.push_back(button->Button().FontColor());
    }
    return colours;
}

}  // namespace

TEST_F(WindowTest, EscEndsTheProgramAndF1ShowsTheAboutBoxWhicheverButtonHasTheFocus) {
    LayOut(tree, {.simulator = true});
    // There is one pass per entry of ButtonsOf. Each pass builds a new window on the same laid-out
    // tree.
    for (size_t i = 0; i < 6; ++i) {
        CreateOnTree();
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        GradientButtonWidget* focused = ButtonsOf(*mainWindow)[i];
        SCOPED_TRACE(focused->Name().toStdString());
        focused->setFocus();
        Settle();
        // The colours are taken after the focus has settled. F1 must leave them exactly as they
        // are.
        const std::vector<Color> colours = ColoursOf(*mainWindow);
        log.clear();
        closer.boxes.clear();

        // The key goes to whatever widget Qt reports as focused, the way a real key press would
        // arrive.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        Settle();
        ASSERT_EQ(closer.boxes.size(), 1u);
        const BoxCloser::Box& about = closer.boxes[0];
        EXPECT_EQ(about.title, "Redazo 1.1 by Vaziv");
        EXPECT_EQ(about.text,
                  "Утилита для быстрого переключения\nмежду настройками управления (до "
                  "10)\nMicrosoft Flight Simulator`а 2004.\n\nверсия 1.1.");
        EXPECT_EQ(about.icon, QMessageBox::Information);
        EXPECT_EQ(about.buttons, QStringList{"OK"});
        EXPECT_TRUE(focused->Button().Focused());
        EXPECT_EQ(ColoursOf(*mainWindow), colours);
        EXPECT_FALSE(mainWindow->EndRequested());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        Settle();
        // The about box's entry stays in log, and Esc adds only "end".
        EXPECT_EQ(log, (std::vector<std::string>{"box Redazo 1.1 by Vaziv", "end"}));
        EXPECT_EQ(closer.boxes.size(), 1u);  // Esc asks nothing
    }
}

TEST_F(WindowTest, TheAboutTextHasAGraveAccentBeforeTheCaseEnding) {
    const std::string text(window::kAboutText);
    // The text is single-byte, so 118 is both its length in bytes and its length in characters.
    EXPECT_EQ(text.size(), 118u);
    // \x60 is the grave accent byte, and the case ending follows it.
    EXPECT_NE(text.find("Simulator\x60\xE0 2004.\n\n"), std::string::npos);
}

TEST_F(WindowTest, TheExitButtonEndsTheProgramWithoutAQuestion) {
    Create({.simulator = true});
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    QTest::mouseClick(mainWindow->ButtonOf(FormButton::Quit), Qt::LeftButton);
    Settle();
    EXPECT_EQ(log, std::vector<std::string>{"end"});
    EXPECT_TRUE(closer.boxes.empty());
}

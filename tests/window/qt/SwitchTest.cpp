/*
 * Drives switches between control sets through the main window. It covers a switch by click and by
 * Enter, switches that fail on an unwritable or unreadable file, switches blocked while the
 * simulator runs, and the backup question. It also covers a box that stops a second switch, whole
 * runs through RunApplication, and a simulator that fails to start. The byte checks against
 * fixtures show the chosen set written into the settings file, with the previous contents kept as
 * the backup. Each case builds a SampleTree, lays out its files, optionally breaks one with chmod
 * or by putting a folder in its place, then shows the window and clears the log before acting.
 * BoxCloser records each box with its title, text, icon, buttons and details.
 */
#include <sys/stat.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "switcher/Messages.h"
#include "switcher/SimulatorStartRecord.h"
#include "window/qt/Application.h"
#include "window/qt/StandInWine.h"
#include "window/qt/WindowFixture.h"

using gradientbutton::GradientButtonWidget;
using switcher::Message;

namespace {

// These are the font colours the buttons show. Silver marks an unfocused button and white a button
// focused after a click. Pale yellow marks the exit button after an Enter switch moved the focus
// to it.
constexpr gradientbutton::Color kSilver = 0xC0C0C0;
constexpr gradientbutton::Color kWhite = 0xFFFFFF;
constexpr gradientbutton::Color kPaleYellow = 0x80FFFF;

}  // namespace

TEST_F(WindowTest, AClickedSwitchReportsReadyMovesTheFocusToExitAndTheReleaseTakesItBack) {
    Create();  // no fs9.exe
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    closer.boxes.clear();
    log.clear();

    QTest::mouseClick(mainWindow->ButtonOf(FormButton::Secondary), Qt::LeftButton);
    Settle();

    EXPECT_EQ(log, std::vector<std::string>{BoxOf(switcher::ReadyMessage(2))});
    ASSERT_EQ(closer.boxes.size(), 1u);
    EXPECT_EQ(closer.boxes[0].text, text::DecodeWindows1251(switcher::ReadyMessage(2).text));
    EXPECT_EQ(closer.boxes[0].icon, QMessageBox::Information);
    // Settings now equal the expected result for set 2, and the backup holds the original settings
    // bytes.
    EXPECT_EQ(ReadBytes(tree.Settings()), fixtures::kExpectedAfterSet2);
    EXPECT_EQ(ReadBytes(tree.Backup()), fixtures::kSettings);
    // The switch gave the focus to the exit button; the button's release, which follows
    // the click, took it back.
    EXPECT_TRUE(mainWindow->ButtonOf(FormButton::Secondary)->Button().Focused());
    // The focused set-2 button is white and the others silver, which shows the focus is fully back
    // on it.
    EXPECT_EQ(mainWindow->ButtonOf(FormButton::Secondary)->Button().FontColor(), kWhite);
    EXPECT_EQ(mainWindow->ButtonOf(FormButton::Quit)->Button().FontColor(), kSilver);
    EXPECT_EQ(mainWindow->ButtonOf(FormButton::Primary)->Button().FontColor(), kSilver);
    EXPECT_FALSE(mainWindow->EndRequested());
}

// Enter brings no mouse release to pull the focus back the way a click does. So the focus the
// switch gave to exit stays there, and exit shows pale yellow.
TEST_F(WindowTest, ASwitchByTheEnterKeyReportsReadyAndLeavesTheFocusOnExit) {
    Create();
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    mainWindow->ButtonOf(FormButton::Secondary)->setFocus();
    Settle();
    log.clear();

    QTest::keyClick(mainWindow->ButtonOf(FormButton::Secondary), Qt::Key_Return);
    Settle();

    EXPECT_EQ(log, std::vector<std::string>{BoxOf(switcher::ReadyMessage(2))});
    EXPECT_TRUE(mainWindow->ButtonOf(FormButton::Quit)->Button().Focused());
    EXPECT_EQ(mainWindow->ButtonOf(FormButton::Quit)->Button().FontColor(), kPaleYellow);
    EXPECT_EQ(mainWindow->ButtonOf(FormButton::Secondary)->Button().FontColor(), kSilver);
    EXPECT_EQ(ReadBytes(tree.Settings()), fixtures::kExpectedAfterSet2);
}

// Each set button fails with its own number: 1 and 2 for the two fixed sets, and 3 for the further
// set, whose tag starts at 3.
TEST_F(WindowTest, AFailedSwitchReportsItsCodeAndMovesNoFocus) {
    struct Case {
        std::function<GradientButtonWidget*(window::MainWindow&)> button;
        Message failure;
    };
    const Case cases[] = {
        {[](window::MainWindow& f) { return f.ButtonOf(FormButton::Primary); },
         switcher::SwitchFailedMessage(1)},
        {[](window::MainWindow& f) { return f.ButtonOf(FormButton::Secondary); },
         switcher::SwitchFailedMessage(2)},
        {[](window::MainWindow& f) { return f.ButtonOf(FormButton::FurtherSet); },
         switcher::SwitchFailedMessage(3)},
    };
    for (const Case& c : cases) {
        SampleTree sample;
        LayOut(sample, {});
        chmod(sample.Settings().c_str(), 0444);  // read-only: the switch cannot write it
        // Each case gets a fresh window on its own sample. The window is reset at the end of the
        // case, before the sample is destroyed.
        mainWindow = std::make_unique<window::MainWindow>(
            sample.Environment(), window::MainWindow::Services{.endApplication = [] {}});
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        GradientButtonWidget* button = c.button(*mainWindow);
        SCOPED_TRACE(button->Name().toStdString());

        PressEnterOn(button);

        // The failure box is the only entry in log, so no other box followed it.
        EXPECT_EQ(log, std::vector<std::string>{BoxOf(c.failure)});
        ASSERT_EQ(closer.boxes.size(), 1u);
        EXPECT_EQ(closer.boxes[0].text, text::DecodeWindows1251(c.failure.text));
        EXPECT_EQ(closer.boxes[0].icon, QMessageBox::Critical);
        // A failed switch moves no focus, so the pressed button keeps it.
        EXPECT_TRUE(button->Button().Focused());
        // The settings file is untouched.
        EXPECT_EQ(ReadBytes(sample.Settings()), fixtures::kSettings);
        mainWindow.reset();
    }
}

// While the simulator runs, each set button only warns: the window stays as it was, the
// focus on the button and the further set chosen, and nothing is written or started.
TEST_F(WindowTest, WhileTheSimulatorRunsASwitchOnlyWarnsAndTheWindowStaysAsItWas) {
    // Set 4 is written so that '>' can step to it and the loop can check the number 4 before and
    // after each warning.
    Create({.simulator = true});
    WriteBytes(tree.Set(4), "[KEYBOARD_MAIN]\nA=SET_4\n");
    // StandInWine puts its script first on PATH. Its record file appears only if something starts
    // wine, so a missing record means nothing was started.
    StandInWine wine(tree.dir);
    const AlreadyRunningSimulator running(tree);
    // A positive pid means a simulator process is running for the window to detect.
    ASSERT_GT(running.pid(), 0);
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    QTest::mouseClick(mainWindow->ButtonOf(FormButton::More), Qt::LeftButton);
    Settle();
    // The loop checks that the number and caption of the chosen set survive each warning.
    ASSERT_EQ(mainWindow->ButtonOf(FormButton::FurtherSet)->Button().Tag(), 4);
    const std::string another = mainWindow->ButtonOf(FormButton::FurtherSet)->Button().ButtonText();
    const Message warning = switcher::SimulatorRunningMessage();

    for (GradientButtonWidget* button :
         {mainWindow->ButtonOf(FormButton::Primary), mainWindow->ButtonOf(FormButton::Secondary),
          mainWindow->ButtonOf(FormButton::FurtherSet)}) {
        SCOPED_TRACE(button->Name().toStdString());

        PressEnterOn(button);

        // The warning is the only entry logged for this press.
        EXPECT_EQ(log, std::vector<std::string>{BoxOf(warning)});
        ASSERT_EQ(closer.boxes.size(), 1u);
        const BoxCloser::Box& box = closer.boxes[0];
        EXPECT_EQ(box.title, "предупреждение (код 0x009)");
        EXPECT_EQ(box.text, text::DecodeWindows1251(warning.text));
        EXPECT_EQ(box.icon, QMessageBox::Warning);
        EXPECT_EQ(box.buttons, QStringList{"OK"});
        EXPECT_TRUE(box.onTop);
        // The focus and white colour stay on the pressed button, and exit keeps silver, because
        // the warning moves no focus.
        EXPECT_TRUE(button->Button().Focused());
        EXPECT_EQ(button->Button().FontColor(), kWhite);
        EXPECT_EQ(mainWindow->ButtonOf(FormButton::Quit)->Button().FontColor(), kSilver);
        EXPECT_EQ(mainWindow->ButtonOf(FormButton::FurtherSet)->Button().Tag(), 4);
        EXPECT_EQ(mainWindow->ButtonOf(FormButton::FurtherSet)->Button().ButtonText(), another);
        EXPECT_TRUE(mainWindow->isVisible());
        EXPECT_FALSE(mainWindow->EndRequested());
    }
    // After all three presses, the settings are unchanged, there is no backup and there is no wine
    // record. Nothing was written or started.
    EXPECT_EQ(ReadBytes(tree.Settings()), fixtures::kSettings);
    EXPECT_FALSE(std::filesystem::exists(tree.Backup()));
    EXPECT_FALSE(std::filesystem::exists(wine.record));
}

// A backup that cannot be replaced raises a question with Да and Нет, with Нет as the default.
// Answering Нет gives the switch-failed box for set 2 and leaves the settings as they were.
// Answering Да goes on to the ready box and writes set 2.
TEST_F(WindowTest, TheBackupQuestionOffersYesAndNoWithNoPreselected) {
    struct Case {
        QString answer;
        std::vector<std::string> boxes;
        std::string settings;
    };
    const Case cases[] = {
        {"Нет",
         {BoxOf(switcher::BackupQuestion()), BoxOf(switcher::SwitchFailedMessage(2))},
         fixtures::kSettings},
        {"Да",
         {BoxOf(switcher::BackupQuestion()), BoxOf(switcher::ReadyMessage(2))},
         fixtures::kExpectedAfterSet2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        SampleTree sample;
        LayOut(sample, {});
        WriteBytes(sample.Backup(), "old backup");
        // The read-only backup is what triggers the question.
        chmod(sample.Backup().c_str(), 0444);  // the backup cannot be replaced
        window::MainWindow form(sample.Environment(), {.endApplication = [] {}});
        form.show();
        Settle();
        log.clear();
        closer.boxes.clear();
        // This tells the closer which button to press on the question.
        closer.Answer(c.answer);

        QTest::mouseClick(form.ButtonOf(FormButton::Secondary), Qt::LeftButton);
        Settle();

        EXPECT_EQ(log, c.boxes);
        ASSERT_FALSE(closer.boxes.empty());
        EXPECT_EQ(closer.boxes[0].icon, QMessageBox::Question);
        EXPECT_EQ(closer.boxes[0].buttons, (QStringList{"Да", "Нет"}));
        EXPECT_EQ(closer.boxes[0].defaultButton, "Нет");
        EXPECT_EQ(ReadBytes(sample.Settings()), c.settings);
    }
}

// While the ready box is open, a press on set 1 in the window behind it must not register on that
// button. Only the one ready box appears, and only set 2's contents are written.
TEST_F(WindowTest, NoSecondSwitchStartsWhileABoxIsOpen) {
    Create();
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    log.clear();
    bool pressedWhileOpen = false;
    closer.whileOpen = [&](QMessageBox&) {
        // The user presses set 1 in the window behind the box.
        const QPoint centre = mainWindow->ButtonOf(FormButton::Primary)->geometry().center();
        // The press is sent to the window handle at the button's centre, the way a real pointer
        // would arrive, rather than straight to the button widget.
        QTest::mousePress(mainWindow->windowHandle(), Qt::LeftButton, {}, centre);
        pressedWhileOpen = mainWindow->ButtonOf(FormButton::Primary)->Button().Pressed();
    };

    QTest::mouseClick(mainWindow->ButtonOf(FormButton::Secondary), Qt::LeftButton);
    Settle();

    EXPECT_FALSE(pressedWhileOpen);
    EXPECT_EQ(log, std::vector<std::string>{BoxOf(switcher::ReadyMessage(2))});
    EXPECT_EQ(ReadBytes(tree.Settings()), fixtures::kExpectedAfterSet2);
}

// The whole program, from its start to its end, through its own event loop.
TEST_F(WindowTest, TheProgramEndsThroughItsEventLoopAfterExitEscOrAStartedSimulator) {
    // Each way runs the whole program through RunApplication on its own tree, and the program
    // enters its event loop.
    enum class How { ExitButton, Esc, SwitchWithSimulator };
    for (How how : {How::ExitButton, How::Esc, How::SwitchWithSimulator}) {
        SCOPED_TRACE(static_cast<int>(how));
        SampleTree sample;
        LayOut(sample, {.simulator = true});
        StandInWine wine(sample.dir);
        log.clear();
        bool acted = false;
        // A zero-delay single shot runs only once the event loop is processing events. By then the
        // window exists among the top-level widgets, where it can be found and acted on.
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* form = qobject_cast<window::MainWindow*>(widget);
                if (!form) {
                    continue;
                }
                // acted becomes true only if a window was found and became active.
                acted = QTest::qWaitForWindowActive(form);
                switch (how) {
                    case How::ExitButton:
                        QTest::mouseClick(form->ButtonOf(FormButton::Quit), Qt::LeftButton);
                        break;
                    case How::Esc:
                        QTest::keyClick(form, Qt::Key_Escape);
                        break;
                    case How::SwitchWithSimulator:
                        QTest::mouseClick(form->ButtonOf(FormButton::Secondary), Qt::LeftButton);
                        break;
                }
            }
        });
        bool hung = false;
        QTimer guard;
        guard.setSingleShot(true);
        // If the program never ends, the guard sets hung and ends the loop after 60 seconds.
        QObject::connect(&guard, &QTimer::timeout, [&] {
            hung = true;
            QApplication::exit(1);
        });
        guard.start(60000);

        // RunApplication must return 0 for each of the three ways.
        EXPECT_EQ(window::RunApplication(sample.Environment()), 0);

        EXPECT_TRUE(acted);
        EXPECT_FALSE(hung);
        EXPECT_TRUE(log.empty());  // no box on any of these ways
        // Only the switch way starts wine, with the simulator's path as its argument, and only it
        // writes set 2.
        if (how == How::SwitchWithSimulator) {
            EXPECT_EQ(wine.Started(), sample.Simulator());
            EXPECT_EQ(ReadBytes(sample.Settings()), fixtures::kExpectedAfterSet2);
        } else {
            EXPECT_EQ(ReadBytes(sample.Settings()), fixtures::kSettings);
        }
    }
}

// A start that failed is shown after the switch (0x013), with the command that was tried and
// why it failed behind the details button; then the program ends. A start that cannot be
// made (no wine here) is told over the window; a Wine that ran and ended with a failure
// while it was watched, once the window has left the screen, with how it ended and what it
// wrote.
TEST_F(WindowTest, AStartThatFailedIsShownAndTheProgramEnds) {
    // Each case either removes wine from reach or installs a script that fails. The expected
    // details list the command that was tried and why it failed.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<void>(const SampleTree&)> arrange;
        bool windowShown;
        std::function<std::string(const SampleTree&)> details;
    };
    const Case cases[] = {
        {"no wine", [](const SampleTree& t) { return std::make_shared<UnstartableSimulator>(t); },
         true,
         [](const SampleTree& t) {
             // With no wine to start, the details give the bare command and the ENOENT reason.
             return "Команда запуска: wine " + t.Simulator() +
                    "\nwine: файл или папка не найдены (ENOENT)";
         }},
        {"a Wine that ends with 1",
         [](const SampleTree& t) {
             // The script writes one line to stderr and one to stdout, then exits with 1. Both
             // lines show up in the details, so both streams are captured. The command in the
             // details is the full path of the script.
             return std::make_shared<StandInWine>(
                 t.dir,
                 "echo 'it looks like wine32 is missing, you should install it.' >&2\n"
                 "echo 'Application could not be started'\nexit 1\n");
         },
         false,
         [](const SampleTree& t) {
             return "Команда запуска: " + (t.dir / "bin/wine") + " " + t.Simulator() +
                    "\nОна завершилась с кодом 1.\nПоследние строки её вывода:\n"
                    "it looks like wine32 is missing, you should install it.\n"
                    "Application could not be started";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Create({.simulator = true});
        // Held as shared_ptr<void> so that either arrangement lives for the whole case. It is
        // destroyed at the end of the case, where StandInWine's destructor restores PATH.
        const std::shared_ptr<void> simulator = c.arrange(tree);
        ShowActive();
        log.clear();
        closer.boxes.clear();

        QTest::mouseClick(mainWindow->ButtonOf(FormButton::Secondary), Qt::LeftButton);
        Settle();

        const Message notStarted = switcher::SimulatorNotStartedMessage(2);
        // The box comes first and "end" after it: the program ends once it has reported.
        EXPECT_EQ(log, (std::vector<std::string>{BoxOf(notStarted), "end"}));
        EXPECT_EQ(mainWindow->isVisible(), c.windowShown);
        ASSERT_EQ(closer.boxes.size(), 1u);
        EXPECT_EQ(closer.boxes[0].text, text::DecodeWindows1251(notStarted.text));
        EXPECT_EQ(closer.boxes[0].details, QString::fromStdString(c.details(tree)));
        // The switch itself succeeded, so the settings hold set 2 whichever way the start failed.
        EXPECT_EQ(ReadBytes(tree.Settings()), fixtures::kExpectedAfterSet2);
    }
}

// A failed switch and the backup question keep their text, title, icon and buttons, and
// say behind the details button which file failed, why in Russian, and the system's error.
TEST_F(WindowTest, TheBoxesOfAFailedSwitchNameTheFileAndTheErrorInTheirDetails) {
    struct Case {
        const char* what;
        std::function<void(const SampleTree&)> arrange;
        Message box;
        QStringList buttons;
        std::function<std::string(const SampleTree&)> file;
        const char* reason;  // after the file's name
    };
    const Case cases[] = {
        {"read-only settings",
         [](const SampleTree& t) { chmod(t.Settings().c_str(), 0444); },
         switcher::SwitchFailedMessage(2),
         {"OK"},
         [](const SampleTree& t) { return t.Settings(); },
         ": файл только для чтения (EACCES)"},
        {"control set that cannot be read",
         [](const SampleTree& t) {
             // Replacing set 2 with a folder makes reading it fail with EISDIR.
             std::filesystem::remove(t.Set(2));
             std::filesystem::create_directory(t.Set(2));
         },
         switcher::SwitchFailedMessage(2),
         {"OK"},
         [](const SampleTree& t) { return t.Set(2); },
         ": это папка, а не файл (EISDIR)"},
        {"read-only backup",
         [](const SampleTree& t) {
             WriteBytes(t.Backup(), "old backup");
             chmod(t.Backup().c_str(), 0444);
         },
         switcher::BackupQuestion(),
         {"Да", "Нет"},
         [](const SampleTree& t) { return t.Backup(); },
         ": файл только для чтения (EACCES)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SampleTree sample;
        LayOut(sample, {});
        c.arrange(sample);
        window::MainWindow form(sample.Environment(), {.endApplication = [] {}});
        form.show();
        Settle();
        closer.boxes.clear();

        QTest::mouseClick(form.ButtonOf(FormButton::Secondary), Qt::LeftButton);
        Settle();

        ASSERT_FALSE(closer.boxes.empty());
        const BoxCloser::Box& box = closer.boxes[0];
        EXPECT_EQ(box.title, text::DecodeWindows1251(c.box.title));
        EXPECT_EQ(box.text, text::DecodeWindows1251(c.box.text));
        EXPECT_EQ(box.buttons, c.buttons);
        // Only the question has a default button to check.
        if (c.box.kind == switcher::MessageKind::Question) {
            EXPECT_EQ(box.defaultButton, "Нет");
        }
        EXPECT_EQ(box.detailsButton, "Подробнее...");
        // The details are the file's path followed by the reason. For read-only settings, that is
        // the settings path, then ": ", then the Russian reason ending in (EACCES).
        EXPECT_EQ(box.details, QString::fromStdString(c.file(sample) + c.reason));
    }
}

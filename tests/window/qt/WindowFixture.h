#pragma once

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gradientbutton/qt/GradientButtonWidget.h"
#include "switcher/Fixtures.h"
#include "switcher/Prompter.h"
#include "switcher/SampleTree.h"
#include "text/qt/Windows1251.h"
#include "window/FormFiles.h"
#include "window/qt/BoxCloser.h"
#include "window/qt/MainWindow.h"

using window::FormButton;

// Delivers every pending event, and the events that those post in turn.
inline void Settle() {
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
    }
}

// The title of a message box as the user reads it.
inline std::string BoxOf(const switcher::Message& message) {
    return "box " + text::DecodeWindows1251(message.title).toStdString();
}

// A main window on a sample Wine prefix. Boxes are answered by `closer`; the boxes and
// the moment the program is ended are written to `log`, in order.
class WindowTest : public ::testing::Test {
  protected:
    void Create(const Files& files = {}) {
        LayOut(tree, files);
        CreateOnTree();
    }
    void CreateOnTree() {
        mainWindow = std::make_unique<window::MainWindow>(
            tree.Environment(),
            window::MainWindow::Services{.endApplication = [this] { log.push_back("end"); }});
    }
    // Shows the window, which runs the start-up checks, and waits until it is active.
    void ShowActive() {
        mainWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
        mainWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get()));
        Settle();
    }

    // Gives `button` the focus, forgets the boxes seen so far, and presses Enter on it.
    void PressEnterOn(gradientbutton::GradientButtonWidget* button) {
        button->setFocus();
        Settle();
        log.clear();
        closer.boxes.clear();
        QTest::keyClick(button, Qt::Key_Return);
        Settle();
    }

    SampleTree tree;
    std::vector<std::string> log;
    BoxCloser closer{&log};
    std::unique_ptr<window::MainWindow> mainWindow;
};

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "switcher/Prompter.h"
#include "text/Windows1251.h"
#include "window/CountingBeeper.h"
#include "window/FakeFormView.h"
#include "window/FormFiles.h"
#include "window/MainForm.h"

using window::FormButton;

// The form on `environment`, in `view`; an error it shows and its end go to the view's log.
inline std::unique_ptr<window::MainForm> FormIn(FakeFormView& view,
                                                const switcher::Environment& environment,
                                                std::shared_ptr<window::Beeper> beeper) {
    auto form = std::make_unique<window::MainForm>(
        view, environment,
        window::FormServices{
            .showException =
                [&view](const std::string& message) { view.log.push_back("error " + message); },
            .endApplication = [&view] { view.log.push_back("end"); },
            .beeper = std::move(beeper)});
    return form;
}

inline std::string Box(const switcher::Message& message) {
    return "box " + message.title;
}

inline std::string Utf8To1251(const std::string& utf8) {
    return text::Windows1251FromUtf8(utf8).value_or("(not in Windows-1251)");
}

// A form on a sample installation: its window records the boxes, the switch-offs and the
// focus moves in `view.log`, and the end of the program as "end"; an error that escapes a
// handler as "error <message>".
class FormTest : public ::testing::Test {
  protected:
    // Makes the form, as the toolkit's window does, and runs FormCreate.
    void Create(const Files& files = {}) {
        LayOut(tree, files);
        CreateOnTree();
    }
    void CreateOnTree() {
        form = FormIn(view, tree.Environment(), beeper);
        form->FormCreate();
    }
    // Makes the form and shows it: the start-up checks run, then the first button takes the
    // focus. Forgets what the window did so far.
    void Start(const Files& files = {}) {
        Create(files);
        form->FormShow();
        view.MoveFocus(FormButton::Primary);
        view.log.clear();
    }
    // Clicks "<" for each '<' and ">" for each '>' in `keys`.
    void Step(const std::string& keys) {
        for (char key : keys) {
            view.Button(key == '<' ? FormButton::Less : FormButton::More).Click();
        }
    }

    SampleTree tree;
    FakeFormView view;
    std::shared_ptr<CountingBeeper> beeper = std::make_shared<CountingBeeper>();
    std::unique_ptr<window::MainForm> form;
};

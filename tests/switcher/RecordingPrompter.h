#pragma once

#include <functional>
#include <string>
#include <vector>

#include "switcher/Prompter.h"
#include "switcher/Switcher.h"

// Stands in for the user: records, in order, the messages the core shows, answers
// questions with a prepared answer, and takes note of the results the core reports.
class RecordingPrompter : public switcher::Prompter {
  public:
    switcher::Answer ShowMessage(const switcher::Message& message) override {
        events.push_back("box " + message.title);
        messages.push_back(message);
        if (onShow) {
            onShow();
        }
        return message.kind == switcher::MessageKind::Question ? answer : switcher::Answer::Ok;
    }

    // Records what a start-up check found, after its boxes; a ready start adds nothing.
    void Note(switcher::StartupResult result) {
        switch (result) {
            case switcher::StartupResult::Ready:
                break;
            case switcher::StartupResult::End:
                events.push_back("end");
                break;
            case switcher::StartupResult::NoFurtherSets:
                events.push_back("no further sets");
                break;
        }
    }
    // Records what a switch command did, after its boxes.
    void Note(switcher::SwitchResult result) {
        switch (result) {
            case switcher::SwitchResult::SimulatorRunning:
                events.push_back("refused: simulator running");
                break;
            case switcher::SwitchResult::Failed:
                events.push_back("failed");
                break;
            case switcher::SwitchResult::SetInForce:
                events.push_back("set in force");
                break;
            case switcher::SwitchResult::SimulatorStarted:
                events.push_back("simulator started");
                break;
            case switcher::SwitchResult::SimulatorNotStarted:
                events.push_back("simulator not started");
                break;
            case switcher::SwitchResult::Busy:
                events.push_back("refused: another switch");
                break;
        }
    }

    switcher::Answer answer = switcher::Answer::No;
    // Called while each box is open, as the user would act meanwhile.
    std::function<void()> onShow;
    std::vector<std::string> events;
    std::vector<switcher::Message> messages;
};

inline std::string Box(const switcher::Message& message) {
    return "box " + message.title;
}

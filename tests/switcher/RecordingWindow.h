#pragma once

#include <string>
#include <vector>

#include "switcher/WindowInterface.h"

// Stands in for the main window: records, in order, what the core asks of it,
// and answers questions with a prepared answer.
class RecordingWindow : public switcher::WindowInterface {
  public:
    switcher::Answer ShowMessage(const switcher::Message& message) override {
        events.push_back("box " + message.title);
        messages.push_back(message);
        return message.kind == switcher::MessageKind::Question ? answer : switcher::Answer::Ok;
    }
    void RequestEnd() override { events.push_back("end"); }
    void SwitchOffFurtherSetRow() override { events.push_back("row off"); }
    void SetAnotherText(const std::string& text) override {
        events.push_back("another text '" + text + "'");
    }
    void FocusQuitButton() override { events.push_back("focus quit"); }

    switcher::Answer answer = switcher::Answer::No;
    std::vector<std::string> events;
    std::vector<switcher::Message> messages;
};

inline std::string Box(const switcher::Message& message) {
    return "box " + message.title;
}

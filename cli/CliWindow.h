#pragma once

#include <vector>

#include "switcher/WindowInterface.h"

namespace cli {

// The switching core's window, on the command line: the backup question is
// answered by the command line (--without-backup says Yes), and the window's
// own messages are kept for the command to report in English.
class CliWindow : public switcher::WindowInterface {
  public:
    explicit CliWindow(switcher::Answer backupAnswer) : backupAnswer_(backupAnswer) {}

    switcher::Answer ShowMessage(const switcher::Message& message) override {
        messages_.push_back(message);
        if (message.kind == switcher::MessageKind::Question) {
            questionAsked_ = true;
            return backupAnswer_;
        }
        return switcher::Answer::Ok;
    }
    void RequestEnd() override { endRequested_ = true; }
    void SwitchOffFurtherSetRow() override {}
    void SetAnotherText(const std::string&) override {}
    void FocusQuitButton() override {}

    // True once the core asked whether to go on without a backup.
    bool QuestionAsked() const { return questionAsked_; }
    bool EndRequested() const { return endRequested_; }
    const std::vector<switcher::Message>& Messages() const { return messages_; }

  private:
    switcher::Answer backupAnswer_;
    bool questionAsked_ = false;
    bool endRequested_ = false;
    std::vector<switcher::Message> messages_;
};

}  // namespace cli

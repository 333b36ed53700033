#pragma once

#include <vector>

#include "switcher/Prompter.h"

namespace cli {

// The switching core's messages on the command line: the backup question is answered by
// the command line (--without-backup says Yes), and the messages are kept for the
// command to report in English.
class CommandLineAnswers : public switcher::Prompter {
  public:
    explicit CommandLineAnswers(switcher::Answer backupAnswer) : backupAnswer_(backupAnswer) {}

    switcher::Answer ShowMessage(const switcher::Message& message) override {
        messages_.push_back(message);
        if (message.kind == switcher::MessageKind::Question) {
            questionAsked_ = true;
            return backupAnswer_;
        }
        return switcher::Answer::Ok;
    }

    // True once the core asked whether to go on without a backup.
    bool QuestionAsked() const { return questionAsked_; }
    const std::vector<switcher::Message>& Messages() const { return messages_; }

  private:
    switcher::Answer backupAnswer_;
    bool questionAsked_ = false;
    std::vector<switcher::Message> messages_;
};

}  // namespace cli

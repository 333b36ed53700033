#pragma once

#include "switcher/Prompter.h"

namespace cli {

// The switching core's messages on the command line: none is shown, as each command tells
// what came of it in English, and a question is answered No (apply decides about the
// backup by its command line, never by a question).
class QuietPrompter : public switcher::Prompter {
  public:
    switcher::Answer ShowMessage(const switcher::Message& message) override {
        return message.kind == switcher::MessageKind::Question ? switcher::Answer::No
                                                               : switcher::Answer::Ok;
    }
};

}  // namespace cli

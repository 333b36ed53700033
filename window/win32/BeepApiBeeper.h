#pragma once

#include "window/Beeper.h"

namespace window {

// The system's own tone (Beep), played on a thread of its own so that the window never
// waits for it. Where the system has no tone to give, nothing is heard.
class BeepApiBeeper : public Beeper {
  public:
    void Beep(int frequencyHz, int durationMs) override;
};

}  // namespace window

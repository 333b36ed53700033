#pragma once

namespace window {

// Makes a short tone: what the window does when a step of the further-set selector is
// refused.
class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void Beep(int frequencyHz, int durationMs) = 0;
};

}  // namespace window

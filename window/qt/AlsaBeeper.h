#pragma once

#include <functional>
#include <string>
#include <thread>

#include "window/Beeper.h"

namespace window {

// Plays the tone on the sound card: a square wave of the asked frequency and duration,
// written to the ALSA device `device` ("default": the desktop's sound output). The tone
// plays on a thread of its own, so the window goes on at once; a new tone waits for the
// one still playing. ALSA's library is loaded at the first tone, not at start. Where no
// device can be opened (no sound card, no ALSA library on the system or in the build),
// `fallback` runs instead: the desktop's own bell, QApplication::beep, unless given.
class AlsaBeeper : public Beeper {
  public:
    explicit AlsaBeeper(std::string device = "default", std::function<void()> fallback = {});
    ~AlsaBeeper() override;
    AlsaBeeper(const AlsaBeeper&) = delete;
    AlsaBeeper& operator=(const AlsaBeeper&) = delete;

    void Beep(int frequencyHz, int durationMs) override;

  private:
    std::string device_;
    std::function<void()> fallback_;
    std::thread player_;
};

}  // namespace window

#include "window/win32/BeepApiBeeper.h"

#include <windows.h>

#include <system_error>
#include <thread>

namespace window {

void BeepApiBeeper::Beep(int frequencyHz, int durationMs) {
    try {
        // Each tone lasts a tenth of a second; a program that ends meanwhile cuts it short.
        std::thread([frequencyHz, durationMs] {
            ::Beep(static_cast<DWORD>(frequencyHz), static_cast<DWORD>(durationMs));
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the tone is left out, the step was refused all the same.
    }
}

}  // namespace window

#include "window/ToneBeeper.h"

#include <QApplication>

#include <cstdint>
#include <utility>
#include <vector>

#ifdef REDAZO_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace window {

namespace {

#ifdef REDAZO_HAVE_ALSA
constexpr unsigned kRate = 8000;           // samples per second
constexpr unsigned kLatencyUs = 200000;    // the device's buffer: room for the whole tone
constexpr std::int16_t kAmplitude = 6000;  // about a fifth of full scale

// ALSA tells its errors on standard error; a missing sound card is no news to report.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

// `durationMs` of a square wave at `frequencyHz`.
std::vector<std::int16_t> SquareWave(int frequencyHz, int durationMs) {
    const unsigned frames = kRate * static_cast<unsigned>(durationMs) / 1000;
    const unsigned half = frequencyHz > 0 ? kRate / (2 * static_cast<unsigned>(frequencyHz)) : 0;
    std::vector<std::int16_t> samples(frames);
    for (unsigned i = 0; i < frames; ++i) {
        samples[i] = (half == 0 || (i / half) % 2 == 0) ? kAmplitude : -kAmplitude;
    }
    return samples;
}

// The device ready to play our format, or nullptr.
snd_pcm_t* OpenDevice(const std::string& device) {
    snd_lib_error_set_handler(Quiet);
    snd_pcm_t* pcm = nullptr;
    // Not blocking: a device that another program holds is refused at once.
    if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        return nullptr;
    }
    if (snd_pcm_nonblock(pcm, 0) < 0 ||
        snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1,
                           kLatencyUs) < 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return pcm;
}

void Play(snd_pcm_t* pcm, const std::vector<std::int16_t>& samples) {
    snd_pcm_uframes_t done = 0;
    while (done < samples.size()) {
        const snd_pcm_sframes_t written =
            snd_pcm_writei(pcm, samples.data() + done, samples.size() - done);
        if (written < 0) {
            if (snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0) {
                break;
            }
            continue;
        }
        done += static_cast<snd_pcm_uframes_t>(written);
    }
    snd_pcm_drain(pcm);
    snd_pcm_close(pcm);
}
#endif

}  // namespace

ToneBeeper::ToneBeeper(std::string device, std::function<void()> fallback)
    : device_(std::move(device)), fallback_(std::move(fallback)) {
    if (!fallback_) {
        fallback_ = [] { QApplication::beep(); };
    }
}

ToneBeeper::~ToneBeeper() {
    if (player_.joinable()) {
        player_.join();
    }
}

void ToneBeeper::Beep(int frequencyHz, int durationMs) {
    if (player_.joinable()) {
        player_.join();
    }
#ifdef REDAZO_HAVE_ALSA
    if (snd_pcm_t* pcm = OpenDevice(device_)) {
        player_ = std::thread(Play, pcm, SquareWave(frequencyHz, durationMs));
        return;
    }
#else
    (void)frequencyHz;
    (void)durationMs;
#endif
    fallback_();
}

}  // namespace window

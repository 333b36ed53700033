#include "window/qt/AlsaBeeper.h"

#include <QApplication>

#include <cstdint>
#include <utility>
#include <vector>

#ifdef REDAZO_HAVE_ALSA
#include <alsa/asoundlib.h>
#include <dlfcn.h>
#endif

namespace window {

namespace {

#ifdef REDAZO_HAVE_ALSA
constexpr unsigned kRate = 8000;           // samples per second
constexpr unsigned kLatencyUs = 200000;    // the device's buffer: room for the whole tone
constexpr std::int16_t kAmplitude = 6000;  // about a fifth of full scale

// ALSA tells its errors on standard error; a missing sound card is no news to report.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

// The part of ALSA that we use. The library is loaded at the first tone, not at start:
// most runs never beep, and loading it would delay the window. Where it cannot be
// loaded, the desktop's bell rings instead.
struct Alsa {
    decltype(&snd_lib_error_set_handler) lib_error_set_handler;
    decltype(&snd_pcm_open) pcm_open;
    decltype(&snd_pcm_nonblock) pcm_nonblock;
    decltype(&snd_pcm_set_params) pcm_set_params;
    decltype(&snd_pcm_writei) pcm_writei;
    decltype(&snd_pcm_recover) pcm_recover;
    decltype(&snd_pcm_drain) pcm_drain;
    decltype(&snd_pcm_close) pcm_close;
};

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// ALSA's functions, or nullptr where the library or one of them is missing. Loaded
// once; the library stays loaded for the rest of the run.
const Alsa* LoadedAlsa() {
    static const Alsa* const alsa = []() -> const Alsa* {
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return nullptr;
        }
        static Alsa loaded{};
        if (!Resolve(library, "snd_lib_error_set_handler", loaded.lib_error_set_handler) ||
            !Resolve(library, "snd_pcm_open", loaded.pcm_open) ||
            !Resolve(library, "snd_pcm_nonblock", loaded.pcm_nonblock) ||
            !Resolve(library, "snd_pcm_set_params", loaded.pcm_set_params) ||
            !Resolve(library, "snd_pcm_writei", loaded.pcm_writei) ||
            !Resolve(library, "snd_pcm_recover", loaded.pcm_recover) ||
            !Resolve(library, "snd_pcm_drain", loaded.pcm_drain) ||
            !Resolve(library, "snd_pcm_close", loaded.pcm_close)) {
            dlclose(library);
            return nullptr;
        }
        return &loaded;
    }();
    return alsa;
}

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
snd_pcm_t* OpenDevice(const Alsa& alsa, const std::string& device) {
    alsa.lib_error_set_handler(Quiet);
    snd_pcm_t* pcm = nullptr;
    // Not blocking: a device that another program holds is refused at once.
    if (alsa.pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        return nullptr;
    }
    if (alsa.pcm_nonblock(pcm, 0) < 0 ||
        alsa.pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1,
                            kLatencyUs) < 0) {
        alsa.pcm_close(pcm);
        return nullptr;
    }
    return pcm;
}

void Play(const Alsa* alsa, snd_pcm_t* pcm, const std::vector<std::int16_t>& samples) {
    snd_pcm_uframes_t done = 0;
    while (done < samples.size()) {
        const snd_pcm_sframes_t written =
            alsa->pcm_writei(pcm, samples.data() + done, samples.size() - done);
        if (written < 0) {
            if (alsa->pcm_recover(pcm, static_cast<int>(written), 1) < 0) {
                break;
            }
            continue;
        }
        done += static_cast<snd_pcm_uframes_t>(written);
    }
    alsa->pcm_drain(pcm);
    alsa->pcm_close(pcm);
}
#endif

}  // namespace

AlsaBeeper::AlsaBeeper(std::string device, std::function<void()> fallback)
    : device_(std::move(device)), fallback_(std::move(fallback)) {
    if (!fallback_) {
        fallback_ = [] { QApplication::beep(); };
    }
}

AlsaBeeper::~AlsaBeeper() {
    if (player_.joinable()) {
        player_.join();
    }
}

void AlsaBeeper::Beep(int frequencyHz, int durationMs) {
    if (player_.joinable()) {
        player_.join();
    }
#ifdef REDAZO_HAVE_ALSA
    if (const Alsa* alsa = LoadedAlsa()) {
        if (snd_pcm_t* pcm = OpenDevice(*alsa, device_)) {
            player_ = std::thread(Play, alsa, pcm, SquareWave(frequencyHz, durationMs));
            return;
        }
    }
#else
    (void)frequencyHz;
    (void)durationMs;
#endif
    fallback_();
}

}  // namespace window

// The audio device over SDL2_mixer: presets rendered by the synth into
// chunks (at start-up on a thread of their own, or on first play, then
// kept), one mixer channel per playing sound.
//
// Opening never hangs and never throws: with no sound card it retries on
// SDL's dummy driver (sounds still run for their length) and otherwise stays
// silent. Attach it with Runtime::set_audio_device; pause it while the
// window is minimised.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "runtime/audio.h"
#include "runtime/synth.h"

struct Mix_Chunk;

namespace zr {

class SdlAudio : public AudioDevice {
public:
    static constexpr int kChannels = 32;

    // Opens the default driver (SDL_AUDIODRIVER or SDL's choice), then each
    // fallback driver in turn. The presets must outlive the device.
    explicit SdlAudio(const std::map<std::string, synth::Preset>& presets,
                      std::vector<std::string> fallback_drivers = {"dummy"});
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(const std::string& name, bool loop, double gain) override;
    void stop(const std::string& name) override;
    void stop_all() override;
    void pause_all(bool paused) override;

    bool is_open() const { return open_; }
    const std::string& driver() const { return driver_; }  // "" when silent
    int rate() const { return rate_; }
    int output_channels() const { return out_channels_; }
    // Mixer channels now playing this sound (fading out ones excepted).
    int playing(const std::string& name) const;
    // Mixer channels still sounding (fading out ones included).
    int busy_channels() const;
    // Renders presets on a thread of its own, shortest first, until
    // budget_ms have passed, while the game goes on starting; the rest, and
    // a sound played before its turn, are rendered on their first play.
    void prepare_in_background(double budget_ms);
    // Waits for the background rendering to end.
    void finish_preparing();
    // Presets rendered so far (in the background ones included).
    int prepared() const;

private:
    struct Chunk {
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    bool try_open();
    Mix_Chunk* chunk_for(const std::string& name);
    // Presets in the order they are prepared: shortest first.
    std::vector<const std::string*> prepare_order() const;

    // What the background thread has rendered and the game not yet used.
    struct Background {
        std::thread thread;
        mutable std::mutex mutex;
        std::map<std::string, std::vector<int16_t>> done;
        std::set<std::string> taken;  // rendered on the spot meanwhile: skipped
        std::atomic<bool> stop{false};
    };
    std::unique_ptr<Background> bg_;

    const std::map<std::string, synth::Preset>& presets_;
    std::map<std::string, Chunk> chunks_;
    std::vector<std::string> channel_sound_;  // what each mixer channel was started with
    bool open_ = false, paused_ = false;
    std::string driver_;
    int rate_ = 0, out_channels_ = 0;
};

// The game's audio device: nullptr when headless or when no driver at all
// opens (the game then runs silently; the runtime still tracks what plays).
std::unique_ptr<AudioDevice> make_audio_device(bool headless);

}  // namespace zr

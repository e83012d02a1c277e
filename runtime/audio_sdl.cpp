#include "runtime/audio_sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace zr {

namespace {
constexpr int kFadeInMs = 15;   // loops start from their crossfaded head
constexpr int kFadeOutMs = 12;  // a stopped sound never ends on a step
// Start-up time spent rendering; what is left renders on its first play.
constexpr double kPrepareBudgetMs = 50;

// Ends a playing channel without a step. SDL_mixer ignores a fade-out while
// the channel's volume is still 0 (a loop stopped right after it started):
// that one is halted, it is near silent anyway.
void fade_out(int ch, bool paused) {
    if (Mix_FadingChannel(ch) == MIX_FADING_OUT) return;
    if (paused || Mix_FadeOutChannel(ch, kFadeOutMs) == 0) Mix_HaltChannel(ch);
}
}  // namespace

SdlAudio::SdlAudio(const std::map<std::string, synth::Preset>& presets,
                   std::vector<std::string> fallback_drivers)
    : presets_(presets), channel_sound_(kChannels) {
    if (try_open()) return;
    // No sound card (or a driver that does not exist): SDL's dummy driver
    // still consumes the sounds in real time.
    for (const std::string& d : fallback_drivers) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, d.c_str(), SDL_HINT_OVERRIDE);
        const bool ok = try_open();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (ok) return;
    }
}

bool SdlAudio::try_open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&freq, &format, &channels) == 0 || format != AUDIO_S16SYS || freq <= 0 ||
        channels <= 0) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    for (int ch = 0; ch < kChannels; ++ch) Mix_Volume(ch, MIX_MAX_VOLUME);
    rate_ = freq;
    out_channels_ = channels;
    const char* d = SDL_GetCurrentAudioDriver();
    driver_ = d ? d : "";
    open_ = true;
    return true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);  // every channel, before their chunks go
    for (auto& [name, c] : chunks_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk_for(const std::string& name) {
    auto it = chunks_.find(name);
    if (it != chunks_.end()) return it->second.chunk;
    auto p = presets_.find(name);
    if (p == presets_.end()) return nullptr;
    Chunk c;
    c.pcm = synth::to_pcm16(synth::render(p->second, rate_), out_channels_);
    if (!c.pcm.empty())
        c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()),
                                    static_cast<Uint32>(c.pcm.size() * sizeof(int16_t)));
    // The chunk points into pcm: moving the vector keeps its buffer.
    return chunks_.emplace(name, std::move(c)).first->second.chunk;
}

int SdlAudio::prepare(double budget_ms) {
    if (!open_) return 0;
    std::vector<std::pair<double, const std::string*>> order;
    for (const auto& [name, p] : presets_) order.push_back({synth::length_seconds(p), &name});
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first < b.first || (a.first == b.first && *a.second < *b.second);
    });
    const auto t0 = std::chrono::steady_clock::now();
    for (const auto& [len, name] : order) {
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count() >= budget_ms)
            break;
        chunk_for(*name);
    }
    return prepared();
}

void SdlAudio::play(const std::string& name, bool loop, double gain) {
    if (!open_) return;
    // Sounds started while the window is away would be over before anyone
    // hears them; loops start paused and go on when it comes back.
    if (paused_ && !loop) return;
    Mix_Chunk* chunk = chunk_for(name);
    if (!chunk) return;
    int ch = 0;
    while (ch < kChannels && Mix_Playing(ch)) ++ch;
    if (ch == kChannels) return;  // all busy: this one is dropped
    const double g = std::isfinite(gain) ? std::clamp(gain, 0.0, 1.0) : 1.0;
    Mix_Volume(ch, static_cast<int>(std::lround(g * MIX_MAX_VOLUME)));
    const int got =
        loop ? Mix_FadeInChannel(ch, chunk, -1, kFadeInMs) : Mix_PlayChannel(ch, chunk, 0);
    if (got != ch) return;  // never remember -1: halting it would stop everything
    channel_sound_[static_cast<size_t>(ch)] = name;
    if (paused_) Mix_Pause(ch);
}

void SdlAudio::stop(const std::string& name) {
    if (!open_) return;
    for (int ch = 0; ch < kChannels; ++ch) {
        std::string& s = channel_sound_[static_cast<size_t>(ch)];
        if (s != name) continue;
        s.clear();
        if (Mix_Playing(ch)) fade_out(ch, paused_);
    }
}

void SdlAudio::stop_all() {
    if (!open_) return;
    for (int ch = 0; ch < kChannels; ++ch) {
        channel_sound_[static_cast<size_t>(ch)].clear();
        if (Mix_Playing(ch)) fade_out(ch, paused_);
    }
}

void SdlAudio::pause_all(bool paused) {
    if (!open_ || paused == paused_) return;
    paused_ = paused;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

int SdlAudio::busy_channels() const {
    if (!open_) return 0;
    int n = 0;
    for (int ch = 0; ch < kChannels; ++ch) n += Mix_Playing(ch) != 0;
    return n;
}

int SdlAudio::playing(const std::string& name) const {
    if (!open_) return 0;
    int n = 0;
    for (int ch = 0; ch < kChannels; ++ch)
        if (channel_sound_[static_cast<size_t>(ch)] == name && Mix_Playing(ch)) ++n;
    return n;
}

std::unique_ptr<AudioDevice> make_audio_device(bool headless) {
    if (headless) return nullptr;
    auto dev = std::make_unique<SdlAudio>(sound_presets());
    if (!dev->is_open()) return nullptr;
    dev->prepare(kPrepareBudgetMs);
    return dev;
}

}  // namespace zr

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
// Start-up time spent rendering (on a thread of its own); what is left
// renders on its first play.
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
    if (bg_) bg_->stop = true;
    finish_preparing();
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
    bool rendered = false;
    if (bg_) {
        std::lock_guard<std::mutex> lock(bg_->mutex);
        auto d = bg_->done.find(name);
        if (d != bg_->done.end()) {
            c.pcm = std::move(d->second);
            bg_->done.erase(d);
            rendered = true;
        } else {
            bg_->taken.insert(name);
        }
    }
    if (!rendered) c.pcm = synth::to_pcm16(synth::render(p->second, rate_), out_channels_);
    if (!c.pcm.empty())
        c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()),
                                    static_cast<Uint32>(c.pcm.size() * sizeof(int16_t)));
    // The chunk points into pcm: moving the vector keeps its buffer.
    return chunks_.emplace(name, std::move(c)).first->second.chunk;
}

std::vector<const std::string*> SdlAudio::prepare_order() const {
    std::vector<std::pair<double, const std::string*>> order;
    for (const auto& [name, p] : presets_) order.push_back({synth::length_seconds(p), &name});
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first < b.first || (a.first == b.first && *a.second < *b.second);
    });
    std::vector<const std::string*> names;
    for (const auto& [len, name] : order) names.push_back(name);
    return names;
}

void SdlAudio::prepare_in_background(double budget_ms) {
    if (!open_ || bg_) return;
    bg_ = std::make_unique<Background>();
    Background* bg = bg_.get();
    bg->thread = std::thread([this, bg, budget_ms, order = prepare_order()] {
        const auto t0 = std::chrono::steady_clock::now();
        for (const std::string* name : order) {
            if (bg->stop ||
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count() >= budget_ms)
                break;
            {
                std::lock_guard<std::mutex> lock(bg->mutex);
                if (bg->taken.count(*name)) continue;
            }
            // The presets and the device's format do not change while it runs.
            std::vector<int16_t> pcm =
                synth::to_pcm16(synth::render(presets_.at(*name), rate_), out_channels_);
            std::lock_guard<std::mutex> lock(bg->mutex);
            if (!bg->taken.count(*name)) bg->done.emplace(*name, std::move(pcm));
        }
    });
}

void SdlAudio::finish_preparing() {
    if (bg_ && bg_->thread.joinable()) bg_->thread.join();
}

int SdlAudio::prepared() const {
    int n = static_cast<int>(chunks_.size());
    if (bg_) {
        std::lock_guard<std::mutex> lock(bg_->mutex);
        n += static_cast<int>(bg_->done.size());
    }
    return n;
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
    // Rendered while the window and its GL context are being made.
    dev->prepare_in_background(kPrepareBudgetMs);
    return dev;
}

}  // namespace zr

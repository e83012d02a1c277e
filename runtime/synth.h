// The game's own sound generator: presets from assets/*/sounds.txt (one
// sound per line, `+` lines add layers) rendered into 16-bit PCM.
//
// A layer is an oscillator (sine, square with duty, saw, triangle, noise)
// through an attack-decay-sustain-release envelope, with an exponential pitch
// slide, vibrato and optional low-pass / high-pass filters. Layers are summed,
// soft-clipped and normalised: the loudest layer's gain sets the sound's peak
// (gain 1 peaks at -3 dBFS). Rendering is deterministic: the noise of a sound
// is seeded by its name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zr::synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Layer {
    Wave wave = Wave::Sine;
    double freq = 0;      // Hz; 0 = the wave's default (440 Hz, white for noise)
    double freq_end = 0;  // Hz at the end of dur; 0 = no slide
    double dur = 0.2;     // s, attack + decay + sustain (the release follows)
    double delay = 0;     // s, start of the layer in the sound
    double attack = 0.005, decay = 0, sustain = 1, release = 0.03;
    double gain = 1;
    double lowpass = 0, highpass = 0;  // Hz, 0 = off
    double vibrato_hz = 0, vibrato_depth = 0;
    double duty = 0.5;
    // Which envelope keys the line gave (loops pick crossfade defaults).
    bool attack_set = false, release_set = false;
};

struct Preset {
    std::string name;
    std::vector<Layer> layers;
    bool loop = false;
    bool loop_set = false;  // the line said loop= (a like= copy keeps its own)
    double pitch = 1;       // multiplies every layer's frequencies
    std::string like;       // copy the layers of this sound (resolved after loading)
    std::string where;      // "file:line" of the sound's line
};

// Shortest ramps (s): no envelope starts or ends with a step.
constexpr double kMinAttack = 0.002;
constexpr double kMinRelease = 0.005;
// Peak of a sound whose loudest layer has gain 1 (-3 dBFS).
constexpr double kPeak = 0.7079457843841379;

// Parses one presets file. Bad lines are skipped and reported as
// "FILE:LINE: reason" in errors; layers of a skipped sound are skipped too.
void parse_presets(const std::string& text, const std::string& file, std::vector<Preset>& out,
                   std::vector<std::string>& errors);

// Fills in `like` references (sound names must be unique; the first one
// wins). Presets whose reference is unknown or circular are dropped.
std::map<std::string, Preset> resolve_presets(std::vector<Preset> presets,
                                              std::vector<std::string>& errors);

// Length in seconds: a one-shot lasts until its last layer's release ends; a
// loop repeats every max(delay + dur) of its layers.
double length_seconds(const Preset& p);

// Mono samples in -1..1 at the rate, length_seconds * rate long.
std::vector<float> render(const Preset& p, int rate);

// Interleaved 16-bit samples, the mono signal copied to every channel.
std::vector<int16_t> to_pcm16(const std::vector<float>& mono, int channels);

// A whole RIFF/WAVE file image of 16-bit samples.
std::vector<uint8_t> wav_file(const std::vector<int16_t>& samples, int rate, int channels);

}  // namespace zr::synth

namespace zr {
// The presets loaded by load_sound_presets(), by name (empty before).
const std::map<std::string, synth::Preset>& sound_presets();
// Reads every sounds.txt under dir (sorted by path), registers each sound's
// length with Runtime::define_sound and keeps the presets for the device.
// Returns the problems found ("file:line: reason").
std::vector<std::string> load_sound_presets_from(const std::string& dir);
}  // namespace zr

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

#include <cmath>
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
    std::string family;     // ui, event, hit or win (a like= copy keeps its source's)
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

// ---- levels -----------------------------------------------------------------------

// What a rendered sound measures.
struct Levels {
    double peak_db = -INFINITY;  // the highest sample, dBFS
    // Loudness as it is heard: K-weighted (the curve of broadcast loudness
    // meters: a +4 dB shelf above about 1.5 kHz, a cut under about 40 Hz), the
    // mean square over the loudest 200 ms, in LUFS of the mono signal. Sounds
    // shorter than that read quieter, as they sound quieter.
    double loudness = -INFINITY;
    // The share of the energy above 10 kHz, in dB (0 = all of it): a bright
    // hiss or aliasing shows here.
    double air_db = -INFINITY;
};
constexpr double kLoudnessWindow = 0.2;  // s
constexpr double kAirFrom = 10000;       // Hz

Levels measure(const std::vector<float>& mono, int rate);

// The families sounds belong to (a sound's `family=` key) and the levels each
// keeps to at 44.1 kHz, so that every game sounds alike and the win stands
// clearly above everything else.
struct FamilyTarget {
    const char* name;
    const char* what;
    double peak_min, peak_max;  // dBFS
    double loud_min, loud_max;  // LUFS
    double air_max;             // dB
};
const std::vector<FamilyTarget>& family_targets();
const FamilyTarget* family_target(const std::string& name);  // nullptr: no such family
// What is off ("loudness -12.1 above -16.0 LUFS, ..."), or "" on target.
std::string target_miss(const FamilyTarget& t, const Levels& lv);

}  // namespace zr::synth

namespace zr {
// The presets loaded by load_sound_presets(), by name (empty before).
const std::map<std::string, synth::Preset>& sound_presets();
// Reads every sounds.txt under dir (sorted by path), registers each sound's
// length with Runtime::define_sound and keeps the presets for the device.
// Returns the problems found ("file:line: reason").
std::vector<std::string> load_sound_presets_from(const std::string& dir);
}  // namespace zr

#include "runtime/synth.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>

namespace zr::synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kMaxSeconds = 20;  // longest layer (delay + dur + release)

// ---- parsing ----------------------------------------------------------------------

bool parse_number(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool valid_name(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '_')) return false;
    return true;
}

// Sets one key of a layer; returns an error text or "".
std::string set_layer_key(Layer& l, const std::string& key, const std::string& value) {
    if (key == "wave") {
        static const std::pair<const char*, Wave> waves[] = {{"sine", Wave::Sine},
                                                             {"square", Wave::Square},
                                                             {"saw", Wave::Saw},
                                                             {"triangle", Wave::Triangle},
                                                             {"noise", Wave::Noise}};
        for (auto& [n, w] : waves)
            if (value == n) {
                l.wave = w;
                return "";
            }
        return "unknown wave '" + value + "' (sine, square, saw, triangle or noise)";
    }
    struct Num {
        const char* key;
        double Layer::*field;
        double lo, hi;
        bool lo_open, hi_open;
    };
    static const Num nums[] = {
        {"freq", &Layer::freq, 0, 1e9, true, false},
        {"freq_end", &Layer::freq_end, 0, 1e9, true, false},
        {"dur", &Layer::dur, 0, kMaxSeconds, true, false},
        {"delay", &Layer::delay, 0, kMaxSeconds, false, false},
        {"attack", &Layer::attack, 0, kMaxSeconds, false, false},
        {"decay", &Layer::decay, 0, kMaxSeconds, false, false},
        {"sustain", &Layer::sustain, 0, 1, false, false},
        {"release", &Layer::release, 0, kMaxSeconds, false, false},
        {"gain", &Layer::gain, 0, 1, false, false},
        {"lowpass", &Layer::lowpass, 0, 1e9, true, false},
        {"highpass", &Layer::highpass, 0, 1e9, true, false},
        {"vibrato_hz", &Layer::vibrato_hz, 0, 1000, false, false},
        {"vibrato_depth", &Layer::vibrato_depth, 0, 1, false, true},
        {"duty", &Layer::duty, 0, 1, true, true},
    };
    for (const Num& n : nums) {
        if (key != n.key) continue;
        double v;
        if (!parse_number(value, v)) return key + " needs a number, not '" + value + "'";
        const bool low_ok = n.lo_open ? v > n.lo : v >= n.lo;
        const bool high_ok = n.hi_open ? v < n.hi : v <= n.hi;
        if (!low_ok || !high_ok) {
            std::ostringstream m;
            m << key << "=" << value << " is out of range (" << (n.lo_open ? "above " : "from ")
              << n.lo << (n.hi_open ? " to below " : " to ") << n.hi << ")";
            return m.str();
        }
        l.*n.field = v;
        if (key == "attack") l.attack_set = true;
        if (key == "release") l.release_set = true;
        return "";
    }
    return "unknown key '" + key + "'";
}

bool is_sound_key(const std::string& k) {
    return k == "loop" || k == "pitch" || k == "like";
}

// ---- rendering --------------------------------------------------------------------------

uint64_t fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

struct Rng {
    uint64_t s;
    double next() {  // splitmix64, uniform in -1..1
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }
};

// Two-pole low-pass / high-pass (Butterworth, Q = 0.707).
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Biquad(bool high, double cutoff, int rate) {
        const double f = std::clamp(cutoff, 10.0, 0.45 * rate);
        const double w = kTwoPi * f / rate;
        const double cw = std::cos(w), alpha = std::sin(w) / (2 * 0.7071067811865476);
        const double a0 = 1 + alpha;
        if (high) {
            b0 = (1 + cw) / 2 / a0;
            b1 = -(1 + cw) / a0;
        } else {
            b0 = (1 - cw) / 2 / a0;
            b1 = (1 - cw) / a0;
        }
        b2 = b0;
        a1 = -2 * cw / a0;
        a2 = (1 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// Band-limited step correction for the saw's and square's jumps.
double poly_blep(double t, double dt) {
    if (dt <= 0) return 0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// sin(2 pi p) for p in 0..1 (odd polynomial after folding; error < 4e-6).
double sin_turns(double p) {
    double x = p - 0.5;
    if (x > 0.25)
        x = 0.5 - x;
    else if (x < -0.25)
        x = -0.5 - x;
    const double y = kTwoPi * x, y2 = y * y;
    return -y * (1 + y2 * (-1.0 / 6 + y2 * (1.0 / 120 + y2 * (-1.0 / 5040 + y2 * (1.0 / 362880)))));
}

struct Timing {
    double attack, decay, sustain, release, dur;
};

Timing timing_of(const Layer& l, bool loop) {
    Timing t{l.attack, l.decay, l.sustain, l.release, l.dur};
    if (loop) {
        // A loop crossfades each period's tail into the next head: by default
        // the head's attack and the tail's release are the same ramp.
        const double xfade = std::min(0.05, l.dur / 4);
        if (!l.attack_set) t.attack = xfade;
        if (!l.release_set) t.release = xfade;
    }
    t.attack = std::max(t.attack, kMinAttack);
    t.release = std::max(t.release, kMinRelease);
    return t;
}

// Adds one layer (gain applied) into mix. One-shots: mix holds the whole
// sound. Loops: mix is one period and the layer wraps around it.
void render_layer(const Layer& l, double pitch, uint64_t seed, int rate, bool loop,
                  std::vector<double>& mix) {
    const Timing tm = timing_of(l, loop);
    const long start = std::lround(l.delay * rate);
    const long held = std::max(1L, std::lround(tm.dur * rate));
    const long total = held + std::max(1L, std::lround(tm.release * rate));
    const long period = static_cast<long>(mix.size());

    const bool noise = l.wave == Wave::Noise;
    double base = (l.freq > 0 ? l.freq : noise ? 0.0 : 440.0) * pitch;
    double slide = 1;  // per-sample factor of the exponential slide
    if (base > 0 && l.freq_end > 0)
        slide = std::pow(l.freq_end * pitch / base, 1.0 / static_cast<double>(held));
    double vibrato_hz = l.vibrato_hz;
    if (loop) {
        // A steady tone (and its vibrato) that fits a whole number of cycles
        // into the period meets its own head in phase: the seam vanishes.
        const double secs = static_cast<double>(period) / rate;
        auto whole = [&](double f) { return f * secs >= 0.5 ? std::round(f * secs) / secs : f; };
        if (slide == 1 && !noise) base = whole(base);
        vibrato_hz = whole(vibrato_hz);
    }
    double freq = base;

    std::vector<Biquad> filters;
    if (l.highpass > 0) filters.emplace_back(true, l.highpass, rate);
    if (l.lowpass > 0) filters.emplace_back(false, l.lowpass, rate);

    Rng rng{seed};
    double noise_a = 0, noise_b = rng.next();
    const double dc = l.wave == Wave::Square ? 2 * l.duty - 1 : 0;
    const double inv_rate = 1.0 / rate;
    const bool vibrato = l.vibrato_depth > 0 && vibrato_hz > 0;
    const double vib_dt = vibrato_hz * inv_rate;
    // The envelope in samples. A note shorter than its attack and decay
    // releases from wherever it got to.
    const long attack_n = std::max(1L, std::lround(tm.attack * rate));
    const long decay_n = std::lround(tm.decay * rate);
    const double inv_attack = 1.0 / attack_n;
    const double inv_decay = decay_n > 0 ? 1.0 / decay_n : 0;
    const double inv_release = 1.0 / (total - held);
    // Noise crossfading into other noise in a loop keeps its power with
    // quarter-sine ramps; tones (in phase with themselves) keep their
    // amplitude with straight ones.
    const bool equal_power = loop && noise;
    auto ramp = [&](double x) { return equal_power ? sin_turns(0.25 * x) : x; };
    auto held_level = [&](long k) {
        if (k < attack_n) return ramp(k * inv_attack);
        if (k < attack_n + decay_n) {
            const double d = 1 - (k - attack_n) * inv_decay;
            return tm.sustain + (1 - tm.sustain) * d * d;
        }
        return tm.sustain;
    };
    const double release_from = held_level(held);
    double phase = 0, vib_phase = 0;
    long at = start;  // where sample k lands in mix

    for (long k = 0; k < total; ++k) {
        double f = freq;
        if (vibrato) {
            f *= 1 + l.vibrato_depth * sin_turns(vib_phase);
            vib_phase += vib_dt;
            if (vib_phase >= 1) vib_phase -= std::floor(vib_phase);
        }
        const double dt = f * inv_rate;

        double x = 0;
        switch (l.wave) {
            case Wave::Sine:
                x = sin_turns(phase);
                break;
            case Wave::Square: {
                x = phase < l.duty ? 1 : -1;
                x += poly_blep(phase, dt);
                double p2 = phase - l.duty;
                if (p2 < 0) p2 += 1;
                x -= poly_blep(p2, dt);
                x -= dc;
                break;
            }
            case Wave::Saw:
                x = 2 * phase - 1 - poly_blep(phase, dt);
                break;
            case Wave::Triangle: {
                double p = phase + 0.25;
                if (p >= 1) p -= 1;
                x = 1 - 4 * std::fabs(p - 0.5);
                break;
            }
            case Wave::Noise:
                if (f <= 0 || dt >= 1) {
                    x = rng.next();
                } else {
                    x = noise_a + (noise_b - noise_a) * phase;
                }
                break;
        }
        for (Biquad& b : filters) x = b(x);

        const double env =
            k < held ? held_level(k) : release_from * ramp(1 - (k - held) * inv_release);

        if (at >= period && loop) at -= period;
        if (at < period) mix[static_cast<size_t>(at)] += l.gain * env * x;
        ++at;

        phase += dt;
        if (phase >= 1) {
            phase -= std::floor(phase);
            if (noise) noise_a = noise_b, noise_b = rng.next();
        }
        if (k < held) freq *= slide;
    }
}

// Rounds off peaks above the loudest layer's full scale instead of cutting them.
double soft_clip(double x) {
    constexpr double knee = 1.0, limit = 1.5;
    const double a = std::fabs(x);
    if (a <= knee) return x;
    const double y = knee + (limit - knee) * std::tanh((a - knee) / (limit - knee));
    return x < 0 ? -y : y;
}

}  // namespace

void parse_presets(const std::string& text, const std::string& file, std::vector<Preset>& out,
                   std::vector<std::string>& errors) {
    std::istringstream in(text);
    std::string line;
    int lineno = 0;
    bool current_ok = false;  // the last sound line was accepted
    bool any_sound = false;   // a sound line came before
    while (std::getline(in, line)) {
        ++lineno;
        if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream ls(line);
        std::vector<std::string> words;
        for (std::string w; ls >> w;) words.push_back(w);
        if (words.empty()) continue;
        const std::string where = file + ":" + std::to_string(lineno);
        auto fail = [&](const std::string& why) { errors.push_back(where + ": " + why); };

        const bool is_layer = words[0][0] == '+';
        if (is_layer) {
            if (words[0].size() > 1)
                words[0].erase(0, 1);
            else
                words.erase(words.begin());
            if (!current_ok) {
                fail(any_sound ? "layer of a sound that was skipped"
                               : "a + layer needs a sound line before it");
                continue;
            }
        } else {
            current_ok = false;
            any_sound = true;
            if (!valid_name(words[0])) {
                fail("bad sound name '" + words[0] + "' (letters, digits and _)");
                continue;
            }
        }

        Preset p;
        Layer layer;
        bool bad = false, layer_keys = false;
        for (size_t i = is_layer ? 0 : 1; i < words.size() && !bad; ++i) {
            const std::string& w = words[i];
            const auto eq = w.find('=');
            if (eq == std::string::npos || eq == 0 || eq + 1 == w.size()) {
                fail("expected key=value, got '" + w + "'");
                bad = true;
                break;
            }
            const std::string key = w.substr(0, eq), value = w.substr(eq + 1);
            if (is_sound_key(key)) {
                if (is_layer) {
                    fail(key + " belongs on the sound's own line, not on a + layer");
                    bad = true;
                } else if (key == "loop") {
                    if (value != "0" && value != "1") {
                        fail("loop must be 0 or 1, not '" + value + "'");
                        bad = true;
                    }
                    p.loop = value == "1";
                    p.loop_set = true;
                } else if (key == "pitch") {
                    double v;
                    if (!parse_number(value, v) || v <= 0 || v > 100) {
                        fail("pitch needs a number above 0, not '" + value + "'");
                        bad = true;
                    }
                    p.pitch = v;
                } else {
                    if (!valid_name(value)) {
                        fail("bad sound name in like='" + value + "'");
                        bad = true;
                    }
                    p.like = value;
                }
                continue;
            }
            layer_keys = true;
            if (std::string why = set_layer_key(layer, key, value); !why.empty()) {
                fail(why);
                bad = true;
            }
        }
        if (!bad && !p.like.empty() && layer_keys) {
            fail("a like= line takes only pitch and loop; add layers with + lines");
            bad = true;
        }
        if (!bad && layer.delay + layer.dur + layer.release > kMaxSeconds) {
            fail("layer lasts longer than 20 s");
            bad = true;
        }
        if (bad) continue;

        if (is_layer) {
            out.back().layers.push_back(layer);
        } else {
            p.name = words[0];
            p.where = where;
            if (p.like.empty()) p.layers.push_back(layer);
            out.push_back(std::move(p));
            current_ok = true;
        }
    }
}

std::map<std::string, Preset> resolve_presets(std::vector<Preset> presets,
                                              std::vector<std::string>& errors) {
    std::map<std::string, Preset> byname;
    for (Preset& p : presets) {
        auto it = byname.find(p.name);
        if (it != byname.end()) {
            errors.push_back(p.where + ": " + p.name + " is already defined at " +
                             it->second.where);
            continue;
        }
        byname.emplace(p.name, std::move(p));
    }
    // Copies of copies are filled in from the bottom up; a chain that comes
    // back to itself or ends at an unknown name drops the sound.
    std::set<std::string> done, dropped;
    std::function<bool(const std::string&, std::set<std::string>&)> fill =
        [&](const std::string& name, std::set<std::string>& chain) -> bool {
        if (done.count(name)) return true;
        if (dropped.count(name)) return false;
        Preset& p = byname.at(name);
        if (p.like.empty()) {
            done.insert(name);
            return true;
        }
        auto target = byname.find(p.like);
        std::string why;
        if (target == byname.end())
            why = "like=" + p.like + ": no such sound";
        else if (chain.count(p.like))
            why = "like=" + p.like + " comes back to " + name;
        if (why.empty()) {
            chain.insert(name);
            const bool ok = fill(p.like, chain);
            chain.erase(name);
            if (!ok) why = "like=" + p.like + " could not be built";
        }
        if (!why.empty()) {
            errors.push_back(p.where + ": " + why);
            dropped.insert(name);
            return false;
        }
        const Preset& src = target->second;
        std::vector<Layer> layers = src.layers;
        layers.insert(layers.end(), p.layers.begin(), p.layers.end());
        p.layers = std::move(layers);
        p.pitch *= src.pitch;
        if (!p.loop_set) p.loop = src.loop;
        done.insert(name);
        return true;
    };
    for (auto& [name, p] : byname) {
        std::set<std::string> chain;
        fill(name, chain);
    }
    for (const std::string& n : dropped) byname.erase(n);
    for (auto& [name, p] : byname) p.like.clear();
    return byname;
}

double length_seconds(const Preset& p) {
    double len = 0;
    for (const Layer& l : p.layers) {
        const Timing t = timing_of(l, p.loop);
        len = std::max(len, p.loop ? l.delay + t.dur : l.delay + t.dur + t.release);
    }
    return len;
}

std::vector<float> render(const Preset& p, int rate) {
    if (p.layers.empty() || rate <= 0) return {};
    long n = 0;
    for (const Layer& l : p.layers) {
        const Timing t = timing_of(l, p.loop);
        const long start = std::lround(l.delay * rate);
        const long held = std::max(1L, std::lround(t.dur * rate));
        n = std::max(
            n, p.loop ? start + held : start + held + std::max(1L, std::lround(t.release * rate)));
    }
    std::vector<double> mix(static_cast<size_t>(n), 0.0);
    const uint64_t seed = fnv1a(p.name);
    double loudest = 0;
    for (size_t i = 0; i < p.layers.size(); ++i) {
        render_layer(p.layers[i], p.pitch, seed + 0x632BE59BD9B4E019ull * (i + 1), rate, p.loop,
                     mix);
        loudest = std::max(loudest, p.layers[i].gain);
    }

    std::vector<float> out(mix.size());
    if (loudest <= 0) return out;
    double peak = 0;
    for (double& v : mix) {
        v = loudest * soft_clip(v / loudest);
        peak = std::max(peak, std::fabs(v));
    }
    const double scale = peak > 1e-9 ? kPeak * loudest / peak : 0;
    for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<float>(mix[i] * scale);

    if (!p.loop) {
        // Guard fades: nothing may start or end on a step.
        const size_t in = std::min(out.size() / 4, static_cast<size_t>(rate / 1000));
        const size_t tail = std::min(out.size() / 4, static_cast<size_t>(rate / 500));
        for (size_t i = 0; i < in; ++i) out[i] *= static_cast<float>(i) / in;
        for (size_t i = 0; i < tail; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / tail;
    }
    return out;
}

std::vector<int16_t> to_pcm16(const std::vector<float>& mono, int channels) {
    channels = std::max(1, channels);
    std::vector<int16_t> pcm(mono.size() * static_cast<size_t>(channels));
    size_t o = 0;
    for (float v : mono) {
        const float x = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
        const auto s = static_cast<int16_t>(x < 0 ? x - 0.5f : x + 0.5f);
        for (int c = 0; c < channels; ++c) pcm[o++] = s;
    }
    return pcm;
}

std::vector<uint8_t> wav_file(const std::vector<int16_t>& samples, int rate, int channels) {
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> w(44 + static_cast<size_t>(data));
    size_t at = 0;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) w[at++] = static_cast<uint8_t>(v >> (8 * i));
    };
    auto u16 = [&](uint16_t v) {
        w[at++] = static_cast<uint8_t>(v);
        w[at++] = static_cast<uint8_t>(v >> 8);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) w[at++] = static_cast<uint8_t>(t[i]);
    };
    tag("RIFF");
    u32(36 + data);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    tag("data");
    u32(data);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    return w;
}

}  // namespace zr::synth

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
    return k == "loop" || k == "pitch" || k == "like" || k == "family";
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

// Two-pole low-pass / high-pass (Butterworth by default, Q = 0.707).
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Biquad(double b0_, double b1_, double b2_, double a1_, double a2_)
        : b0(b0_), b1(b1_), b2(b2_), a1(a1_), a2(a2_) {}
    Biquad(bool high, double cutoff, int rate, double q = 0.7071067811865476) {
        const double f = std::clamp(cutoff, 10.0, 0.45 * rate);
        const double w = kTwoPi * f / rate;
        const double cw = std::cos(w), alpha = std::sin(w) / (2 * q);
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

// The pitched waves other than the sine are sums of their harmonics, and
// only of those below the top of the band: nothing folds back under the
// Nyquist limit as an alias, however high the pitch or fast the slide.
// Harmonics fade out smoothly over the top fifth of the band, so a slide
// adds and drops them without clicks.
class Harmonics {
public:
    // top: the highest frequency kept (Hz).
    Harmonics(Wave wave, double duty, double lowest_hz, double top)
        : cosine_(wave == Wave::Square),
          // A triangle and an even square have only odd harmonics.
          step_(wave == Wave::Triangle || (wave == Wave::Square && duty == 0.5) ? 2 : 1),
          duty_(duty),
          top_(top),
          fade_(0.8 * top) {
        const long n =
            std::clamp(static_cast<long>(top / std::max(lowest_hz, 1e-3)) + 1, 1L, kMaxHarmonics);
        a_.assign(static_cast<size_t>(n) + 1, 0.0);
        constexpr double kPi = kTwoPi / 2;
        for (long k = 1; k <= n; ++k) {
            const double kd = static_cast<double>(k);
            switch (wave) {
                case Wave::Saw:  // 2p - 1, rising
                    a_[k] = -2 / (kPi * kd);
                    break;
                case Wave::Square:  // +1 for the duty share of the cycle, DC removed
                    a_[k] = 4 * std::sin(kPi * kd * duty) / (kPi * kd);
                    break;
                case Wave::Triangle:  // from 0 up to 1 at a quarter cycle
                    if (k % 2 == 1) a_[k] = (k % 4 == 1 ? 8 : -8) / (kPi * kPi * kd * kd);
                    break;
                default:
                    break;
            }
        }
        // A sum of harmonics overshoots each jump by 9 % of its size (the
        // Gibbs overshoot), and a square's fundamental alone reaches 4 / pi:
        // scaled so the wave still peaks at 1 or below and a single layer is
        // never rounded off by the clipper. A thin square, whose pulse stands
        // 2 - 2 duty above its middle, is scaled to that peak.
        constexpr double kOvershoot = 2 * 0.0894898722360836;
        double peak = 1;
        if (wave == Wave::Saw) peak = 1 + kOvershoot;
        if (wave == Wave::Square)
            peak =
                std::max(std::max(2 - 2 * duty, 2 * duty) + kOvershoot, a_.size() > 1 ? a_[1] : 0);
        for (double& a : a_) a /= peak;
    }

    // A tone that keeps its pitch has the same cycle throughout: it is
    // summed once into a table of one cycle and read from there. f is the
    // highest pitch it reaches (the top of its vibrato): the table holds
    // the harmonics that pitch allows, so none goes past the top.
    void hold_pitch(double f) {
        table_.resize(kTableSize + 1);
        for (size_t i = 0; i < kTableSize; ++i)
            table_[i] = sum(static_cast<double>(i) / kTableSize, f);
        table_[kTableSize] = table_[0];
    }

    // The wave at phase p (0..1) and pitch f (Hz).
    double operator()(double p, double f) const {
        if (table_.empty()) return sum(p, f);
        const double at = p * kTableSize;
        const size_t i = std::min(static_cast<size_t>(at), kTableSize - 1);
        return table_[i] + (table_[i + 1] - table_[i]) * (at - static_cast<double>(i));
    }

    // A table pays off on tones longer than a few of its own sizes.
    static constexpr size_t kTableSize = 4096;

private:
    double sum(double p, double f) const {
        if (f <= 0) return 0;
        const long last = std::min(static_cast<long>(top_ / f), static_cast<long>(a_.size()) - 1);
        if (last < 1) return 0;
        if (cosine_) {
            p -= duty_ / 2;  // the square's harmonics are cosines about its pulse middle
            if (p < 0) p += 1;
        }
        // sin(k x) (or cos(k x)) of the first few k by angle addition, then
        // four interleaved Chebyshev recurrences over the harmonics: chain j
        // holds harmonics 1 + step (j + 4 m), m = 0, 1, ...
        double sk[9], ck[9];
        sk[0] = 0, ck[0] = 1;
        sk[1] = sin_turns(p), ck[1] = sin_turns(p < 0.75 ? p + 0.25 : p - 0.75);
        const double c2 = 2 * ck[1];
        const int st = step_, span = 4 * st;
        for (int k = 2; k <= span; ++k) {
            sk[k] = c2 * sk[k - 1] - sk[k - 2];
            ck[k] = c2 * ck[k - 1] - ck[k - 2];
        }
        const double sign = cosine_ ? 1 : -1;  // of the basis at -k
        const double* basis = cosine_ ? ck : sk;
        auto at = [&](int k) { return k >= 0 ? basis[k] : sign * basis[-k]; };
        double x0 = at(1), x1 = at(1 + st), x2 = at(1 + 2 * st), x3 = at(1 + 3 * st);
        double p0 = at(1 - span), p1 = at(1 + st - span), p2 = at(1 + 2 * st - span),
               p3 = at(1 + 3 * st - span);
        const double mult = 2 * ck[span];
        double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        const double* a = a_.data();
        const long flat = std::min(static_cast<long>(fade_ / f), last);
        long k = 1;  // the first harmonic of the current group of four
        for (; k + 3 * st <= flat; k += span) {
            s0 += a[k] * x0;
            s1 += a[k + st] * x1;
            s2 += a[k + 2 * st] * x2;
            s3 += a[k + 3 * st] * x3;
            const double n0 = mult * x0 - p0, n1 = mult * x1 - p1;
            const double n2 = mult * x2 - p2, n3 = mult * x3 - p3;
            p0 = x0, p1 = x1, p2 = x2, p3 = x3;
            x0 = n0, x1 = n1, x2 = n2, x3 = n3;
        }
        // The rest, the top fifth of the band, fades out; one recurrence
        // goes on from where the four chains stopped.
        const double inv_fade = 1 / (top_ - fade_);
        const double m1 = 2 * ck[st];
        double cur = x0, prev = p3, rest = 0;
        double t = (top_ - k * f) * inv_fade;
        const double dt = st * f * inv_fade;
        for (; k <= last; k += st, t -= dt) {
            const double w = t >= 1 ? 1 : t * t * (3 - 2 * t);
            rest += a[k] * w * cur;
            const double next = m1 * cur - prev;
            prev = cur, cur = next;
        }
        return (s0 + s1) + (s2 + s3) + rest;
    }

    // Below about 40 Hz the highest harmonics are dropped: a cap on the work
    // for tones that low (and they are felt more than heard).
    static constexpr long kMaxHarmonics = 512;
    bool cosine_;
    int step_;
    double duty_, top_, fade_;
    std::vector<double> a_;
    std::vector<double> table_;  // one cycle, when the pitch holds
};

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
    const double inv_rate = 1.0 / rate;
    const bool vibrato = l.vibrato_depth > 0 && vibrato_hz > 0;
    const bool pitched = l.wave != Wave::Sine && !noise;
    // The band a pitched wave fills: up to 20 kHz (less at low rates), and
    // no further than two octaves above its own low-pass, which lets
    // through less than 1/16 of what is higher, on harmonics already that
    // much weaker than the fundamental: what is left out is far below
    // hearing, and the work on low, filtered tones is a quarter.
    double top = std::min(20000.0, 0.45 * rate);
    if (l.lowpass > 0) top = std::min(top, std::max(4 * l.lowpass, 200.0));
    const double lowest =
        std::min(base, base * std::pow(slide, static_cast<double>(held))) * (1 - l.vibrato_depth);
    Harmonics harmonics(pitched ? l.wave : Wave::Sine, l.duty, pitched ? lowest : top, top);
    if (pitched && slide == 1 && total > static_cast<long>(2 * Harmonics::kTableSize))
        harmonics.hold_pitch(base * (1 + l.vibrato_depth));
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
            case Wave::Square:
            case Wave::Saw:
            case Wave::Triangle:
                x = harmonics(phase, f);
                break;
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
                } else if (key == "family") {
                    if (!family_target(value)) {
                        fail("unknown family '" + value + "' (ui, event, hit or win)");
                        bad = true;
                    }
                    p.family = value;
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
            fail("a like= line takes only pitch, loop and family; add layers with + lines");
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
        if (p.family.empty()) p.family = src.family;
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

// ---- levels ------------------------------------------------------------------------------

namespace {

// The K-weighting curve of broadcast loudness meters (a high shelf of about
// +4 dB above 1.5 kHz, then a low cut under 40 Hz), for any sample rate.
std::vector<Biquad> k_weighting(int rate) {
    std::vector<Biquad> f;
    {
        const double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
        const double k = std::tan(kTwoPi / 2 * f0 / rate), vh = std::pow(10.0, gain_db / 20);
        const double vb = std::pow(vh, 0.4996667741545416), a0 = 1 + k / q + k * k;
        f.emplace_back((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                       (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
                       (1 - k / q + k * k) / a0);
    }
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(kTwoPi / 2 * f0 / rate), a0 = 1 + k / q + k * k;
        f.emplace_back(1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0);
    }
    return f;
}

double to_db(double power) {
    return power > 0 ? 10 * std::log10(power) : -INFINITY;
}

}  // namespace

Levels measure(const std::vector<float>& mono, int rate) {
    Levels lv;
    if (mono.empty() || rate <= 0) return lv;
    double peak = 0, energy = 0;
    for (float v : mono) {
        peak = std::max(peak, static_cast<double>(std::fabs(v)));
        energy += static_cast<double>(v) * v;
    }
    lv.peak_db = to_db(peak * peak);

    // Loudness: the K-weighted signal's mean square over the loudest window
    // (a sound shorter than the window is averaged over the whole window).
    std::vector<Biquad> kw = k_weighting(rate);
    const size_t window = std::max<size_t>(1, static_cast<size_t>(kLoudnessWindow * rate));
    std::vector<double> sq(mono.size() + window, 0.0);  // the filters ring past the end
    for (size_t i = 0; i < sq.size(); ++i) {
        double x = i < mono.size() ? mono[i] : 0.0;
        for (Biquad& b : kw) x = b(x);
        sq[i] = x * x;
    }
    double run = 0, loudest = 0;
    for (size_t i = 0; i < sq.size(); ++i) {
        run += sq[i];
        if (i >= window) run -= sq[i - window];
        loudest = std::max(loudest, run);
    }
    lv.loudness = -0.691 + to_db(loudest / static_cast<double>(window));

    // Air: what an eighth-order Butterworth high-pass at 10 kHz lets through.
    if (kAirFrom < 0.45 * rate) {
        std::vector<Biquad> hp;
        for (double q :
             {0.5097955791041592, 0.6013448869350453, 0.8999762231364156, 2.5629154477415055})
            hp.emplace_back(true, kAirFrom, rate, q);
        double air = 0;
        for (size_t i = 0; i < mono.size() + window; ++i) {
            double x = i < mono.size() ? mono[i] : 0.0;
            for (Biquad& b : hp) x = b(x);
            air += x * x;
        }
        lv.air_db = energy > 0 ? to_db(air / energy) : -INFINITY;
    }
    return lv;
}

const std::vector<FamilyTarget>& family_targets() {
    // clang-format off
    static const std::vector<FamilyTarget> t = {
        // name     what                                          peak (dBFS)   loudness (LUFS)  air
        {"ui",    "presses and cues of the menus and screens",       -40, -9,     -40, -18,    -20},
        {"event", "throws, jumps, knocks, pickups, explosions, loops", -40, -6,     -42, -16,    -20},
        {"hit",   "hits on a player: a thud and a crack",              -12, -6,     -24, -16,    -20},
        {"win",   "the match is won: the loudest sound",               -3.5, -2.5,  -10.5, -6,   -20},
    };
    // clang-format on
    return t;
}

const FamilyTarget* family_target(const std::string& name) {
    for (const FamilyTarget& t : family_targets())
        if (name == t.name) return &t;
    return nullptr;
}

std::string target_miss(const FamilyTarget& t, const Levels& lv) {
    std::ostringstream m;
    m.setf(std::ios::fixed);
    m.precision(1);
    auto add = [&](const char* what, double v, const char* rel, double limit, const char* unit) {
        if (m.tellp() > 0) m << ", ";
        m << what << " " << v << " " << rel << " " << limit << " " << unit;
    };
    if (!(lv.peak_db <= t.peak_max)) add("peak", lv.peak_db, "above", t.peak_max, "dBFS");
    if (!(lv.peak_db >= t.peak_min)) add("peak", lv.peak_db, "below", t.peak_min, "dBFS");
    if (!(lv.loudness <= t.loud_max)) add("loudness", lv.loudness, "above", t.loud_max, "LUFS");
    if (!(lv.loudness >= t.loud_min)) add("loudness", lv.loudness, "below", t.loud_min, "LUFS");
    if (lv.air_db > t.air_max) add("air", lv.air_db, "above", t.air_max, "dB");
    return m.str();
}

}  // namespace zr::synth

// The sound generator's output: lengths, levels, clean starts and ends,
// seamless loops, pitch, filters, determinism.
#include "runtime/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

namespace {

using zr::synth::Preset;
constexpr int kRate = 44100;

// One sound (and the ones it is copied from) from preset text.
Preset make(const std::string& text, const std::string& name = "") {
    std::vector<std::string> errors;
    std::vector<Preset> parsed;
    zr::synth::parse_presets(text, "t", parsed, errors);
    auto ps = zr::synth::resolve_presets(parsed, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    if (ps.empty()) return {};
    return name.empty() ? ps.begin()->second : ps.at(name);
}

double peak(const std::vector<float>& v, size_t from = 0, size_t to = SIZE_MAX) {
    double p = 0;
    for (size_t i = from; i < std::min(to, v.size()); ++i) p = std::max(p, double(std::fabs(v[i])));
    return p;
}
double db(double x) {
    return 20 * std::log10(x);
}
double rms(const std::vector<float>& v, size_t from, size_t to) {
    double s = 0;
    for (size_t i = from; i < to; ++i) s += double(v[i]) * v[i];
    return std::sqrt(s / double(to - from));
}
// Pitch from rising zero crossings over a window (seconds).
double pitch_hz(const std::vector<float>& v, double t0, double t1, int rate = kRate) {
    const size_t a = size_t(t0 * rate), b = std::min(v.size(), size_t(t1 * rate));
    int ups = 0;
    for (size_t i = a + 1; i < b; ++i)
        if (v[i - 1] < 0 && v[i] >= 0) ++ups;
    return ups / (t1 - t0);
}
double biggest_step(const std::vector<float>& v, size_t from, size_t to) {
    double s = 0;
    for (size_t i = from + 1; i < std::min(to, v.size()); ++i)
        s = std::max(s, double(std::fabs(v[i] - v[i - 1])));
    return s;
}

// Power spectrum of a Hann-windowed signal: (frequency, power) per bin.
std::vector<std::pair<double, double>> spectrum(const std::vector<float>& v, int rate = kRate) {
    size_t n = 1;
    while (n < v.size()) n <<= 1;
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < v.size(); ++i)
        a[i] = v[i] * (0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(v.size() - 1)));
    for (size_t i = 1, j = 0; i < n; ++i) {  // radix-2 FFT
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * M_PI / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wn = 1;
            for (size_t j = 0; j < len / 2; ++j, wn *= w) {
                const auto u = a[i + j], t = a[i + j + len / 2] * wn;
                a[i + j] = u + t;
                a[i + j + len / 2] = u - t;
            }
        }
    }
    std::vector<std::pair<double, double>> out;
    for (size_t k = 0; k <= n / 2; ++k)
        out.push_back({double(k) * rate / double(n), std::norm(a[k])});
    return out;
}
// Share of the power, in dB, in the bins where keep(frequency) holds.
template <class F>
double share_db(const std::vector<float>& v, F keep) {
    double part = 0, all = 0;
    for (auto [hz, power] : spectrum(v)) {
        all += power;
        if (keep(hz)) part += power;
    }
    return 10 * std::log10(part / all);
}

TEST(SoundSynth, LengthIsTheLastLayerEndAtAnyRate) {
    struct Case {
        const char* text;
        double seconds;
    } cases[] = {
        {"snd_a dur=0.25 release=0.05", 0.30},
        {"snd_a dur=0.2", 0.23},             // default release
        {"snd_a dur=0.1 release=0", 0.105},  // shortest release
        {"snd_a dur=0.1 release=0.1\n+ delay=0.4 dur=0.05 release=0.02", 0.47},
        {"snd_a dur=0.5 release=0.3\n+ delay=0.1 dur=0.1", 0.8},
        {"snd_a wave=noise dur=0.8 release=0.4 loop=1", 0.8},  // loops: the period
        {"snd_a dur=0.3 loop=1\n+ delay=0.2 dur=0.3", 0.5},
    };
    for (const Case& c : cases) {
        const Preset p = make(c.text);
        EXPECT_NEAR(zr::synth::length_seconds(p), c.seconds, 1e-9) << c.text;
        for (int rate : {22050, 44100, 48000}) {
            const auto v = zr::synth::render(p, rate);
            EXPECT_NEAR(double(v.size()), c.seconds * rate, 1.0) << c.text << " at " << rate;
        }
    }
}

TEST(SoundSynth, PeakIsMinus3dBFSTimesTheLoudestGain) {
    struct Case {
        const char* text;
        double gain;
    } cases[] = {
        {"snd_a wave=sine freq=440 gain=1", 1},
        {"snd_a wave=square freq=440 gain=0.5", 0.5},
        {"snd_a wave=noise gain=0.25 lowpass=500", 0.25},
        // Three layers in phase add up far above full scale: soft-clipped, then scaled.
        {"snd_a wave=saw freq=220 gain=1\n+ wave=saw freq=220 gain=1\n+ wave=square freq=220 "
         "gain=0.9",
         1},
        {"snd_a wave=sine freq=100 gain=0.3\n+ wave=noise gain=0.6 highpass=2000", 0.6},
        {"snd_a wave=triangle freq=300 gain=0.8 loop=1 dur=1", 0.8},
    };
    for (const Case& c : cases) {
        const auto v = zr::synth::render(make(c.text), kRate);
        EXPECT_NEAR(db(peak(v)), -3.0 + db(c.gain), 0.05) << c.text;
    }
    // Gain keeps its meaning between sounds of different waves.
    const auto quiet = zr::synth::render(make("snd_a wave=square freq=300 gain=0.4"), kRate);
    const auto loud = zr::synth::render(make("snd_a wave=sine freq=300 gain=0.8"), kRate);
    EXPECT_NEAR(peak(loud) / peak(quiet), 2.0, 0.01);
}

TEST(SoundSynth, SoftClipRoundsPeaksInsteadOfCutting) {
    // Two loud layers whose sum spikes: the spike is rounded, the body of the
    // sound keeps more of its level than plain scaling to the spike would give.
    const auto v = zr::synth::render(
        make("snd_a wave=sine freq=200 dur=0.5 gain=1\n+ wave=sine freq=200 dur=0.5 gain=1"),
        kRate);
    const auto one = zr::synth::render(make("snd_a wave=sine freq=200 dur=0.5 gain=1"), kRate);
    EXPECT_NEAR(db(peak(v)), -3.0, 0.05);
    // Identical in shape but for the rounding: more energy than a plain sine at the same peak.
    EXPECT_GT(rms(v, 4410, 17640), rms(one, 4410, 17640) * 1.05);
    // No flat tops: a hard cut would hold the peak for a third of each cycle (70 samples).
    const double top = 0.999 * peak(v);
    int run = 0, longest = 0;
    for (float x : v) longest = std::max(longest, run = std::fabs(x) > top ? run + 1 : 0);
    EXPECT_LT(longest, 30);
}

TEST(SoundSynth, OneShotsStartAndEndInSilenceAndEnvelopesNeverJump) {
    // Single sines: a step anywhere would be bigger than the sine's own slope.
    const char* cases[] = {
        "snd_a freq=440 dur=0.2",
        "snd_a freq=440 dur=0.2 attack=0 release=0",
        "snd_a freq=440 dur=0.05 attack=0.2 release=0.05",  // released before full level
        "snd_a freq=440 dur=0.1 attack=0.01 decay=0.3 sustain=0 release=0.1",  // mid-decay
        "snd_a freq=440 dur=0.2 decay=0.05 sustain=0.2 release=0",
        "snd_a freq=300 freq_end=900 dur=0.2 vibrato_hz=9 vibrato_depth=0.05",
        "snd_a freq=440 dur=0.1 lowpass=600\n+ freq=440 delay=0.15 dur=0.1 highpass=300",
    };
    for (const char* text : cases) {
        const auto v = zr::synth::render(make(text), kRate);
        ASSERT_GT(v.size(), 100u) << text;
        const double max_slope = 2 * M_PI * 900 * 1.06 / kRate * peak(v);
        EXPECT_LT(biggest_step(v, 0, v.size()), max_slope * 1.15) << text;
        EXPECT_LT(std::fabs(v.front()), 1e-4) << text;
        EXPECT_LT(std::fabs(v.back()), 1e-3) << text;
    }
    // Sounds of every wave start and end at 0 and rise gently.
    for (const char* text :
         {"snd_a wave=noise dur=0.1", "snd_a wave=square freq=2000 duty=0.1 dur=0.1",
          "snd_a wave=saw freq=90 dur=0.05\n+ wave=noise delay=0.02 dur=0.05 gain=0.5"}) {
        const auto v = zr::synth::render(make(text), kRate);
        EXPECT_LT(std::fabs(v.front()), 1e-4) << text;
        EXPECT_LT(std::fabs(v.back()), 1e-3) << text;
        EXPECT_LT(peak(v, 0, kRate / 2000), 0.2 * peak(v)) << text;  // first half millisecond
        EXPECT_LT(peak(v, v.size() - kRate / 2000), 0.2 * peak(v)) << text;
    }
}

TEST(SoundSynth, LoopsMeetTheirOwnStart) {
    const char* cases[] = {
        "snd_a wave=sine freq=600 freq_end=900 dur=0.7 loop=1",  // the slide jumps back: crossfaded
        "snd_a wave=sine freq=333.3 dur=0.5 vibrato_hz=5.5 vibrato_depth=0.05 loop=1",
        "snd_a wave=triangle freq=200 dur=0.4 attack=0.1 release=0.1 loop=1\n+ wave=sine freq=450 "
        "delay=0.1 dur=0.2 release=0.2",
        "snd_a wave=saw freq=71.3 dur=0.5 lowpass=900 loop=1",
    };
    for (const char* text : cases) {
        const auto v = zr::synth::render(make(text), kRate);
        const size_t n = v.size();
        // Played twice in a row: the join is no bigger a step than the sound has anyway.
        const double seam = std::fabs(double(v.front()) - double(v.back()));
        EXPECT_LE(seam, biggest_step(v, 1, n) * 1.05 + 1e-6) << text;
    }
    // A steady noise loop: no dip or swell around the join.
    const auto rain = zr::synth::render(make("snd_a wave=noise dur=1 lowpass=3000 loop=1"), kRate);
    const size_t w = kRate / 50;  // 20 ms
    const double body = rms(rain, rain.size() / 2 - 5 * w, rain.size() / 2 + 5 * w);
    for (size_t from : {size_t(0), w, rain.size() - w, rain.size() - 2 * w})
        EXPECT_NEAR(db(rms(rain, from, from + w) / body), 0, 1.5) << from;
    // A steady tone that fits whole cycles joins exactly in phase: no crossfade dip at all.
    const auto hum = zr::synth::render(make("snd_a wave=sine freq=99.7 dur=1 loop=1"), kRate);
    EXPECT_NEAR(rms(hum, 0, 2205) / rms(hum, 22050, 24255), 1.0, 0.02);
}

TEST(SoundSynth, PitchSlidesExponentiallyAndFiltersShapeTheSpectrum) {
    const auto tone = zr::synth::render(make("snd_a freq=440 dur=0.5"), kRate);
    EXPECT_NEAR(pitch_hz(tone, 0.1, 0.4), 440, 8);
    // 200 -> 800 Hz over a second: the middle is the geometric mean, 400 Hz (not 500).
    const auto slide = zr::synth::render(make("snd_a freq=200 freq_end=800 dur=1"), kRate);
    EXPECT_NEAR(pitch_hz(slide, 0.0, 0.1), 214, 12);
    EXPECT_NEAR(pitch_hz(slide, 0.45, 0.55), 400, 12);
    EXPECT_NEAR(pitch_hz(slide, 0.9, 1.0), 746, 15);
    // pitch= scales the whole sound.
    const auto up = zr::synth::render(make("snd_a freq=440 dur=0.5 pitch=1.5"), kRate);
    EXPECT_NEAR(pitch_hz(up, 0.1, 0.4), 660, 10);
    // Every wave keeps its pitch; the square's duty shows in its high share.
    for (const char* w : {"sine", "square", "saw", "triangle"}) {
        const auto v =
            zr::synth::render(make(std::string("snd_a freq=330 dur=0.5 wave=") + w), kRate);
        EXPECT_NEAR(pitch_hz(v, 0.1, 0.4), 330, 8) << w;
    }
    const auto thin = zr::synth::render(make("snd_a wave=square freq=200 duty=0.2 dur=0.5"), kRate);
    int high = 0;
    for (size_t i = 4410; i < 17640; ++i) high += thin[i] > 0;
    EXPECT_NEAR(high / 13230.0, 0.2, 0.03);
    // Noise: low-pass and a slow noise rate make it darker, high-pass brighter.
    auto crossings = [](const char* text) {
        return pitch_hz(zr::synth::render(make(text), kRate), 0.05, 0.45);
    };
    const double white = crossings("snd_a wave=noise dur=0.5");
    EXPECT_LT(crossings("snd_a wave=noise dur=0.5 lowpass=500"), white / 4);
    EXPECT_LT(crossings("snd_a wave=noise freq=400 dur=0.5"), white / 4);
    EXPECT_GT(crossings("snd_a wave=noise dur=0.5 highpass=8000"), white * 1.2);
    EXPECT_LT(crossings("snd_a wave=noise freq=4000 freq_end=200 dur=0.5"),
              crossings("snd_a wave=noise freq=4000 dur=0.5"));
}

TEST(SoundSynth, RedAndBlueVersionsDifferInPitchOnly) {
    const std::string set =
        "snd_golpe1 wave=triangle freq=300 freq_end=150 dur=0.5 release=0.05 gain=0.6\n"
        "snd_golpe2 like=snd_golpe1 pitch=1.08\n";
    const auto red = zr::synth::render(make(set, "snd_golpe1"), kRate);
    const auto blue = zr::synth::render(make(set, "snd_golpe2"), kRate);
    ASSERT_EQ(red.size(), blue.size());
    EXPECT_NE(red, blue);
    EXPECT_NEAR(peak(red), peak(blue), 0.01);
    EXPECT_NEAR(pitch_hz(blue, 0.02, 0.48) / pitch_hz(red, 0.02, 0.48), 1.08, 0.02);
}

TEST(SoundSynth, SameNameSameSamplesAndNoiseSeededByName) {
    const std::string text =
        " wave=noise freq=3000 freq_end=300 dur=0.2\n+ wave=square freq=300 dur=0.1 gain=0.5\n";
    const auto a1 = zr::synth::render(make("snd_a" + text), kRate);
    const auto a2 = zr::synth::render(make("snd_a" + text), kRate);
    const auto b = zr::synth::render(make("snd_b" + text), kRate);
    EXPECT_EQ(a1, a2);
    ASSERT_EQ(a1.size(), b.size());
    EXPECT_NE(a1, b);
}

// Saws, squares and triangles hold only harmonics below the Nyquist limit.
// Aliases of the ones above it would fold back between the harmonics of a
// steady tone, and under the fundamental of a high rising sweep (the naive
// waves with step corrections put 22 to 36 dB of their power there).
TEST(SoundSynth, PitchedWavesDoNotAlias) {
    for (const char* wave : {"saw", "square", "square duty=0.2", "square duty=0.25", "triangle"}) {
        const std::string w = std::string("snd_a wave=") + wave;
        for (double f : {523.0, 1047.0, 2600.0, 4100.0}) {
            const auto tone =
                zr::synth::render(make(w + " dur=1 freq=" + std::to_string(f)), kRate);
            const double between = share_db(tone, [f](double hz) {
                const double r = std::fmod(hz, f);
                return std::min(r, f - r) > 30;
            });
            EXPECT_LT(between, -60) << wave << " at " << f;
        }
        const auto sweep = zr::synth::render(make(w + " freq=5000 freq_end=10000 dur=0.5"), kRate);
        EXPECT_LT(share_db(sweep, [](double hz) { return hz < 4000; }), -60) << wave;
        // Still the wave it was: a tone keeps its brightness up to the band's top.
        const auto low = zr::synth::render(make(w + " freq=200 dur=0.5"), kRate);
        EXPECT_GT(share_db(low, [](double hz) { return hz > 5000 && hz < 18000; }),
                  std::string(wave) == "triangle" ? -55 : -25)
            << wave;
    }
}

TEST(SoundLevels, LoudnessPeakAndAir) {
    using zr::synth::measure;
    // A steady 1 kHz tone peaking at -3 dBFS reads -6 LUFS (as a broadcast meter reads it).
    const auto tone = zr::synth::render(make("snd_a freq=997 dur=1 gain=1"), kRate);
    const auto lv = measure(tone, kRate);
    EXPECT_NEAR(lv.peak_db, -3.0, 0.05);
    EXPECT_NEAR(lv.loudness, -6.0, 0.2);
    EXPECT_LT(lv.air_db, -60);
    // The loudest 200 ms count: half as long reads 3 dB quieter, twice as long the same.
    auto burst = [](double secs) {
        return measure(zr::synth::render(
                           make("snd_a freq=997 attack=0 release=0 dur=" + std::to_string(secs)),
                           kRate),
                       kRate)
            .loudness;
    };
    EXPECT_NEAR(burst(0.1) - burst(0.2), -3.0, 0.3);
    EXPECT_NEAR(burst(0.4) - burst(0.2), 0.0, 0.2);
    // K-weighting: a 4 kHz tone counts more than 1 kHz at the same peak, 30 Hz much less.
    auto tone_at = [](int hz) {
        return measure(zr::synth::render(make("snd_a dur=0.5 freq=" + std::to_string(hz)), kRate),
                       kRate)
            .loudness;
    };
    EXPECT_GT(tone_at(4000) - tone_at(1000), 2.5);
    EXPECT_LT(tone_at(30) - tone_at(1000), -3);
    // Air: white noise has about half an octave of its band above 10 kHz, shaped noise none.
    EXPECT_NEAR(measure(zr::synth::render(make("snd_a wave=noise dur=0.5"), kRate), kRate).air_db,
                -2.6, 0.7);
    EXPECT_LT(
        measure(zr::synth::render(make("snd_a wave=noise dur=0.5 lowpass=3000"), kRate), kRate)
            .air_db,
        -25);
    EXPECT_EQ(measure({}, kRate).loudness, -INFINITY);
}

TEST(SoundLevels, TargetsNameWhatIsOff) {
    const auto& hit = *zr::synth::family_target("hit");
    zr::synth::Levels lv;
    lv.peak_db = hit.peak_max - 1, lv.loudness = hit.loud_max - 1, lv.air_db = hit.air_max - 1;
    EXPECT_EQ(zr::synth::target_miss(hit, lv), "");
    lv.peak_db = hit.peak_max + 1;
    lv.loudness = hit.loud_min - 2;
    lv.air_db = hit.air_max + 3;
    const std::string miss = zr::synth::target_miss(hit, lv);
    for (const char* what : {"peak", "loudness", "air", "below"})
        EXPECT_NE(miss.find(what), std::string::npos) << what << " in " << miss;
    EXPECT_EQ(zr::synth::family_target("boss"), nullptr);
}

TEST(SoundSynth, PcmAndWavImage) {
    const std::vector<float> mono = {0.0f, 0.5f, -1.0f, 1.5f};
    const auto pcm = zr::synth::to_pcm16(mono, 2);
    EXPECT_EQ(pcm, (std::vector<int16_t>{0, 0, 16384, 16384, -32767, -32767, 32767, 32767}));
    const auto wav = zr::synth::wav_file(pcm, 48000, 2);
    ASSERT_EQ(wav.size(), 44u + 16);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    auto u32 = [&](size_t at) {
        return wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | uint32_t(wav[at + 3]) << 24;
    };
    EXPECT_EQ(u32(4), 36u + 16);
    EXPECT_EQ(wav[22], 2);           // channels
    EXPECT_EQ(u32(24), 48000u);      // rate
    EXPECT_EQ(u32(28), 48000u * 4);  // bytes per second
    EXPECT_EQ(u32(40), 16u);         // data bytes
    EXPECT_EQ(wav[48], 0x00);
    EXPECT_EQ(wav[49], 0x40);  // 16384, little-endian
}

}  // namespace

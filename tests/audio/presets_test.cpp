// Sound preset files: layers, mistakes reported by line and skipped, copies
// with like=, the loader over a folder tree, and the project's own files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "runtime/runtime.h"
#include "runtime/synth.h"

namespace {

using zr::synth::Preset;
using zr::synth::Wave;

// Wraps parse_presets under the fixed file name f.txt, which is why the tests below expect
// positions such as "f.txt:3". Errors are added to the caller's vector. Nothing is resolved here,
// so a like= stays an unfollowed reference.
std::vector<Preset> parse(const std::string& text, std::vector<std::string>& errors) {
    std::vector<Preset> out;
    zr::synth::parse_presets(text, "f.txt", out, errors);
    return out;
}

const std::string kFixtures = ZORBLING_SOURCE_DIR "/tests/audio/fixtures";

// The text mixes the accepted spellings: a comment line, a blank line, a trailing comment before a
// CRLF ending, and a plus sign with and without a space after it.
TEST(SoundPresetParse, LayersFollowTheirSoundWithTheirOwnKeys) {
    std::vector<std::string> errors;
    const auto ps = parse(
        "# comment line\n"
        "\n"
        "snd_gol   wave=square freq=523 freq_end=1046 dur=0.35 attack=0.005 decay=0.1 sustain=0.6 "
        "release=0.1 gain=0.5   # trailing comment\r\n"
        "+         wave=noise dur=0.12 gain=0.3 highpass=3000\n"
        "+wave=triangle delay=0.2 duty=0.3 vibrato_hz=5 vibrato_depth=0.1 lowpass=800\n"
        "snd_otro  loop=1 pitch=1.5\n",
        errors);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(ps.size(), 2u);
    const Preset& gol = ps[0];
    EXPECT_EQ(gol.name, "snd_gol");
    // Positions count raw lines from 1. The comment and the blank line take 1 and 2, so the sound
    // is at 3.
    EXPECT_EQ(gol.where, "f.txt:3");
    ASSERT_EQ(gol.layers.size(), 3u);
    EXPECT_EQ(gol.layers[0].wave, Wave::Square);
    EXPECT_DOUBLE_EQ(gol.layers[0].freq, 523);
    EXPECT_DOUBLE_EQ(gol.layers[0].freq_end, 1046);
    EXPECT_DOUBLE_EQ(gol.layers[0].dur, 0.35);
    EXPECT_DOUBLE_EQ(gol.layers[0].sustain, 0.6);
    EXPECT_DOUBLE_EQ(gol.layers[0].release, 0.1);
    // This is the last key before the trailing comment and the carriage return, so neither may
    // leak into its value.
    EXPECT_DOUBLE_EQ(gol.layers[0].gain, 0.5);
    EXPECT_EQ(gol.layers[1].wave, Wave::Noise);
    EXPECT_DOUBLE_EQ(gol.layers[1].highpass, 3000);
    EXPECT_DOUBLE_EQ(gol.layers[1].gain, 0.3);
    EXPECT_DOUBLE_EQ(gol.layers[1].dur, 0.12);
    EXPECT_DOUBLE_EQ(gol.layers[1].freq,
                     0);  // a layer starts from the defaults, not the sound's line
    EXPECT_EQ(gol.layers[2].wave, Wave::Triangle);
    EXPECT_DOUBLE_EQ(gol.layers[2].delay, 0.2);
    EXPECT_DOUBLE_EQ(gol.layers[2].lowpass, 800);
    EXPECT_FALSE(gol.loop);
    EXPECT_TRUE(ps[1].loop);
    EXPECT_DOUBLE_EQ(ps[1].pitch, 1.5);
    // loop and pitch belong to the sound, not to a layer. A line that sets only those still yields
    // one playable layer.
    ASSERT_EQ(ps[1].layers.size(), 1u);  // all defaults
    EXPECT_EQ(ps[1].layers[0].wave, Wave::Sine);
}

TEST(SoundPresetParse, BadLinesAreReportedByLineAndSkipped) {
    // The number beside each entry is its line in the text, and bad_lines below refers to it.
    // Adding or removing an entry shifts all the later ones. The length limit covers dur plus
    // release: 15 + 6 = 21 s fails although each value is under 20.
    const std::string text =
        "+ wave=sine\n"                // 1: no sound yet
        "snd_a wave=sine freq=300\n"   // 2
        "snd_b wave=sinus\n"           // 3: unknown wave
        "+ wave=noise\n"               // 4: layer of the skipped snd_b
        "snd_c freq=abc\n"             // 5: not a number
        "snd_d frq=300\n"              // 6: unknown key
        "snd_e gain=1.5\n"             // 7: out of range
        "snd_f sustain=-0.1\n"         // 8
        "snd_g dur=0\n"                // 9
        "snd_h duty=1\n"               // 10
        "snd_i wave=sine 300\n"        // 11: not key=value
        "snd_j freq=\n"                // 12
        "snd-k wave=sine\n"            // 13: bad name
        "snd_l loop=2\n"               // 14
        "snd_m like=snd_a freq=200\n"  // 15: like takes no layer keys
        "snd_n dur=15 release=6\n"     // 16: longer than 20 s
        "snd_o wave=square\n"          // 17
        "+ loop=1\n"                   // 18: a sound key on a layer
        "+ wave=saw freq=1e999\n"      // 19: overflow
        "+ wave=noise gain=0.2\n"      // 20: fine, joins snd_o
        "snd_p freq=nan\n"             // 21
        "snd_q pitch=0\n"              // 22
        "snd_r family=boss\n"          // 23: no such family
        "snd_s wave=saw family=ui\n"   // 24
        "+ wave=noise family=hit\n";   // 25: the family is the sound's, not a layer's
    std::vector<std::string> errors;
    const auto ps = parse(text, errors);
    // The gaps are the good lines: 2, 17, 20 and 24.
    const int bad_lines[] = {1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                             13, 14, 15, 16, 18, 19, 21, 22, 23, 25};
    // Equal sizes mean one error for each bad line, not several for one mistake. It must be an
    // ASSERT, because the loop indexes bad_lines by error number.
    ASSERT_EQ(errors.size(), std::size(bad_lines));
    for (size_t i = 0; i < errors.size(); ++i)
        EXPECT_EQ(errors[i].rfind("f.txt:" + std::to_string(bad_lines[i]) + ": ", 0), 0u)
            << errors[i];
    EXPECT_NE(errors[1].find("sinus"), std::string::npos);
    EXPECT_NE(errors[4].find("frq"), std::string::npos);

    ASSERT_EQ(ps.size(), 3u);
    EXPECT_EQ(ps[0].name, "snd_a");
    EXPECT_EQ(ps[0].layers.size(), 1u);  // the layer at line 4 did not land on snd_a
    EXPECT_EQ(ps[1].name, "snd_o");
    ASSERT_EQ(ps[1].layers.size(), 2u);
    EXPECT_EQ(ps[1].layers[1].wave, Wave::Noise);
    EXPECT_EQ(ps[2].family, "ui");
    EXPECT_EQ(ps[2].layers.size(), 1u);
}

TEST(SoundPresetParse, GarbageNeverCrashesAndEveryErrorHasALine) {
    // Valid words are mixed with broken ones so that random lines get past the first checks and
    // combine into real sounds. The byte 0xff is negative where char is signed, which catches
    // careless character handling.
    const char* words[] = {"snd_x",    "+",          "wave=noise",  "freq=",       "=3",
                           "gain=0.4", "like=snd_x", "loop=1",      "pitch=-1",    "dur=1e308",
                           "\x01\xff", "#",          "release=0.1", "delay=19.99", "x=y=z",
                           "wave=",    "+freq=9"};
    // The fixed seed and the plain remainder give the same text with every standard library. The
    // standard distributions may differ between them.
    std::mt19937 rng(7);
    std::string text;
    for (int line = 0; line < 3000; ++line) {
        // Zero to five words a line, so blank lines occur too.
        const int n = static_cast<int>(rng() % 6);
        for (int i = 0; i < n; ++i) text += std::string(words[rng() % std::size(words)]) + " ";
        text += '\n';
    }
    std::vector<std::string> errors;
    std::vector<Preset> out;
    zr::synth::parse_presets(text, "g.txt", out, errors);
    // ASSERT stops at the first bad message instead of printing thousands.
    for (const std::string& e : errors) ASSERT_EQ(e.rfind("g.txt:", 0), 0u) << e;
    auto presets = zr::synth::resolve_presets(out, errors);
    for (auto& [name, p] : presets) {
        EXPECT_FALSE(p.layers.empty()) << name;
        // The limit must hold after copies are resolved as well. The word list can break it
        // easily: delay=19.99 with release=0.1 already ends past 20 s.
        EXPECT_LE(zr::synth::length_seconds(p), 20.0) << name;
    }
}

TEST(SoundPresetParse, LikeCopiesLayersAndPitchAcrossTheWholeSet) {
    std::vector<std::string> errors;
    std::vector<Preset> all;
    // Both calls append to the same vector, so the resolver sees the two files as one set and
    // a.txt can refer to a sound that b.txt defines later.
    zr::synth::parse_presets(
        "snd_b2 like=snd_b1 pitch=1.1\n"      // 1: refers forward, and to another file
        "snd_loop like=snd_loop2\n"           // 2: circular
        "snd_loop2 like=snd_loop\n"           // 3
        "snd_lost like=snd_nowhere\n"         // 4: unknown
        "snd_c like=snd_lost\n"               // 5: built on a dropped sound
        "snd_d like=snd_b2 loop=0 pitch=2\n"  // 6: copy of a copy
        "+ wave=noise gain=0.2\n"
        "snd_e like=snd_b1 family=ui\n",  // 8: a copy in another family
        "a.txt", all, errors);
    zr::synth::parse_presets(
        "snd_b1 wave=saw freq=200 gain=0.7 loop=1 family=event\n"
        "+ wave=sine freq=400\n"
        "snd_b1 wave=sine\n",  // again: the first one stays
        "b.txt", all, errors);
    // Parsing alone reports neither duplicates nor broken like= references. The vector is empty
    // here, so every error checked below comes from resolve_presets.
    ASSERT_TRUE(errors.empty());
    const auto ps = zr::synth::resolve_presets(all, errors);

    ASSERT_TRUE(ps.count("snd_b2"));
    const Preset& b2 = ps.at("snd_b2");
    ASSERT_EQ(b2.layers.size(), 2u);
    EXPECT_EQ(b2.layers[0].wave, zr::synth::Wave::Saw);
    EXPECT_DOUBLE_EQ(b2.pitch, 1.1);
    EXPECT_TRUE(b2.loop);
    EXPECT_EQ(b2.family, "event");  // copies keep the family unless they name one
    EXPECT_EQ(ps.at("snd_d").family, "event");
    EXPECT_EQ(ps.at("snd_e").family, "ui");
    const Preset& d = ps.at("snd_d");
    // Two layers come from snd_b1 by way of snd_b2, and the third is its own.
    EXPECT_EQ(d.layers.size(), 3u);
    // Pitch multiplies along the chain instead of being replaced: 1.1 * 2 = 2.2.
    EXPECT_DOUBLE_EQ(d.pitch, 2.2);
    // An explicit loop=0 beats the copied loop=1, so "set to 0" has to be told apart from "not
    // given".
    EXPECT_FALSE(d.loop);
    // Still two: the second snd_b1 neither replaced the first nor added its layer, and the noise
    // layer of snd_d did not reach the source.
    EXPECT_EQ(ps.at("snd_b1").layers.size(), 2u);
    for (const char* gone : {"snd_loop", "snd_loop2", "snd_lost", "snd_c"})
        EXPECT_FALSE(ps.count(gone)) << gone;

    // Joined into one string because the order of the resolver's errors is not part of the test.
    std::string all_errors;
    for (const std::string& e : errors) all_errors += e + "\n";
    for (const char* where : {"b.txt:3:", "a.txt:2:", "a.txt:3:", "a.txt:4:", "a.txt:5:"})
        EXPECT_NE(all_errors.find(where), std::string::npos) << where << " in\n" << all_errors;
    EXPECT_NE(all_errors.find("already defined at b.txt:1"), std::string::npos) << all_errors;
}

TEST(SoundPresetFiles, LoaderReadsTheTreeAndRegistersLengths) {
    // The call returns only the errors. The results are read from the runtime's length table and
    // the preset table below.
    const auto errors = zr::load_sound_presets_from(kFixtures);
    EXPECT_TRUE(errors.empty()) << errors.front();
    const auto& lengths = zr::Runtime::sound_lengths();
    const auto& presets = zr::sound_presets();
    // Both files, the copy resolved across them.
    for (const char* n :
         {"snd_t_tono", "snd_t_capas", "snd_t_lluvia", "snd_t_golpe2", "snd_t_sirena"}) {
        ASSERT_TRUE(presets.count(n)) << n;
        ASSERT_TRUE(lengths.count(n)) << n;
    }
    // The tight tolerance expects lengths worked out from the preset's numbers. Rounding to whole
    // samples could be off by around 1e-5 s.
    EXPECT_NEAR(lengths.at("snd_t_tono"), 0.30, 1e-9);
    EXPECT_NEAR(lengths.at("snd_t_capas"), 0.60, 1e-9);  // the delayed layer ends last
    EXPECT_NEAR(lengths.at("snd_t_golpe2"), lengths.at("snd_t_golpe1"), 1e-9);
    EXPECT_NEAR(lengths.at("snd_t_lluvia"), 1.0, 1e-9);  // a loop's period
    // The position is given relative to the folder passed to the loader, not as a full path.
    EXPECT_EQ(presets.at("snd_t_capas").where, "kit/sounds.txt:3");

    // A missing folder counts as having no presets, not as an error.
    EXPECT_TRUE(zr::load_sound_presets_from("/nonexistent/folder").empty());
}

TEST(SoundPresetFiles, EveryAssetFileParsesCleanly) {
    std::string all;
    // Collects all the messages first, so that one failure shows every mistake.
    for (const std::string& e : zr::load_sound_presets_from(ZORBLING_SOURCE_DIR "/assets"))
        all += e + "\n";
    EXPECT_EQ(all, "");
}

// The game's own sounds, straight from the files.
std::map<std::string, Preset> asset_presets() {
    // Every file is parsed before anything is resolved, so a like= may point into another file
    // whatever order the directory walk takes.
    std::vector<Preset> parsed;
    // Needed by the calls but not reported from here. The test above checks the asset files for
    // errors through the loader.
    std::vector<std::string> errors;
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(ZORBLING_SOURCE_DIR "/assets"))
        if (e.path().filename() == "sounds.txt") {
            std::ifstream in(e.path());
            std::stringstream ss;
            ss << in.rdbuf();
            zr::synth::parse_presets(ss.str(), e.path().string(), parsed, errors);
        }
    return zr::synth::resolve_presets(parsed, errors);
}

// Every sound keeps to the levels of its family, and the win stands clearly
// above all the rest: louder to the ear and higher in peak than any of them.
TEST(SoundPresetFiles, EverySoundMeetsItsFamilyTargetAndTheWinStandsAbove) {
    constexpr int kRate = 44100;
    constexpr double kLouder = 5, kHigher = 2;  // dB
    const auto* win = zr::synth::family_target("win");
    ASSERT_NE(win, nullptr);
    for (const auto& t : zr::synth::family_targets()) {
        // Compares addresses, which relies on family_target returning a pointer into the
        // family_targets list. With a copy, the win would be held against itself and fail.
        if (&t == win) continue;
        // The table is checked before any sound: if another family may reach -15, the win's lower
        // bound must be -10 or more.
        EXPECT_LE(t.loud_max + kLouder, win->loud_min) << t.name;
        EXPECT_LE(t.peak_max + kHigher, win->peak_min) << t.name;
    }
    // Each start value gives way to the first sound measured. The result is the quietest win
    // against the loudest of the others, the worst case for the gap.
    double win_loud = INFINITY, win_peak = INFINITY, other_loud = -INFINITY, other_peak = -INFINITY;
    std::string loudest, highest;
    const auto presets = asset_presets();
    // Guards against a scan that finds little or nothing, where the loop would prove nothing.
    ASSERT_GT(presets.size(), 50u);
    for (const auto& [name, p] : presets) {
        const auto* target = zr::synth::family_target(p.family);
        if (!target) {
            // Records the failure and goes on, so one run lists every sound without a family. The
            // continue is needed because target is null here.
            ADD_FAILURE() << name << " (" << p.where << ") names no family";
            continue;
        }
        const auto lv = zr::synth::measure(zr::synth::render(p, kRate), kRate);
        EXPECT_EQ(zr::synth::target_miss(*target, lv), "") << name << ", " << p.family;
        if (target == win) {
            win_loud = std::min(win_loud, lv.loudness);
            win_peak = std::min(win_peak, lv.peak_db);
        } else {
            // The comma keeps level and name together under one if. Loudness and peak have
            // separate names, as the loudest sound need not have the highest peak.
            if (lv.loudness > other_loud) other_loud = lv.loudness, loudest = name;
            if (lv.peak_db > other_peak) other_peak = lv.peak_db, highest = name;
        }
    }
    EXPECT_GE(win_loud - other_loud, kLouder) << "the win against " << loudest;
    EXPECT_GE(win_peak - other_peak, kHigher) << "the win against " << highest;
}

TEST(SoundPresetFiles, TheGuideExamplesParseAndCoverEveryFamily) {
    std::ifstream in(ZORBLING_SOURCE_DIR "/assets/SOUNDS.md");
    ASSERT_TRUE(in);
    std::string line, block;
    bool inside = false;
    while (std::getline(in, line)) {
        // Any fence line sets the state again: only an exact presets fence opens a block, while a
        // closing fence or one for another language turns collecting off.
        if (line.rfind("```", 0) == 0) {
            inside = line == "```presets";
            continue;
        }
        // All the blocks become one text, so an example can copy a sound from an earlier block,
        // and a name may be defined only once in the whole guide. Line numbers in errors count
        // within this joined text, not within the guide.
        if (inside) block += line + "\n";
    }
    std::vector<std::string> errors;
    std::vector<Preset> parsed;
    zr::synth::parse_presets(block, "SOUNDS.md", parsed, errors);
    const auto ps = zr::synth::resolve_presets(parsed, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const char* n :
         {"snd_salto1", "snd_salto2", "snd_lanzar1", "snd_golpe1", "snd_golpe2", "snd_bote",
          "snd_recoger", "snd_explosion", "snd_clic", "snd_victoria", "snd_lluvia", "snd_motor"})
        EXPECT_TRUE(ps.count(n)) << n;
    // The examples keep to their families' targets, as the game's sounds must.
    for (const auto& [name, p] : ps) {
        const auto* target = zr::synth::family_target(p.family);
        // Fatal, unlike in the asset test, because the next check dereferences target.
        ASSERT_NE(target, nullptr) << name;
        EXPECT_EQ(
            zr::synth::target_miss(*target, zr::synth::measure(zr::synth::render(p, 44100), 44100)),
            "")
            << name;
    }
}

}  // namespace

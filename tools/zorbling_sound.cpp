// zorbling-sound: renders sound presets to WAV files.
//
//   zorbling-sound                         every sound of the game's assets
//   zorbling-sound assets/kit/sounds.txt   every sound of one file (or folder)
//   zorbling-sound snd_gol snd_bote        only these (from the assets or the files given)
//
// One line per sound: name, length, peak level, loudness, the share of the
// energy above 10 kHz, and whether these meet the target of the sound's
// family; the WAVs go to --out. Exits 1 when a file has mistakes or a sound
// misses its target.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "runtime/synth.h"

namespace fs = std::filesystem;
using zr::synth::Preset;

// Appends to both lists without clearing them, so main can call it once per file and end with one
// pool of presets and one of mistakes. The path goes to the parser with forward slashes on every
// platform.
static void read_presets(const fs::path& file, std::vector<Preset>& out,
                         std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    zr::synth::parse_presets(ss.str(), file.generic_string(), out, errors);
}

int main(int argc, char** argv) {
    CLI::App app{"Renders Zorbling sound presets to 16-bit WAV files", "zorbling-sound"};
    std::vector<std::string> args;
    std::string out_dir = ".";
    int rate = 44100, channels = 1;
    bool timing = false;
    app.add_option("sources", args, "sounds.txt files, folders holding them, or sound names");
    app.add_option("-o,--out", out_dir, "folder for the WAV files");
    app.add_option("-r,--rate", rate, "sample rate")->check(CLI::Range(8000, 192000));
    app.add_option("-c,--channels", channels, "1 (mono) or 2 (stereo)")->check(CLI::Range(1, 2));
    app.add_flag("--time", timing,
                 "only measure: render every sound as the game would, write nothing");
    // CLI::Success is itself a kind of ParseError, so it has to be caught first; with the order
    // swapped, --help would be reported as a mistake and return 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "zorbling-sound: " << e.what() << " (see --help)\n";
        return 2;
    }

    std::vector<fs::path> files;
    std::vector<std::string> names;
    for (const std::string& a : args) {
        // The error_code overloads keep an argument that is no path from throwing: both checks
        // then give false and it is taken as a sound name. A name that matches an existing file or
        // folder is read as that path instead.
        std::error_code ec;
        if (fs::is_directory(a, ec)) {
            for (auto& e : fs::recursive_directory_iterator(a, ec))
                if (e.path().filename() == "sounds.txt") files.push_back(e.path());
        } else if (fs::is_regular_file(a, ec)) {
            files.push_back(a);
        } else {
            names.push_back(a);
        }
    }
    if (files.empty()) {
        // The presets as they are in the source tree, not the build's copies,
        // so an edit is heard without building first.
        std::error_code ec;
        for (auto& e : fs::recursive_directory_iterator(ZORBLING_SOURCE_ASSETS, ec))
            if (e.path().filename() == "sounds.txt") files.push_back(e.path());
    }
    // Directory iteration has no fixed order; sorting makes the order of parsing, and of the
    // mistakes printed, the same on each run.
    std::sort(files.begin(), files.end());

    std::vector<Preset> parsed;
    std::vector<std::string> errors;
    for (const fs::path& f : files) read_presets(f, parsed, errors);
    // Resolving waits until every file is parsed, so it sees all the presets together. Mistakes
    // are printed but do not stop the run; they only turn the exit code into 1 at the end.
    const auto presets = zr::synth::resolve_presets(std::move(parsed), errors);
    for (const std::string& e : errors) std::cerr << e << "\n";

    // Checked before anything is rendered or any folder created, so a mistyped name leaves no
    // partial output.
    for (const std::string& n : names)
        if (!presets.count(n)) {
            std::cerr << "zorbling-sound: no sound named " << n << "\n";
            return 2;
        }

    if (timing) {
        // What the device does for each sound on its first play.
        double audio = 0;
        size_t count = 0;
        const auto t0 = std::chrono::steady_clock::now();
        for (const auto& [name, p] : presets) {
            if (!names.empty() && std::find(names.begin(), names.end(), name) == names.end())
                continue;
            // Always two channels here, whatever --channels says, which is why the next line
            // halves the size: 88200 samples / 2 / 44100 = 1 second.
            const auto pcm = zr::synth::to_pcm16(zr::synth::render(p, rate), 2);
            audio += static_cast<double>(pcm.size()) / 2 / rate;
            ++count;
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        std::printf("%zu sounds, %.1f s of audio, rendered in %.1f ms (%.3f ms per sound)\n", count,
                    audio, ms, count ? ms / count : 0.0);
        return errors.empty() ? 0 : 1;
    }

    std::error_code ec;
    // A failure here is not reported at once; it shows when the first WAV cannot be opened below.
    fs::create_directories(out_dir, ec);
    std::printf("%-24s %7s %10s %10s %8s  %-6s %s\n", "sound", "length", "peak", "loudness", "air",
                "family", "target");
    int missed = 0;
    // The win against the loudest of the rest, by loudness and by peak.
    const Preset* win = nullptr;
    // These point into presets, which outlives them and is not changed while they are in use.
    const Preset *loudest = nullptr, *highest = nullptr;
    zr::synth::Levels win_lv, loudest_lv, highest_lv;
    for (const auto& [name, p] : presets) {
        if (!names.empty() && std::find(names.begin(), names.end(), name) == names.end()) continue;
        const std::vector<float> mono = zr::synth::render(p, rate);
        const auto wav = zr::synth::wav_file(zr::synth::to_pcm16(mono, channels), rate, channels);
        const fs::path path = fs::path(out_dir) / (name + ".wav");
        std::ofstream o(path, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(wav.data()),
                static_cast<std::streamsize>(wav.size()));
        // Covers a failed open as well as a failed write, and ends the run at the first such file.
        if (!o) {
            std::cerr << "zorbling-sound: cannot write " << path << "\n";
            return 1;
        }
        // Measured on the mono float render, before the 16-bit conversion, so --channels has no
        // effect on the verdict.
        const zr::synth::Levels lv = zr::synth::measure(mono, rate);
        const zr::synth::FamilyTarget* target = zr::synth::family_target(p.family);
        // An empty verdict means the target is met. A sound without a target gets a text too, so
        // it counts as a miss and makes the exit code 1.
        std::string verdict = target ? zr::synth::target_miss(*target, lv) : "no family= given";
        if (!verdict.empty()) ++missed;
        if (verdict.empty()) verdict = "ok";
        std::printf("%-24s %6.3fs %5.1f dBFS %5.1f LUFS %5.1f dB  %-6s %s%s\n", name.c_str(),
                    static_cast<double>(mono.size()) / rate, lv.peak_db, lv.loudness, lv.air_db,
                    p.family.empty() ? "-" : p.family.c_str(), verdict.c_str(),
                    p.loop ? " (loop)" : "");
        // Keeps the quietest win and the loudest other sound, so the margin is the smallest one:
        // wins at -12 and -10 LUFS against others at -18 and -15 give 3 dB. The peak compared
        // later is that same quietest win's, while the highest peak among the others may belong to
        // a different sound than the loudest.
        if (p.family == "win") {
            if (!win || lv.loudness < win_lv.loudness) win = &p, win_lv = lv;
        } else {
            if (!loudest || lv.loudness > loudest_lv.loudness) loudest = &p, loudest_lv = lv;
            if (!highest || lv.peak_db > highest_lv.peak_db) highest = &p, highest_lv = lv;
        }
    }
    // Skipped when the chosen names leave out either side. Testing loudest is enough for highest
    // as well, since the first sound outside the win family sets both.
    if (win && loudest)
        std::printf(
            "\n%s stands %.1f dB louder than the loudest other sound (%s) and peaks %.1f dB "
            "above the highest (%s)\n",
            win->name.c_str(), win_lv.loudness - loudest_lv.loudness, loudest->name.c_str(),
            win_lv.peak_db - highest_lv.peak_db, highest->name.c_str());
    std::printf("WAV files in %s; %d of the sounds miss their family's target%s\n", out_dir.c_str(),
                missed, rate == 44100 ? "" : " (targets are set at 44100 Hz)");
    // Mistakes count from every file read, even when names picked only a few sounds; misses count
    // only for the sounds rendered.
    return errors.empty() && missed == 0 ? 0 : 1;
}

// Sound presets: every assets/**/sounds.txt, parsed once at start-up. Only
// the lengths are needed to run (headless or not); the device renders the
// samples when it first plays a sound.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "runtime/assets.h"
#include "runtime/runtime.h"
#include "runtime/synth.h"

namespace zr {

namespace {
std::map<std::string, synth::Preset>& preset_table() {
    static std::map<std::string, synth::Preset> t;
    return t;
}
}  // namespace

const std::map<std::string, synth::Preset>& sound_presets() {
    return preset_table();
}

std::vector<std::string> load_sound_presets_from(const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<std::string> errors;
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) {
        for (auto it = fs::recursive_directory_iterator(
                 dir, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().filename() == "sounds.txt" && it->is_regular_file(ec))
                files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());

    std::vector<synth::Preset> parsed;
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string shown = fs::relative(f, dir, ec).generic_string();
        synth::parse_presets(ss.str(), ec ? f.generic_string() : shown, parsed, errors);
    }
    std::map<std::string, synth::Preset> presets =
        synth::resolve_presets(std::move(parsed), errors);
    for (const auto& [name, p] : presets) Runtime::define_sound(name, synth::length_seconds(p));
    for (auto& [name, p] : presets) preset_table()[name] = std::move(p);
    return errors;
}

void load_sound_presets() {
    // Mistakes in a presets file are the authors' to fix: say where they are.
    for (const std::string& e : load_sound_presets_from(game_data_dir()))
        std::cerr << "zorbling: sounds: " << e << "\n";
}

}  // namespace zr

/*
 * Feeds one byte string to the game's two file readers and reports the first broken rule as text,
 * or "" when all hold. The bytes go to disk as both files, are loaded into globals and checked,
 * then saved and loaded again for comparison. `dir` has to be the data folder of the current
 * runtime, since the load and save calls take no path.
 */
#include "tests/fuzz/settings_check.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "runtime/api.h"
#include "shell/privacy.h"
#include "shell/settings.h"

namespace fuzzcheck {

namespace {

bool write_all(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    // fclose comes first so the file is closed even after a short write, and a failed flush counts
    // too.
    return std::fclose(f) == 0 && ok;
}

std::string show(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// What a global fed by the settings file may hold.
std::string invalid(const shell::Setting& s, double v) {
    const std::string name = s.global;
    // Infinity equals its own floor, so the whole-number test below would let it through.
    if (!std::isfinite(v)) return name + " is " + show(v);
    if (v != std::floor(v)) return name + " is not whole: " + show(v);
    if (v < s.min || v > s.max) return name + " is out of its range: " + show(v);
    if (name == "jue" && (v < 1 || v > 44)) return "jue is " + show(v);
    if (name == "sonido" && v != 0 && v != 1) return "sonido is " + show(v);
    return {};
}

}  // namespace

std::string settings_and_policy(const std::string& dir, const uint8_t* data, size_t size) {
    if (!write_all(dir + "/" + shell::kSettingsFile, data, size) ||
        !write_all(dir + "/" + shell::kPrivacyFile, data, size))
        return "cannot write the input files";

    shell::load_settings();
    std::vector<double> first;
    for (const shell::Setting& s : shell::kSettings) {
        const zr::Value& v = zr::global(s.global);
        if (v.is_string()) return std::string(s.global) + " became a text";
        if (std::string why = invalid(s, v.num()); !why.empty()) return why;
        // One entry per setting in table order, so first[i] pairs with kSettings[i] below.
        first.push_back(v.num());
    }
    const int policy = shell::read_policy();
    if (policy != 0 && policy != 1) return "aceptada read as " + std::to_string(policy);

    // What was read is saved as the menu saves it, and reads back the same.
    shell::save_all_settings();
    // Overwrites the globals so a key the second load leaves alone shows up as -12345 instead of
    // passing on its old value.
    for (const shell::Setting& s : shell::kSettings) zr::global(s.global) = -12345;
    shell::load_settings();
    for (size_t i = 0; i < shell::kSettings.size(); ++i) {
        const double again = zr::global(shell::kSettings[i].global).num();
        if (again != first[i])
            return std::string(shell::kSettings[i].key) + " was read as " + show(first[i]) +
                   ", saved, and read back as " + show(again);
    }
    shell::write_policy(policy);
    if (shell::read_policy() != policy) return "aceptada did not read back";
    return {};
}

}  // namespace fuzzcheck

/*
 * Keeps the lasting globals and the settings file in step through one table, kSettings, which
 * pairs each file key with its global and its limits. Values are checked only when read; saving
 * writes the globals as they are. Loading must therefore come before the first full save, or the
 * stored values are overwritten by whatever the globals hold.
 */
#include "shell/settings.h"

#include <cmath>

#include "games/table.h"
#include "runtime/api.h"

namespace shell {

namespace {
// More than any player wins or sees in a lifetime: a file with more was not
// written by the game.
constexpr double kMaxCount = 999999;
// The rate prompt sets its counter to -50 to ask again later.
constexpr double kRateMin = -50, kRateMax = 1000;
}  // namespace

// clang-format off
const std::array<Setting, 17> kSettings = {{
    {"azul",             "azul",             0, 0, kMaxCount, 0},
    {"rojo",             "rojo",             0, 0, kMaxCount, 0},
    {"sonido",           "sonido",           1, 0, 1,         1},
    {"cartelduelo",      "cartelduelo",      0, 0, kMaxCount, 0},
    {"cartelchocones",   "cartelchocones",   0, 0, kMaxCount, 0},
    {"cartelbotes",      "cartelbotes",      0, 0, kMaxCount, 0},
    {"cartelcaritas",    "cartelcaritas",    0, 0, kMaxCount, 0},
    {"juego",            "jue",              1, 1, games::kGames,    1},
    {"cartelrockets",    "cartelrockets",    0, 0, kMaxCount, 0},
    {"cartelbox",        "cartelbox",        0, 0, kMaxCount, 0},
    {"cartelhombrevela", "cartelhombrevela", 0, 0, kMaxCount, 0},
    {"cartelduelo26",    "cartelduelo26",    0, 0, kMaxCount, 0},
    {"carteljirafa41",   "carteljirafa41",   0, 0, kMaxCount, 0},
    {"cartelninjas",     "cartelninjas",     0, 0, kMaxCount, 0},
    {"cartelgangsters",  "cartelgangsters",  0, 0, kMaxCount, 0},
    {"cartelglobos",     "cartelglobos",     0, 0, kMaxCount, 0},
    {"cartelrate",       "cartelrate",       0, kRateMin, kRateMax, 0, true},
}};
// clang-format on

double checked_value(const Setting& s, double raw) {
    // Infinity equals its own floor, so it needs the finite test; otherwise a held key would turn
    // it into its maximum.
    if (!std::isfinite(raw) || raw != std::floor(raw)) return s.bad;
    // Must come before the range test: 1500 for cartelrate becomes 1000 here, while -51 falls
    // through and gives 0.
    if (s.hold_at_max && raw > s.max) return s.max;
    if (raw < s.min || raw > s.max) return s.bad;
    return raw;
}

void load_settings() {
    zr::IniFile ini(kSettingsFile);
    for (const Setting& s : kSettings)
        zr::global(s.global) = checked_value(s, ini.read(kSettingsSection, s.key, s.def));
    ini.close();
}

// Goes through the same table row as load_settings, so both agree on defaults and limits, but
// leaves the global untouched.
bool stored_sound_on() {
    zr::IniFile ini(kSettingsFile);
    for (const Setting& s : kSettings)
        if (std::string(s.global) == "sonido") {
            const double v = checked_value(s, ini.read(kSettingsSection, s.key, s.def));
            ini.close();
            return v == 1;
        }
    ini.close();
    return true;
}

void save_all_settings() {
    zr::IniFile ini(kSettingsFile);
    for (const Setting& s : kSettings)
        ini.write(kSettingsSection, s.key, zr::global(s.global).num());
    ini.close();
}

void save_match_totals() {
    zr::IniFile ini(kSettingsFile);
    ini.write(kSettingsSection, "azul", zr::global("azul").num());
    ini.write(kSettingsSection, "rojo", zr::global("rojo").num());
    ini.close();
}

std::string score_name(int side, int game) {
    // Side 2 in game 13 gives "puntajej2j13".
    return "puntajej" + std::to_string(side) + "j" + std::to_string(game);
}

void clear_score_table() {
    for (int n = 1; n <= games::kGames; ++n) {
        zr::global(score_name(1, n)) = 0;
        zr::global(score_name(2, n)) = 0;
    }
}

}  // namespace shell

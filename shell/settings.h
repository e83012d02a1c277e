// The game state kept between runs: the settings file "configzorb.ini",
// section "zorbling", seventeen whole-number keys. The file is read once, when
// the controller is created; from then on the globals are the truth and the
// two save operations bring the file up to date.
#pragma once

#include <array>
#include <string>

namespace shell {

inline constexpr const char* kSettingsFile = "configzorb.ini";
inline constexpr const char* kSettingsSection = "zorbling";

// One key of the settings file: the global it feeds, its default, and the
// whole numbers it may hold (anything else in the file reads as `bad`).
struct Setting {
    const char* key;
    const char* global;
    double def;
    double min, max;
    double bad;
    bool hold_at_max = false;  // a value above `max` reads as `max`
};

// The seventeen keys, in the order "save all settings" writes them.
extern const std::array<Setting, 17> kSettings;

// What a value read from the file becomes: a whole number in the key's range,
// else the key's replacement (a value above the rate prompt's range is held at
// its top, so a prompt answered long ago does not come back).
double checked_value(const Setting& s, double raw);

// Read the seventeen keys into their globals (missing or bad values give the
// defaults). Never fails.
void load_settings();

// The sound switch as the file holds it (on when the file or the key is
// missing or bad): the privacy screen plays before the controller reads the
// file.
bool stored_sound_on();

// Write the seventeen keys from the current globals. Invoked on every entry
// into the main menu, when the app is sent to the background and when the
// window is closed.
void save_all_settings();

// Write the two match totals only (the menu's reset button).
void save_match_totals();

// All 88 counters of the score table back to 0.
void clear_score_table();

// The score table's counter of one side (1 or 2) in game N.
std::string score_name(int side, int game);

}  // namespace shell

// The player's preferences kept apart from the settings file: for now the
// menu's one-player switch (the computer plays blue, and at which level), in
// "preferencias.ini", section "preferencias". Read once when the controller
// is created, saved at every change; a missing or damaged file reads as "off".
#pragma once

namespace shell {

inline constexpr const char* kPreferencesFile = "preferencias.ini";
inline constexpr const char* kPreferencesSection = "preferencias";
inline constexpr const char* kSoloKey = "computadora";  // 0 off, 1 easy, 2 fair, 3 hard

// A value read for the switch: a whole number 0..3, anything else 0.
int checked_solo(double raw);

// Reads the switch into the kit (kit::set_solo_level). Never fails.
void load_preferences();

// Writes the switch as it is now (atomically). False when the save failed;
// the old file is then left as it was.
bool save_preferences();

}  // namespace shell

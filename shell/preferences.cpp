/*
 * Carries the kit's one-player level between runs in a small file of its own; the level is
 * range-checked on the way in and written as it stands on the way out.
 */
#include "shell/preferences.h"

#include <cmath>

#include "kit/bot.h"
#include "runtime/api.h"

namespace shell {

int checked_solo(double raw) {
    if (!std::isfinite(raw) || raw != std::floor(raw) || raw < 0 || raw > kit::kBotLevels) return 0;
    return static_cast<int>(raw);
}

void load_preferences() {
    zr::IniFile ini(kPreferencesFile);
    kit::set_solo_level(checked_solo(ini.read(kPreferencesSection, kSoloKey, 0)));
    ini.close();
}

bool save_preferences() {
    zr::IniFile ini(kPreferencesFile);
    ini.write(kPreferencesSection, kSoloKey, kit::solo_level());
    return ini.close();
}

}  // namespace shell

// Small helpers every game uses: the sound switch (the match helpers are in
// kit/match.h).
#pragma once

#include <string>

#include "runtime/api.h"

namespace kit {

// Every sound of the game plays only while the sound switch is on.
inline bool sound_on() {
    return zr::global("sonido").num() == 1;
}
inline void sfx(const std::string& name) {
    if (sound_on()) zr::play_sound(name);
}

// The result overlay exists: the match is over (kit/match.h).
bool match_over();

}  // namespace kit

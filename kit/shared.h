// Small helpers every game uses: the sound switch and the win overlay test.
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

// True while the result overlay `obj_win` exists: the match is over.
inline bool win_shown() {
    static zr::TypeInfo* win = nullptr;
    if (!win) win = zr::TypeRegistry::get().find("obj_win");
    return win && zr::rt().first_of(*win) != nullptr;
}

}  // namespace kit

// The language rule: "es" selects the Spanish text or picture, any other
// device language the English one.
#pragma once

#include "runtime/api.h"

namespace screens {

inline bool spanish() {
    return zr::global("idioma") == "es";
}

}  // namespace screens

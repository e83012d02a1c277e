// Bursts of the kit's particle entities with debris sprites, shared by the
// shooting arenas.
#pragma once

#include <initializer_list>
#include <vector>

#include "kit/particle_types.h"
#include "runtime/api.h"

namespace game06 {

// One sprite of the list, each entry with the same chance (an entry listed
// twice has double chance).
inline const char* uno_de(std::initializer_list<const char*> sprites) {
    const std::vector<const char*> v(sprites);
    return v[static_cast<size_t>(zr::irandom_range(0, static_cast<int>(v.size()) - 1))];
}

// One particle of kit type P at (x, y) with one of `sprites`.
template <class P>
void particula(double x, double y, std::initializer_list<const char*> sprites) {
    if (P* p = zr::spawn<P>(x, y)) p->set_sprite(uno_de(sprites));
}

// n particles of kit type P at random points inside e's box.
template <class P>
void esparcir(int n, const zr::Entity& e, std::initializer_list<const char*> sprites) {
    for (int i = 0; i < n; ++i) {
        const zr::Vec2 p = zr::random_point_in_box(e);
        particula<P>(p.x, p.y, sprites);
    }
}

}  // namespace game06

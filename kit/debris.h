// Debris bursts: the kit's particle entities carrying debris sprites, thrown
// where something is hit, breaks or explodes.
//
//   kit::debris_burst<obj_particulas>(30, *this, {kit::debris::G, kit::debris::H});
//   kit::debris_at<obj_particulas>(x, y, {kit::debris::A, kit::debris::B});
//   set_sprite(kit::one_of({kit::debris::A, kit::debris::B, kit::debris::D}));
#pragma once

#include <initializer_list>
#include <vector>

#include "kit/particle_types.h"
#include "runtime/api.h"

namespace kit {

// The debris sprites. A to H: smoke puff, spark, ember, dust puff, two cactus
// chunks and two barrel pieces; then each flier's and ship's coloured chunk.
namespace debris {
inline constexpr const char* A = "spr_escombroj6_a";
inline constexpr const char* B = "spr_escombroj6_b";
inline constexpr const char* C = "spr_escombroj6_c";
inline constexpr const char* D = "spr_escombroj6_d";
inline constexpr const char* E = "spr_escombroj6_e";
inline constexpr const char* F = "spr_escombroj6_f";
inline constexpr const char* G = "spr_escombroj6_g";
inline constexpr const char* H = "spr_escombroj6_h";
inline constexpr const char* kRed = "spr_escombroj7_rojo";
inline constexpr const char* kBlue = "spr_escombroj7_azul";
}  // namespace debris

// One sprite of the list, each entry with the same chance (an entry listed
// twice has double chance): one draw of irandom_range(0, n - 1).
inline const char* one_of(std::initializer_list<const char*> sprites) {
    const std::vector<const char*> v(sprites);
    return v[static_cast<size_t>(zr::irandom_range(0, static_cast<int>(v.size()) - 1))];
}

// One particle of kit type P at (x, y) with one of `sprites`.
template <class P>
void debris_at(double x, double y, std::initializer_list<const char*> sprites) {
    if (P* p = zr::spawn<P>(x, y)) p->set_sprite(one_of(sprites));
}

// n particles of kit type P at random points inside e's box.
template <class P>
void debris_burst(int n, const zr::Entity& e, std::initializer_list<const char*> sprites) {
    for (int i = 0; i < n; ++i) {
        const zr::Vec2 p = zr::random_point_in_box(e);
        debris_at<P>(p.x, p.y, sprites);
    }
}

}  // namespace kit

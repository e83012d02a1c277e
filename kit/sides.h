// Red and blue, side 1 and side 2: a value per side, and the types of a
// red / blue family in one table (several stages a side, or just one).
//
//   inline constexpr kit::BySide<const char*> kThrowSound{"snd_rojo", "snd_azul"};
//   kit::sfx(kThrowSound[side]);
//
//   // the six stages of each side's creature, row 0 red, row 1 blue
//   inline const kit::SideTypes<6> kStages{{
//       {&obj_jugador1j4::type_info, ..., &obj_jugador1j4_5::type_info},
//       {&obj_jugador2j4::type_info, ..., &obj_jugador2j4_5::type_info},
//   }};
//   kStages.side_of(e);      // 1, 2, or 0 when e is of none of them
//   kStages.stage_of(e);     // 0..5, -1 for none
//   zr::spawn(kStages.type(side, stage + 1), x, y);
//
//   // a pair's two definitions from one setup
//   void setup_player(zr::TypeInfo& t, int side) { t.sprite = kSprite[side]; ... }
//   ZR_DEFINE(obj_jugador1j5) { setup_player(t, 1); }
//   ZR_DEFINE(obj_jugador2j5) { setup_player(t, 2); }
#pragma once

#include <array>

#include "runtime/api.h"

namespace kit {

// A value for each side: [1] is red's, [2] is blue's.
template <class T>
struct BySide {
    T red{}, blue{};
    constexpr const T& operator[](int side) const { return side == 2 ? blue : red; }
    constexpr T& operator[](int side) { return side == 2 ? blue : red; }
};

// The other side.
constexpr int rival(int side) {
    return side == 1 ? 2 : 1;
}

using TypeFn = zr::TypeInfo& (*)();

// Types of a red / blue family: N a side, in order (stages, variants).
template <int N>
struct SideTypes {
    std::array<std::array<TypeFn, N>, 2> rows;

    zr::TypeInfo& type(int side, int i = 0) const { return rows[side == 2 ? 1 : 0][i](); }
    // The side whose types include e's type exactly: 1, 2, or 0.
    int side_of(const zr::Entity& e) const {
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < N; ++i)
                if (&e.type() == &rows[s][i]()) return s + 1;
        return 0;
    }
    // e's place in its side's row, or -1.
    int stage_of(const zr::Entity& e) const {
        for (const auto& row : rows)
            for (int i = 0; i < N; ++i)
                if (&e.type() == &row[i]()) return i;
        return -1;
    }
};

}  // namespace kit

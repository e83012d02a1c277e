// A side's hold button that hands press, hold and release to its side's
// player: each game's buttons are one line a side.
//
//   // games/gameNN/gameNN.h: the player answers the hooks it needs
//   struct obj_jugador1j1 : zr::Entity {
//       ...
//       void button_held();      // every frame while the button is held
//       void button_pressed();   // the frame it goes down
//       void button_released();  // let go (also the forced release when the
//                                // result overlay appears)
//   };
//   struct obj_boton1j1 : kit::PlayerButton<1, obj_jugador1j1> {
//       ZR_ENTITY(obj_boton1j1, kit::HoldButton1)
//   };
//   struct obj_boton2j1 : kit::PlayerButton<2, obj_jugador2j1> {
//       ZR_ENTITY(obj_boton2j1, kit::HoldButton2)
//   };
//
//   // games/gameNN/buttons.cpp
//   ZR_DEFINE(obj_boton1j1) {}
//   ZR_DEFINE(obj_boton2j1) {}
//
// The player is the first entity of type Player; a Player type shared by
// both sides (or by several stages) gives `static Player* of_side(int side)`
// instead, and that is used. A hook the player lacks is simply not called.
// A button that does more overrides the hold-button hooks as usual and calls
// player() itself (PlayerButton's on_hold / on_press / on_release stay
// available as PlayerButton::on_hold() and so on).
#pragma once

#include <type_traits>

#include "kit/hold_button.h"

namespace kit {

template <int Side>
using SideButton = std::conditional_t<Side == 1, HoldButton1, HoldButton2>;

template <int Side, class Player>
struct PlayerButton : SideButton<Side> {
    static_assert(Side == 1 || Side == 2, "side 1 is red, side 2 is blue");
    using Base = SideButton<Side>;
    static constexpr int kSide = Side;

    // The side's player, or nullptr while it does not exist.
    Player* player() const {
        if constexpr (requires { Player::of_side(Side); })
            return Player::of_side(Side);
        else
            return zr::first<Player>();
    }

    void on_hold() override {
        if constexpr (requires(Player & p) { p.button_held(); })
            if (Player* p = player()) p->button_held();
    }
    void on_press() override {
        if constexpr (requires(Player & p) { p.button_pressed(); })
            if (Player* p = player()) p->button_pressed();
    }
    void on_release() override {
        if constexpr (requires(Player & p) { p.button_released(); })
            if (Player* p = player()) p->button_released();
    }
};

}  // namespace kit

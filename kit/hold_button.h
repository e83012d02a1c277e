// The two players' hold buttons: one big button per player that turns a touch
// anywhere in a 500 x 392 area around it into key F1 (player 1) or F2
// (player 2). The common part lives here once; a game's buttons are the
// shared type plus that game's hooks.
//
// Using it in a game:
//
//   // games/gameNN/buttons.h
//   #include "kit/hold_button.h"
//
//   struct obj_boton1j1 : kit::HoldButton1 {          // player 1, red, F1
//       ZR_ENTITY(obj_boton1j1, kit::HoldButton1)
//       void on_hold() override;      // every frame while F1 is held
//       void on_press() override;     // the frame F1 goes down
//       void on_release() override;   // F1 let go (also the forced release
//                                     // when the win overlay appears)
//   };
//   struct obj_boton2j1 : kit::HoldButton2 {          // player 2, blue, F2
//       ZR_ENTITY(obj_boton2j1, kit::HoldButton2)
//       void on_hold() override;
//   };
//
//   // games/gameNN/buttons.cpp
//   ZR_DEFINE(obj_boton1j1) {}        // inherits spr_boton1, depth, ...
//   ZR_DEFINE(obj_boton2j1) {}
//
//   // in the room layout: one button of each player, at the one place every
//   // game uses (bottom corners, wholly on screen when pressed)
//   kit::place_hold_buttons(r, "obj_boton1j1", "obj_boton2j1");
//
// Every hook is optional. Further hooks: on_button_create() (after the common
// creation: instruction cards are spawned here), on_button_step() (after the
// common every-frame work) and on_button_room_end(). The common handlers
// themselves are final, so no game can lose the region, the shadow or the
// travel by accident.
//
// Variants, set in the game button's constructor:
//   keep_region = true;    // the region stays while the win overlay exists
//                          // (obj_boton1j12, obj_boton2j39)
//   gui_until_win = true;  // drawn in the GUI layer until the overlay exists,
//                          // in the room layer from then on (37, 39, 40, 42, 44)
//
// Variables, visible by name in the dump and the input script: vk1 (player 1)
// or vk2 (player 2), the key region; xini, yini, the rest position; xx, yy,
// the pressed position (rest + 12, 12); volver, 1 while going back to rest.
#pragma once

#include "runtime/api.h"

namespace kit {

inline constexpr double kButtonRegionW = 500, kButtonRegionH = 392;
inline constexpr double kButtonRegionLeft = 250, kButtonRegionTop = 196;  // from the rest position
inline constexpr double kButtonPressOffset = 12;  // pressed position and shadow, right and down
inline constexpr double kButtonTravel = 4;        // pixels per frame, both ways
inline constexpr double kButtonDepth = -40;

// Where every game's buttons rest. The sprite reaches 98 px below its centre
// and the shadow 12 px further, so pressed (rest + 12) both stay above the
// bottom edge of the 1280 x 720 screen; the key region is centred on these.
inline constexpr double kButtonRedX = 128, kButtonBlueX = 1280 - kButtonRedX;
inline constexpr double kButtonRestY = 600;

// Places the red and the blue button of a room at their rest positions.
void place_hold_buttons(zr::RoomDef& r, const char* red_type, const char* blue_type);

}  // namespace kit

// The button's shadow: no behaviour of its own; it stays where its button
// put it and is drawn just under it (in the GUI layer while its button is).
struct obj_sombraboton : zr::Entity {
    ZR_ENTITY(obj_sombraboton, zr::Entity)
    int capa_gui = 0;  // 1: drawn in the GUI layer until the overlay exists
    ZR_VARS(capa_gui)
    void on_draw() override;
    void on_draw_gui() override;
};

// The common part of every hold button.
struct obj_boton_base : zr::Entity {
    ZR_ENTITY(obj_boton_base, zr::Entity)
    double xini = 0, yini = 0;  // rest position
    double xx = 0, yy = 0;      // pressed position
    int volver = 0;             // 1 = returning to rest
    ZR_VARS(xini, yini, xx, yy, volver)

    // Variants of the common part (see the top of this file).
    bool keep_region = false;
    bool gui_until_win = false;

    // The game's hooks.
    virtual void on_button_create() {}
    virtual void on_hold() {}
    virtual void on_press() {}
    virtual void on_release() {}
    virtual void on_button_step() {}
    virtual void on_button_room_end() {}

    // The key this button acts as (F1 or F2; 0 for the bare common type).
    int key() const { return key_; }

    void on_create() final;
    void on_key_held(int k) final;
    void on_key_pressed(int k) final;
    void on_key_released(int k) final;
    void on_step() final;
    void on_room_end() final;
    void on_destroy() final;
    void on_draw() override;
    void on_draw_gui() override;

    bool drawn_in_gui() const;               // now, in the GUI layer rather than the room's
    int region() const { return *handle_; }  // the key region (vk1 or vk2)

protected:
    int key_ = 0;
    int* handle_ = &no_handle_;

private:
    int no_handle_ = 0;
};

// Player 1 (red): key F1, region handle vk1.
struct obj_boton_base1 : obj_boton_base {
    ZR_ENTITY(obj_boton_base1, obj_boton_base)
    int vk1 = 0;
    ZR_VARS(vk1)
    obj_boton_base1() {
        key_ = zr::KEY_F1;
        handle_ = &vk1;
    }
};

// Player 2 (blue): key F2, region handle vk2.
struct obj_boton_base2 : obj_boton_base {
    ZR_ENTITY(obj_boton_base2, obj_boton_base)
    int vk2 = 0;
    ZR_VARS(vk2)
    obj_boton_base2() {
        key_ = zr::KEY_F2;
        handle_ = &vk2;
    }
};

namespace kit {
using HoldButton = obj_boton_base;
using HoldButton1 = obj_boton_base1;
using HoldButton2 = obj_boton_base2;
}  // namespace kit

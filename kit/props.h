// Small decorations and structures that arenas place in their layouts. None
// of them scores; each has at most a few lines of behaviour.
#pragma once

#include "runtime/api.h"

// A barrel, standing still on its first picture.
struct obj_barril : zr::Entity {
    ZR_ENTITY(obj_barril, zr::Entity)
};

// A carved block whose runes glow in turn.
struct obj_blok_vikingo : zr::Entity {
    ZR_ENTITY(obj_blok_vikingo, zr::Entity)
};

// A heap of earth with dirt flying off it.
struct obj_dig : zr::Entity {
    ZR_ENTITY(obj_dig, zr::Entity)
};

// A flower that sways slowly.
struct obj_flor_football_new : zr::Entity {
    ZR_ENTITY(obj_flor_football_new, zr::Entity)
};

// A get-ready light going red, yellow, green.
struct obj_get_ready : zr::Entity {
    ZR_ENTITY(obj_get_ready, zr::Entity)
};

// A bubbling lava surface.
struct obj_lava : zr::Entity {
    ZR_ENTITY(obj_lava, zr::Entity)
};

// A cactus.
struct obj_nopal : zr::Entity {
    ZR_ENTITY(obj_nopal, zr::Entity)
};

// A toy tank rolling its tracks on the spot.
struct obj_tank : zr::Entity {
    ZR_ENTITY(obj_tank, zr::Entity)
    void on_create() override;
};

// A power crystal that turns one degree a frame.
struct obj_nave_poder : zr::Entity {
    ZR_ENTITY(obj_nave_poder, zr::Entity)
    void on_step() override { angle += 1; }
};

// A wall block (static body, unit box scaled by the layout). An arena that
// needs it to stop something gives that type a touch handler for it, which
// calls touched().
struct obj_solido : zr::Entity {
    ZR_ENTITY(obj_solido, zr::Entity)
    int pegado = 0;
    int sono = 0;
    ZR_VARS(pegado, sono)
    void touched() { sono = 0; }
};

// A bar for arenas with a moving camera: on the screen layer while the match
// runs, in the room once the result overlay is up.
struct obj_barra_ozzviews : zr::Entity {
    ZR_ENTITY(obj_barra_ozzviews, zr::Entity)
    void on_draw() override;
    void on_draw_gui() override;
};

// Rain clouds along the top edge, bobbing together; they freeze under the
// result overlay.
struct obj_control_nube : zr::Entity {
    ZR_ENTITY(obj_control_nube, zr::Entity)
    // The clouds' own draw counter (it hides the entity's sub-image, which
    // this type never shows).
    double frame = 0;
    ZR_VARS(frame)
    void on_draw() override;
};

// A ripple ring that widens and fades (25 frames).
struct ObjectRipple : zr::Entity {
    ZR_ENTITY(ObjectRipple, zr::Entity)
    void on_create() override;
    void on_step() override;
};

// A red "PUSH" button for testing on a device with a keyboard: Enter starts
// the whole game again from its first room, saving nothing.
struct obj_boton_red : zr::Entity {
    ZR_ENTITY(obj_boton_red, zr::Entity)
    void on_draw() override;
    void on_key_pressed(int key) override;
};

// A marker shown only while the pointer is over no solid entity.
struct obj_pruebaparapf : zr::Entity {
    ZR_ENTITY(obj_pruebaparapf, zr::Entity)
    void on_draw() override;
};

namespace kit {

// Where the three rain clouds hang and how they bob.
constexpr double kNubeX[3] = {230, 650, 1045};
constexpr int kNubePicture[3] = {0, 1, 1};
constexpr double kNubeAmplitude = 32;  // px
constexpr double kNubeSlowness = 4;    // draws per radian

}  // namespace kit

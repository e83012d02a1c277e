// The privacy-policy gate: the first room of every run checks whether the
// policy was accepted in an earlier run; if not, the policy screen asks for it
// with a link to the policy page, a tick box and a play button that leads on
// only once the box is ticked.
#pragma once

#include "runtime/api.h"

namespace shell {

inline constexpr const char* kPrivacyFile = "politica.ini";
inline constexpr const char* kPrivacySection = "politica";
inline constexpr const char* kPrivacyKey = "aceptada";

// "aceptada" from the privacy file: 1 accepted, anything else 0.
int read_policy();
void write_policy(int accepted);

// The policy screen is shown before the controller sets `idioma`, so it asks
// the device itself.
bool policy_in_spanish();

}  // namespace shell

// The check, in room_prev_pol; persistent while the gate lasts.
struct obj_controlador_pol : zr::Entity {
    ZR_ENTITY(obj_controlador_pol, zr::Entity)
    void on_create() override;
    void on_step() override;
};

// The title and the text of the policy screen.
struct obj_texto_pol : zr::Entity {
    ZR_ENTITY(obj_texto_pol, zr::Entity)
    void on_draw() override;
};

// The link to the policy page.
struct obj_terminos : zr::Entity {
    ZR_ENTITY(obj_terminos, zr::Entity)
    void on_pointer_pressed() override;
    void on_draw() override;
};

// The tick box: frame 0 unticked, frame 1 ticked; it follows `politica`.
struct obj_checkbox : zr::Entity {
    ZR_ENTITY(obj_checkbox, zr::Entity)
    void on_create() override;
    void on_step() override;
    void on_pointer_pressed() override;
    void on_draw() override;
};

// The play button: frame 0 inactive look, frame 1 active; it follows `politica`.
struct obj_play_policy : zr::Entity {
    ZR_ENTITY(obj_play_policy, zr::Entity)
    void on_create() override;
    void on_step() override;
    void on_pointer_pressed() override;
    void on_pointer_left() override;
    void on_pointer_released() override;
    void on_key_pressed(int key) override;
    void on_draw() override;
};

// A general button that leads to the next room of the room order.
struct rom_goto_nxt : zr::Entity {
    ZR_ENTITY(rom_goto_nxt, zr::Entity)
    void on_create() override;
    void on_pointer_pressed() override;
};

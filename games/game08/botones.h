// The two hold buttons of game 8: held, the ship thrusts; a press sounds the
// thrust. Red's button also scatters sparkles over space (timer 0).
#pragma once

#include "kit/hold_button.h"

namespace game08 {

struct obj_boton1j8 : kit::HoldButton1 {
    ZR_ENTITY(obj_boton1j8, kit::HoldButton1)
    void on_button_create() override;
    void on_hold() override;
    void on_press() override;
    void on_release() override;
    void on_timer(int n) override;
};

struct obj_boton2j8 : kit::HoldButton2 {
    ZR_ENTITY(obj_boton2j8, kit::HoldButton2)
    void on_hold() override;
    void on_press() override;
    void on_release() override;
};

}  // namespace game08

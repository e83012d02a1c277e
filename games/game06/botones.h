// The two hold buttons of game 6: a press fires while the gun is loaded and
// reverses the cart while it reloads; timer 0 is the reload.
#pragma once

#include "kit/hold_button.h"

namespace game06 {

struct obj_boton1j6 : kit::HoldButton1 {
    ZR_ENTITY(obj_boton1j6, kit::HoldButton1)
    void on_press() override;
    void on_timer(int n) override;
};

struct obj_boton2j6 : kit::HoldButton2 {
    ZR_ENTITY(obj_boton2j6, kit::HoldButton2)
    void on_press() override;
    void on_timer(int n) override;
};

}  // namespace game06

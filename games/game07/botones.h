// The two hold buttons of game 7. Held, the flier flies ahead and charges a
// shot; a press flips the way it turns; the button shows the charge on the
// flier and fires every 30 held frames.
#pragma once

#include "kit/hold_button.h"

namespace game07 {

struct ParapenteJ7;

// Both buttons' game part, acting on their own flier.
struct CargaJ7 {
    int contador = 0;  // frames held since the last shot or release
    void sostener(ParapenteJ7* p);
    void pulsar(ParapenteJ7* p);
    void soltar(ParapenteJ7* p);
    void cada_frame(ParapenteJ7* p);
};

struct obj_boton1j7 : kit::HoldButton1, CargaJ7 {
    ZR_ENTITY(obj_boton1j7, kit::HoldButton1)
    ZR_VARS(contador)
    void on_hold() override;
    void on_press() override;
    void on_release() override;
    void on_button_step() override;
};

struct obj_boton2j7 : kit::HoldButton2, CargaJ7 {
    ZR_ENTITY(obj_boton2j7, kit::HoldButton2)
    ZR_VARS(contador)
    void on_hold() override;
    void on_press() override;
    void on_release() override;
    void on_button_step() override;
};

}  // namespace game07

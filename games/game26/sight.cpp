// The aim strip: the marker sweeping left and right, the yellow and green
// zones it judges against, and the x2 popup of a head shot.
#include <algorithm>

#include "games/game26/game26.h"

namespace game26 {

int punteria() {
    return static_cast<int>(zr::global("punteria").num());
}

ZR_DEFINE(obj_tablero26) {
    t.sprite = "spr_tablero26";
    t.anim_speed = 0;
    t.depth = 40;  // above the clouds (50), below the zones
}

// ---- the marker --------------------------------------------------------------------

void obj_mira_normal::on_create() {
    puntomenorx = x;
    puntomayorx = x + kSweepWidth;
    set_timer(0, kSweepDelay);
    set_timer(1, kSpeedEvery);
}

void obj_mira_normal::on_timer(int n) {
    if (n == 0) {
        jugando = 1;
    } else if (n == 1) {
        velocidad = zr::choose({10.0, 12.0, 14.0, 16.0, 8.0, 6.0});
        set_timer(1, kSpeedEvery);
    }
}

void obj_mira_normal::on_step() {
    if (jugando == 1) {
        if (x <= puntomenorx) sentido = 1;
        if (x >= puntomayorx) sentido = 0;
        x += sentido == 1 ? velocidad : -velocidad;
    }
    if (someone_dead()) jugando = 0;  // for good: nobody shoots again
    int aim = 0;
    if (zr::gap_to<obj_mira_verde>(*this) == 0)
        aim = 2;
    else if (zr::gap_to<obj_mira_amarillo>(*this) == 0)
        aim = 1;
    zr::global("punteria") = aim;
}

ZR_DEFINE(obj_mira_normal) {
    t.sprite = "spr_mira_normal";
    t.anim_speed = 0;
    t.depth = -12;
}

// ---- the zones -----------------------------------------------------------------------

void Zone::hide() {
    invisible = 1;
    alpha = 0;
    set_timer(0, kZoneHidden);
}

void Zone::on_timer(int n) {
    if (n == 0) invisible = 0;
}

void Zone::on_step() {
    if (invisible == 1)
        alpha = 0;
    else
        alpha = std::min(1.0, alpha + kZoneFadeIn);
}

void obj_mira_verde::on_draw() {
    draw_self();
    zr::draw_sprite_ext("spr_tirocabeza_j26", 0, x, y + kIconDy, 1, 1, 0, 0xFFFFFF, alpha);
}

ZR_DEFINE(obj_mira_amarillo) {
    t.sprite = "spr_mira_amarillo";
    t.anim_speed = 0;
    t.depth = -10;
}
ZR_DEFINE(obj_mira_verde) {
    t.sprite = "spr_mira_verde";
    t.anim_speed = 0;
    t.depth = -11;
}

// ---- the x2 popup ----------------------------------------------------------------------

void obj_x2::on_step() {
    y -= kPopupRise;
    alpha -= kPopupFade;
    if (alpha <= 1e-9) destroy();
}

ZR_DEFINE(obj_x2) {
    t.sprite = "spr_x2_j26";
    t.anim_speed = 0;
    t.depth = -16;
}

}  // namespace game26

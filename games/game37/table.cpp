// The table, turning a half turn to face whoever attacks, and the role labels
// over the two sides.
#include <algorithm>

#include "games/game37/game37.h"
#include "screens/language.h"

namespace game37 {

namespace {

// Any value but 2 counts as red's turn to attack.
bool red_attacks() {
    return zr::global("atacante").num() != 2;
}

}  // namespace

ZR_DEFINE(obj_fondo) {
    t.sprite = "spr_fondo_manitas";
    t.anim_speed = 0;
    t.depth = 100;
}

void obj_fondo::on_create() {
    angle = red_attacks() ? 0 : 180;
}

void obj_fondo::on_step() {
    // The clamp makes the table stop on exactly 180, and on 0 below, because Hand::on_draw()
    // compares the angle with ==. If the roles swap halfway, it turns back from where it is.
    if (!red_attacks() && angle < 180) angle = std::min(180.0, angle + kTableTurn);
    if (red_attacks() && angle > 0) angle = std::max(0.0, angle - kTableTurn);
}

void obj_fondo::on_draw() {
    draw_self();
    zr::draw_sprite_ext("spr_franja", 0, x, y, 1, 1, angle, 0xFFFFFF, 1);
}

ZR_DEFINE(obj_indicador_mano1) {
    t.sprite = "spr_ataca_m";
    t.anim_speed = 0;
    t.depth = -10;
}
ZR_DEFINE(obj_indicador_mano2) {
    t.sprite = "spr_huye_m";
    t.anim_speed = 0;
    t.depth = -10;
}

void RoleLabel::on_step() {
    frame = screens::spanish() ? 0 : 1;
    // Two falses also match: for blue's label side() == 1 is false, so it shows attacking when
    // red_attacks() is false.
    const bool attacking = red_attacks() == (side() == 1);
    set_sprite(attacking ? "spr_ataca_m" : "spr_huye_m");
}

}  // namespace game37

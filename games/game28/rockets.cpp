// The rockets: they glide along their lanes by themselves and turn at the
// lane ends; a press fires one shot across the martians' line.
#include "games/game28/game28.h"
#include "screens/cards.h"

namespace game28 {

bool card_up() {
    return screens::card_of(kScores.game) != nullptr;
}

Rocket* Rocket::of_side(int side) {
    if (side == 1) return zr::first<obj_p1j4_2_new>();
    return zr::first<obj_p2j4_2_new>();
}

void Rocket::glide() {
    set_position(x + (sentido == 1 ? kRocketStep : -kRocketStep), y);
    set_velocity(0, 0);  // a bump on a lane end never sets it drifting
    // Red leans into its way when moving right, blue when moving left.
    const double towards = sentido == 1 ? 1 : -1;
    xscale = side() == 1 ? towards : -towards;
}

void Rocket::turn_at_ends() {
    if (zr::gap_to<obj_limite_derecho_new>(*this) == 0) sentido = 0;
    if (zr::gap_to<obj_limite_izquierdo_new>(*this) == 0) sentido = 1;
}

void Rocket::on_step() {
    if (side() == 1) {
        glide();
        turn_at_ends();
    } else {
        turn_at_ends();
        glide();
    }
}

void Rocket::button_pressed() {
    if (card_up()) return;
    if (side() == 1) {
        if (!zr::exists<obj_tirorojo>()) zr::spawn<obj_tirorojo>(x, y - kMuzzle);
    } else {
        if (!zr::exists<obj_tiroazul>()) zr::spawn<obj_tiroazul>(x, y + kMuzzle);
    }
}

namespace {
void define_rocket(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0.4;
    t.depth = -5;
    // A sensor: the lane ends report the contact but never push the rocket,
    // which goes where its glide puts it.
    t.body = zr::BodyDef{.fixed_rotation = true, .sensor = true};
    t.touch(&Rocket::touch_left);
    t.touch(&Rocket::touch_right);
}
}  // namespace

ZR_DEFINE(obj_p1j4_2_new) {
    define_rocket(t, "spr_cohete1j28");
}
ZR_DEFINE(obj_p2j4_2_new) {
    define_rocket(t, "spr_cohete2j28");
}

ZR_DEFINE(obj_limite_izquierdo_new) {
    t.sprite = "spr_limitej28";
    t.anim_speed = 0;
    t.depth = 0;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}
ZR_DEFINE(obj_limite_derecho_new) {
    t.sprite = "spr_limitej28";
    t.anim_speed = 0;
    t.depth = 0;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

}  // namespace game28

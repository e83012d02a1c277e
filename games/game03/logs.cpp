// The logs: dropped beside the wedge, rolling down to the jumpers.
#include "games/game03/game03.h"
#include "kit/debris.h"

namespace game03 {

// ---- logs --------------------------------------------------------------------------

ZR_DEFINE(obj_troncoj3) {
    t.sprite = "spr_troncoj3";
    t.anim_speed = 0;
    t.depth = 1;
    t.body = zr::BodyDef{.density = kLogDensity,
                         .friction = kLogFriction,
                         .restitution = kLogRestitution,
                         .linear_damping = kLogLinearDamping,
                         .angular_damping = kLogAngularDamping,
                         .group = kGroundGroup};
    t.touch(&obj_troncoj3::touch_red);
    t.touch(&obj_troncoj3::touch_blue);
    t.touch(&obj_troncoj3::touch_wedge);
}

void obj_troncoj3::on_create() {
    set_body_angle(zr::random_range(0, 360));
}

// A log that rolled off past an edge falls for ever: once it is wholly below
// the room (the camera never looks there) it is out of play.
void obj_troncoj3::on_step() {
    if (y - kLogRadius > kRoomHeight) destroy();
}

void obj_troncoj3::break_up(int side) {
    kScores.point_for(side);
    kit::sfx("snd_tocoj3");
    kit::debris_burst<obj_particulas>(kSplinters, *this, {"spr_astilla1j3", "spr_astilla2j3"});
    destroy();
}

void obj_troncoj3::touch_red(obj_jugador1j3&) {
    break_up(2);
}
void obj_troncoj3::touch_blue(obj_jugador2j3&) {
    break_up(1);
}

void obj_troncoj3::touch_wedge(obj_trianguloj3&) {
    if (sone == 0 && kit::sound_on()) {
        zr::play_sound("snd_click");
        sone = 1;
    }
}

}  // namespace game03

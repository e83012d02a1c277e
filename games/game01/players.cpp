// The two footballers: turning on the spot, running while held, footsteps
// and the bump sound; the spin-and-run motion games 13 and 25 share.
#include <cmath>

#include "games/game01/game01.h"
#include "kit/shared.h"

namespace game01 {

namespace {

// Body angles kept in 0..360 so a long rally never loses precision.
double wrap360(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}

// Red turns clockwise on screen; blue the other way, its picture facing back.
constexpr SpinRun kRedRun{.turn = kTurnPerFrame, .facing = 0};
constexpr SpinRun kBlueRun{.turn = -kTurnPerFrame, .facing = 180};

// One frame of a footballer: the runner's motion, then its footsteps.
void footballer_step(zr::Entity& f, int avanzando, int& puedesonarpaso, int& indice,
                     const SpinRun& how) {
    spin_and_run(f, avanzando, how);
    // Footsteps: a foot comes down on pictures 1 and 6; pictures 0 and 2 lift it.
    indice = static_cast<int>(std::lround(f.frame));
    if (kit::sound_on()) {
        if (indice == 0 || indice == 2) puedesonarpaso = 1;
        if ((indice == 1 || indice == 6) && puedesonarpaso == 1) {
            zr::play_sound("snd_camina");
            puedesonarpaso = 0;
        }
    }
}

void draw_footballer(zr::Entity& f) {
    zr::draw_sprite_ext("spr_sombraj1j1", 0, f.x + kFootballerShadowOffset,
                        f.y + kFootballerShadowOffset, 1, 1, f.angle, 0xFFFFFF, 1);
    f.draw_self();
}

zr::BodyDef footballer_body() {
    return zr::BodyDef{.density = kFootballerDensity,
                       .friction = kFootballerFriction,
                       .restitution = kFootballerRestitution,
                       .linear_damping = kFootballerLinearDamping,
                       .angular_damping = kFootballerAngularDamping,
                       .shapes = {zr::Shape::circle(0, 0, kFootballerRadius)}};
}

}  // namespace

void spin_and_run(zr::Entity& f, int running, const SpinRun& how) {
    if (running == 0) {
        f.set_body_angle(wrap360(f.body_angle() + how.turn));
        f.set_velocity(0, 0);
        switch (how.pose) {
            case TurningPose::Standing:
                f.anim_speed = 0;
                f.frame = 0;
                break;
            case TurningPose::Shuffling:
                f.anim_speed = how.shuffle_speed;
                break;
            case TurningPose::Frozen:
                f.anim_speed = 0;
                break;
        }
    } else {
        f.set_fixed_rotation(true);
        f.anim_speed = f.body_speed() / kRunAnimDivisor;
        const double a = -f.body_angle() + how.facing;
        f.force(how.force * zr::dcos(a), -how.force * zr::dsin(a));
    }
}

void bump_sound(int& golpeamos) {
    if (kit::sound_on() && !zr::sound_playing("snd_caepelota") && golpeamos == 0) {
        zr::play_sound("snd_caepelota");
        golpeamos = 1;
    }
}

void obj_jugadorj1::on_step() {
    footballer_step(*this, avanzando, puedesonarpaso, indice, kRedRun);
    if (zr::gap_to<obj_jugador2j1>(*this) > kBumpRearmGap) golpeamos = 0;
}

void obj_jugadorj1::on_draw() {
    draw_footballer(*this);
}

void obj_jugadorj1::touch_rival(obj_jugador2j1&) {
    bump_sound(golpeamos);
}

void obj_jugador2j1::on_step() {
    footballer_step(*this, avanzando, puedesonarpaso, indice, kBlueRun);
}

void obj_jugador2j1::on_draw() {
    draw_footballer(*this);
}

ZR_DEFINE(obj_jugadorj1) {
    t.sprite = "spr_jugadorj1";
    t.anim_speed = 0;
    t.mask = zr::Shape::circle(0, 0, kFootballerRadius);
    t.body = footballer_body();
    t.touch(&obj_jugadorj1::touch_rival);
    // The footballers stay on the pitch and out of the back of the nets.
    t.collide_with<obj_solidoj1>();
    t.collide_with<obj_solido_arcos>();
    t.collide_with<obj_arco1>();
    t.collide_with<obj_arco2>();
}

ZR_DEFINE(obj_jugador2j1) {
    t.sprite = "spr_jugador2j1";
    t.anim_speed = 0;
    t.mask = zr::Shape::circle(0, 0, kFootballerRadius);
    t.body = footballer_body();
    t.collide_with<obj_solidoj1>();
    t.collide_with<obj_solido_arcos>();
    t.collide_with<obj_arco1>();
    t.collide_with<obj_arco2>();
}

}  // namespace game01

#include "games/game01/football.h"

#include <cmath>

#include "kit/confetti.h"
#include "kit/shared.h"

using namespace game01;

namespace {

// Body angles kept in 0..360 so a long rally never loses precision.
double wrap360(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}

// One frame of a footballer. While its key is up it turns on the spot by
// `turn` degrees (clockwise on screen when positive) and stands still; while
// held it runs with the running force in the direction it faces, `facing`
// degrees off its drawn angle (player 2's picture faces the other way).
void footballer_step(zr::Entity& f, int avanzando, int& puedesonarpaso, int& indice, double turn,
                     double facing) {
    if (avanzando == 0) {
        f.set_body_angle(wrap360(f.body_angle() + turn));
        f.set_velocity(0, 0);
        f.anim_speed = 0;
        f.frame = 0;
    } else {
        f.set_fixed_rotation(true);
        f.anim_speed = f.body_speed() / kRunAnimDivisor;
        const double a = -f.body_angle() + facing;
        f.force(kRunForce * zr::dcos(a), -kRunForce * zr::dsin(a));
    }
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

// ---- footballers -------------------------------------------------------------------

void obj_jugadorj1::on_step() {
    footballer_step(*this, avanzando, puedesonarpaso, indice, kTurnPerFrame, 0);
    if (zr::gap_to<obj_jugador2j1>(*this) > kBumpRearmGap) golpeamos = 0;
}

void obj_jugadorj1::on_draw() {
    draw_footballer(*this);
}

void obj_jugadorj1::touch_rival(obj_jugador2j1&) {
    if (kit::sound_on() && !zr::sound_playing("snd_caepelota") && golpeamos == 0) {
        zr::play_sound("snd_caepelota");
        golpeamos = 1;
    }
}

void obj_jugador2j1::on_step() {
    footballer_step(*this, avanzando, puedesonarpaso, indice, -kTurnPerFrame, 180);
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

// ---- ball ------------------------------------------------------------------------------

void obj_pelota::on_create() {
    gol = 0;
    vaasonar = 0;
    sonar = 1;
}

void obj_pelota::on_step() {
    // A fast ball is drawn bigger, as if lifted off the grass.
    if (body_speed() > kLiftSpeed) {
        if (xscale < kLiftMaxScale) xscale = yscale = std::min(kLiftMaxScale, xscale + kLiftGrow);
    } else if (xscale > 1) {
        xscale = yscale = std::max(1.0, xscale - kLiftShrink);
    }
    if (kit::sound_on()) {
        if (xscale > kLandScale) vaasonar = 1;
        if (xscale < kLandScale && vaasonar == 1) {
            zr::play_sound("snd_caepelota");
            vaasonar = 0;
        }
    }
    if (zr::gap_to<obj_solidoj1>(*this) > kBorderRearmGap) sonar = 1;
}

void obj_pelota::on_draw() {
    // The higher the ball, the farther its shadow falls.
    zr::draw_sprite("spr_sombrapelotaj1", 0, x + (xscale - 1) * kShadowDrop,
                    y + (yscale - 1) * kShadowDrop);
    draw_self();
    // Light from the upper left stays put while the ball spins under it.
    zr::draw_sprite_ext("spr_luzpelotaj1", 0, x, y, xscale, yscale, 0, 0xFFFFFF, 1);
}

void obj_pelota::on_timer(int n) {
    if (n == 0) zr::room_restart();
}

void obj_pelota::kicked_by(const zr::Entity& f) {
    const double dx = x - f.x, dy = y - f.y;
    const double d = std::hypot(dx, dy);
    if (d > 0) impulse(x, y, kKickImpulse * dx / d, kKickImpulse * dy / d);
    kit::sfx("snd_golpepelota");
}

void obj_pelota::touch_jugador1(obj_jugadorj1& j) {
    kicked_by(j);
}
void obj_pelota::touch_jugador2(obj_jugador2j1& j) {
    kicked_by(j);
}

void obj_pelota::touch_borde(obj_solidoj1&) {
    // Once per visit to the boards: a ball rolling along them sounds once.
    if (sonar == 1) {
        kit::sfx("snd_bordespelota");
        sonar = 0;
    }
}

void obj_pelota::touch_palo(obj_solido_arcos&) {
    kit::sfx("snd_palo");
}

// A ball in player 1's goal is a point for player 2, and the other way round.
void obj_pelota::touch_arco1(obj_arco1&) {
    goal("puntajej2j1");
}
void obj_pelota::touch_arco2(obj_arco2&) {
    goal("puntajej1j1");
}

void obj_pelota::goal(const char* scorer) {
    if (gol != 0) return;  // one point per ball, however it bounces on
    zr::global(scorer) += 1;
    kit::confetti_burst();
    if (zr::global("puntajej1j1").num() < kWinningScore &&
        zr::global("puntajej2j1").num() < kWinningScore)
        set_timer(0, kRestartFrames);
    kit::sfx("snd_festejogol");
    gol = 1;
}

ZR_DEFINE(obj_pelota) {
    t.sprite = "spr_pelotaj1";
    t.anim_speed = 0;
    t.depth = -10;  // above the footballers: a lifted ball flies over them
    t.mask = zr::Shape::circle(0, 0, kBallRadius);
    t.body = zr::BodyDef{.density = kBallDensity,
                         .friction = kBallFriction,
                         .restitution = kBallRestitution,
                         .linear_damping = kBallLinearDamping,
                         .angular_damping = kBallAngularDamping,
                         .bullet = true,
                         .shapes = {zr::Shape::circle(0, 0, kBallRadius)}};
    t.touch(&obj_pelota::touch_jugador1);
    t.touch(&obj_pelota::touch_jugador2);
    t.touch(&obj_pelota::touch_borde);
    t.touch(&obj_pelota::touch_palo);
    t.touch(&obj_pelota::touch_arco1);
    t.touch(&obj_pelota::touch_arco2);
}

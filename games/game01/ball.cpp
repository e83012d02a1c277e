// The ball: kicked by the footballers, lifted when fast, a goal in a net.
#include <algorithm>
#include <cmath>

#include "games/game01/game01.h"
#include "kit/confetti.h"

namespace game01 {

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
    if (n == 0) kit::restart_round();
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
    goal(2);
}
void obj_pelota::touch_arco2(obj_arco2&) {
    goal(1);
}

void obj_pelota::goal(int side) {
    if (gol != 0) return;  // one point per ball, however it bounces on
    kScores.point_for(side);
    kit::confetti_burst();
    kit::schedule_restart(*this, 0, kRestartFrames, kScores);  // unless that goal won the match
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

}  // namespace game01

// The ball: kicked, headed and bounced about, a goal in a net, replaced at
// the start when it leaves the pitch over an end.
#include <algorithm>

#include "games/game43/game43.h"
#include "kit/confetti.h"

namespace game43 {

void obj_pelota43::on_create() {
    set_bullet(true);  // a flicked boot is fast: never through the ball
    xinicial = x;
    yinicial = y;
}

void obj_pelota43::on_step() {
    set_velocity(std::clamp(vx(), -kBallMaxSpeed, kBallMaxSpeed),
                 std::clamp(vy(), -kBallMaxSpeed, kBallMaxSpeed));
    if (zr::gap_to<game01::obj_solido_arcos>(*this) > kPostRearmGap) sonarpalos = 1;
    if (x < 0 || x > 1280) {
        auto* fresh = zr::spawn<obj_pelota43>(xinicial, yinicial);
        // A goal's restart still comes when it was due: the fresh ball
        // carries it on (and may score once more before it).
        if (fresh && timer[1] > 0) fresh->set_timer(1, timer[1]);
        destroy();
    }
}

void obj_pelota43::on_timer(int n) {
    if (n == 0) sonargolpe = 1;
    if (n == 1) kit::restart_round();
}

void obj_pelota43::on_draw() {
    // Its shadow on the grass, smaller and fainter the higher it flies.
    const double height = std::max(0.0, kGroundY - kBallRadius - y);
    const double shrink = std::max(0.2, 0.42 - height / 900);
    zr::draw_sprite_ext("spr_sombra43", 0, x, kGroundY, shrink, shrink, 0, 0xFFFFFF,
                        std::max(0.15, 0.45 - height / 1200));
    draw_self();
}

// A ball in player 1's goal is a point for player 2, and the other way round.
void obj_pelota43::touch_arco1(game01::obj_arco1&) {
    goal(2);
}
void obj_pelota43::touch_arco2(game01::obj_arco2&) {
    goal(1);
}

void obj_pelota43::goal(int side) {
    if (gol != 0) return;  // one point per ball, however long it lies in the net
    kScores.point_for(side);
    kit::confetti_burst();
    kit::schedule_restart(*this, 1, kRestartFrames, kScores);  // unless that goal won the match
    kit::sfx("snd_festejogol");
    gol = 1;
}

void obj_pelota43::touch_palo(game01::obj_solido_arcos&) {
    if (sonarpalos != 1) return;
    kit::sfx("snd_palo");
    sonarpalos = 0;
}

void obj_pelota43::kicked() {
    if (sonargolpe != 1) return;
    kit::sfx("snd_golpepelota");
    set_timer(0, kKickSoundFrames);
    sonargolpe = 0;
}

ZR_DEFINE(obj_pelota43) {
    t.sprite = "spr_pelota43";
    t.anim_speed = 0;
    t.depth = -5;  // in front of the footballers, behind the front of the nets
    t.mask = zr::Shape::circle(0, 0, kBallRadius);
    t.body = zr::BodyDef{.density = kBallDensity,
                         .friction = kBallFriction,
                         .restitution = kBallRestitution,
                         .angular_damping = kBallAngularDamping,
                         .bullet = true,
                         .shapes = {zr::Shape::circle(0, 0, kBallRadius)}};
    t.touch(&obj_pelota43::touch_arco1);
    t.touch(&obj_pelota43::touch_arco2);
    t.touch(&obj_pelota43::touch_palo);
    // The four kicking legs (obj_p4_43 is an obj_p3_43).
    t.touch(&obj_pelota43::touch_leg<obj_p1_43>);
    t.touch(&obj_pelota43::touch_leg<obj_p2_43>);
    t.touch(&obj_pelota43::touch_leg<obj_p3_43>);
    t.collide_with<obj_solido43>();
    t.collide_with<obj_jugador1_43>();
    t.collide_with<obj_jugador2_43>();
    t.collide_with<obj_jugador3_43>();
    t.collide_with<obj_jugador4_43>();
    t.collide_with<obj_b1_43>();
    t.collide_with<obj_b2_43>();
    t.collide_with<obj_b3_43>();
    t.collide_with<obj_b4_43>();
}

}  // namespace game43

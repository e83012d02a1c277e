// The ball: it drops onto the net's cap, gets a light push a second later,
// rolls and flies about the beach, and scores once in the first hole it
// reaches; the next one comes from the serve point 90 frames later.
#include "games/game33/game33.h"

namespace game33 {

namespace {

// A new ball near the serve point (within kServeSpread of it, so that it
// falls off the cap to either side); it keeps the serve point of the ball it
// follows.
void serve_after(const obj_bola& old) {
    auto* b = zr::spawn<obj_bola>(zr::random_range(old.mix - kServeSpread, old.mix + kServeSpread),
                                  old.miy);
    if (!b) return;
    b->mix = old.mix;
    b->miy = old.miy;
}

}  // namespace

void obj_bola::on_create() {
    mix = x;
    miy = y;
    set_timer(1, kPushDelay);
}

void obj_bola::on_step() {
    if (zr::physics_paused()) return;
    if (vy() < kRiseCap) set_vy(kRiseCap);
}

void obj_bola::on_timer(int n) {
    if (n == 1) {
        // Far from the ball, the push is mostly a spin: it rolls off the cap.
        impulse(0, 0, 0, -1);
    } else if (n == 0) {
        serve_after(*this);
        destroy();
    }
}

void obj_bola::score(int side) {
    if (sumarpuntos != 1) return;
    kScores.point_for(side);
    kit::sfx("snd_score");
    if (kScores.of(1) < kit::kWinningScore && kScores.of(2) < kit::kWinningScore)
        set_timer(0, kNextBallDelay);
    sumarpuntos = 0;
}

ZR_DEFINE(obj_bola) {
    t.sprite = "spr_bola";
    t.anim_speed = 0;
    t.depth = 1;
    t.mask = zr::Shape::circle(0, 0, kBallRadius);
    t.body = zr::BodyDef{.density = kBallDensity,
                         .friction = kBallFriction,
                         .restitution = kBallRestitution,
                         .angular_damping = kBallRollDrag,
                         .bullet = true,
                         .shapes = {zr::Shape::circle(0, 0, kBallRadius)}};
    t.touch(&obj_bola::touch_red_hole);
    t.touch(&obj_bola::touch_blue_hole);
}

}  // namespace game33

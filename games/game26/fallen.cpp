// A killed gunslinger: his body is thrown backwards, his hat and gun fly
// off, blood spatters, and 60 frames later his rival has won.
#include <cmath>

#include "games/game26/game26.h"
#include "kit/shared.h"

namespace game26 {

namespace {

zr::BodyDef piece_body(double density) {
    zr::BodyDef b;
    b.density = density;
    b.friction = kPieceFriction;
    b.restitution = kPieceBounce;
    b.angular_damping = 0.3;
    return b;
}

// The hat and the gun knocked flying: they tumble and thud on the street.
void piece_setup(zr::TypeInfo& t, const char* sprite, double density) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = -5;
    t.body = piece_body(density);
    t.touch(&FlyingPiece::touch_street);
}

}  // namespace

void DeadBody::on_create() {
    const double f = side() == 1 ? 1 : -1;  // red falls to the left, blue to the right
    if (side() == 1) {
        zr::spawn<obj_sombrerorojo>(x, y + kHatDy);
        zr::spawn<obj_arma_cow1>(x + kGunDx, y + kGunDy);
    } else {
        zr::spawn<obj_sombreroazul>(x, y + kHatDy);
        zr::spawn<obj_arma_cow2>(x - kGunDx, y + kGunDy);
    }
    impulse(x, y, -f * kBodyImpulseX, kBodyImpulseY);
    torque(-f * kBodyTorque);
    kit::sfx("snd_herido");
    particle_burst(kDeathBlood, *this, "spr_part_roja");
    set_timer(0, kBodyScoreDelay);
}

void DeadBody::on_timer(int n) {
    if (n != 0) return;
    // The fallen man's rival has won.
    zr::global(kScores.name(side() == 1 ? 2 : 1)) = kit::kWinningScore;
}

ZR_DEFINE(obj_cow1_muerto) {
    t.sprite = "spr_cow1_muerto";
    t.anim_speed = 0;
    t.body = piece_body(kBodyDensity);
    t.touch(&DeadBody::touch_street);
}
ZR_DEFINE(obj_cow2_muerto) {
    t.sprite = "spr_cow2_muerto";
    t.anim_speed = 0;
    t.body = piece_body(kBodyDensity);
    t.touch(&DeadBody::touch_street);
}

void FlyingPiece::on_create() {
    impulse(x, y, push_x(), -std::abs(push_x()));
    torque(spin());
}

void obj_arma_cow2::on_create() {
    xscale = -1;
    FlyingPiece::on_create();
}

ZR_DEFINE(obj_sombrerorojo) {
    piece_setup(t, "spr_sombrerorojo", kHatDensity);
}
ZR_DEFINE(obj_sombreroazul) {
    piece_setup(t, "spr_sombreroazul", kHatDensity);
}
ZR_DEFINE(obj_arma_cow1) {
    piece_setup(t, "spr_arma_cow", kGunDensity);
}
ZR_DEFINE(obj_arma_cow2) {
    piece_setup(t, "spr_arma_cow", kGunDensity);
}

ZR_DEFINE(obj_suelo26) {
    t.sprite = "spr_suelo26";
    t.visible = false;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0.8};
}

}  // namespace game26

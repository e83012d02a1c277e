// The bullets of both sides.
#include "games/game06/game06.h"
#include "kit/debris.h"

namespace game06 {

namespace {

using namespace kit::debris;

constexpr kit::BySide<const char*> kSprite{"spr_proyectil1j6", "spr_proyectil2j6"};

void define_bullet(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.depth = -20;
    t.mask = zr::Shape::circle(0, 0, kBulletRadius);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kBulletDensity,
                         .friction = kBulletFriction,
                         .restitution = kBulletRestitution,
                         .fixed_rotation = true,
                         .bullet = true};
    t.touch(&Bullet::touch_wall);
    t.touch(&Bullet::touch_barrel);
    t.touch(&Bullet::touch_cactus);
    t.touch(&Bullet::touch_rock);
    t.touch(&Bullet::touch_red);
    t.touch(&Bullet::touch_blue);
}

}  // namespace

ZR_DEFINE(obj_proyectil1j6) {
    define_bullet(t, 1);
    t.touch(&obj_proyectil1j6::touch_rival_bullet);
}

ZR_DEFINE(obj_proyectil2j6) {
    define_bullet(t, 2);
    t.touch(&obj_proyectil2j6::touch_rival_bullet);
}

void Bullet::on_create() {
    impulse(x, y, side() == 1 ? kShotImpulse : -kShotImpulse, 0);
    set_fixed_rotation(true);
    angle = side() == 1 ? 0 : 180;
    set_body_angle(-angle);
    kit::sfx("snd_disparoj6");
}

void Bullet::on_step() {
    // The picture points along the flight (a bullet that has not moved yet
    // keeps its heading).
    const double px = phy_prev_x(), py = phy_prev_y();
    if (zr::point_distance(px, py, x, y) > 0.01) set_body_angle(-zr::point_direction(px, py, x, y));
    if (body_speed() < kBulletMinSpeed) {
        destroy();
        return;
    }
    if (zr::physics_paused()) return;  // a frozen bullet leaves no trail
    for (int i = 0; i < 2; ++i) {
        kit::debris_at<obj_particulas_sinf_menor>(x + zr::random_range(-kTrailSpread, kTrailSpread),
                                                  y + zr::random_range(-kTrailSpread, kTrailSpread),
                                                  {A, B, D});
    }
}

void Bullet::on_destroy() {
    kit::debris_burst<obj_particulas>(kBurstParticles, *this, {A, B, C});
    kit::sfx("snd_balaexplotaj6");
}

void Bullet::touch_barrel(obj_barrilj6&) {
    kit::sfx("snd_balabarril");
    set_velocity(vx() / kBarrelBrake, vy() / kBarrelBrake);
}

void Bullet::touch_cactus(obj_cactusj6&) {
    kit::sfx("snd_balacactus");
}

void Bullet::touch_rock(obj_piedraj6&) {
    kit::sfx("snd_balaroca");
}

// Whoever fired it, a bullet on a gunslinger scores for that gunslinger's
// opponent.
void Bullet::touch_red(obj_jugador1j6&) {
    kScores.point_for(2);
    kit::sfx("snd_impactoenblancoj6");
    destroy();
}

void Bullet::touch_blue(obj_jugador2j6&) {
    kScores.point_for(1);
    kit::sfx("snd_impactoenblancoj6");
    destroy();
}

// Two bullets of opposite sides both burst. The runtime does not give a
// destroyed entity's partner its own contact, so the first of the pair to be
// told ends both.
void obj_proyectil1j6::touch_rival_bullet(obj_proyectil2j6& b) {
    b.destroy();
    destroy();
}

void obj_proyectil2j6::touch_rival_bullet(obj_proyectil1j6& b) {
    b.destroy();
    destroy();
}

}  // namespace game06

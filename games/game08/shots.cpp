// The bullets of both sides.
#include "games/game08/game08.h"

namespace game08 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_proyectilj8", "spr_proyectil2j8"};

}  // namespace

void define_bullet_look(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.depth = -10;
    t.mask = zr::Shape::circle(0, 0, kBulletRadius);
    const double r_m = kBulletRadius / kPixelsPerMetre;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kBulletMass / (zr::kPi * r_m * r_m),
                         .friction = 0,
                         .restitution = 0,
                         .fixed_rotation = true,
                         .bullet = true};
}

namespace {

void define_bullet(zr::TypeInfo& t, int side) {
    define_bullet_look(t, side);
    t.touch(&Bullet::touch_floor);
}

}  // namespace

ZR_DEFINE(obj_proyectilj8) {
    define_bullet(t, 1);
    t.touch(&obj_proyectilj8::touch_blue);
}

ZR_DEFINE(obj_proyectil2j8) {
    define_bullet(t, 2);
    t.touch(&obj_proyectil2j8::touch_red);
}

void Bullet::on_create() {
    set_fixed_rotation(true);
    kit::sfx_unless_over("snd_laser_simplej8");
}

void Bullet::on_step() {
    const double px = phy_prev_x(), py = phy_prev_y();
    if (zr::point_distance(px, py, x, y) > 0.01) set_body_angle(-zr::point_direction(px, py, x, y));
}

// Several bullets of a ring can land in the same frame: once one of them has
// made the winning point, the rest land without scoring (the match ends at 5).
void Bullet::hit(int scorer) {
    if (landed) return;
    landed = true;
    if (kScores.decided()) return;
    kScores.point_for(scorer);
    kit::sfx("snd_enelblancoj8");
}

}  // namespace game08

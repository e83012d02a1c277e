// The bullet: one type for both gunmen, pushed straight along the street.
#include "games/game10/game10.h"
#include "kit/debris.h"

namespace game10 {

ZR_DEFINE(obj_proyectil1j10) {
    t.sprite = "spr_proyectil1j10";
    t.depth = -5;
    t.mask = zr::Shape::circle(0, 0, kBulletRadius);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kBulletDensity,
                         .friction = 0,
                         .restitution = 0,
                         .fixed_rotation = true,
                         .bullet = true};
    t.touch(&obj_proyectil1j10::touch_red);
    t.touch(&obj_proyectil1j10::touch_blue);
}

void obj_proyectil1j10::on_create() {
    kit::sfx("snd_disparo");
}

void obj_proyectil1j10::on_step() {
    // The picture points along the flight (before its first step a bullet
    // keeps the heading of its push).
    const double px = phy_prev_x(), py = phy_prev_y();
    if (zr::point_distance(px, py, x, y) > 0.01) set_body_angle(-zr::point_direction(px, py, x, y));
    if (zr::physics_paused()) return;  // a frozen bullet leaves no trail
    for (int i = 0; i < 2; ++i) {
        kit::debris_at<obj_particulas_sinfisica>(x + zr::random_range(-kTrailSpread, kTrailSpread),
                                                 y + zr::random_range(-kTrailSpread, kTrailSpread),
                                                 {kit::debris::A, kit::debris::B, kit::debris::D});
    }
}

// Whoever fired it, the first bullet to find a gunman ends the rally: it
// scores for his rival and takes every other bullet with it.
void obj_proyectil1j10::hit(int scorer) {
    kScores.point_for(scorer);
    zr::destroy_all<obj_proyectil1j10>();
    kit::sfx("snd_enblancoj10");
    destroy();
}

}  // namespace game10

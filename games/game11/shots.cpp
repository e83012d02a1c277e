// The bullets of the armed planes and the heavy bullets of the ring.
#include "games/game11/game11.h"
#include "kit/debris.h"

namespace game11 {

namespace {

void define_bullet(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = -12;
    t.mask = zr::Shape::circle(0, 0, kBulletRadius);
    // Density is mass over the circle's area in square metres: 6 px is 0.12 m, the area about
    // 0.0452, so 16 kg needs about 354.
    const double r_m = kBulletRadius / kPixelsPerMetre;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kBulletMass / (zr::kPi * r_m * r_m),
                         .friction = 0,
                         .restitution = 0,
                         .fixed_rotation = true,
                         .bullet = true};
}

}  // namespace

ZR_DEFINE(obj_balaj11) {
    define_bullet(t, "spr_balaj11");
    // Only the rival's type is registered: the bullet spawns at its own plane's centre and must
    // not end there.
    t.touch(&obj_balaj11::touch_plane);
}

ZR_DEFINE(obj_bala2j11) {
    define_bullet(t, "spr_bala2j11");
    t.touch(&obj_bala2j11::touch_plane);
}

void PlaneBullet::on_create() {
    kit::sfx_unless_over("snd_disparoj11");
    set_fixed_rotation(true);
}

// Turned along its flight, trailing sparks and smoke.
void PlaneBullet::on_step() {
    const double px = phy_prev_x(), py = phy_prev_y();
    // A bullet that has barely moved keeps its angle, as so short a step gives no reliable
    // direction. The sign flips because drawn directions grow counter-clockwise and body angles
    // clockwise: flying straight up is direction 90, body angle -90.
    if (zr::point_distance(px, py, x, y) > 0.01) set_body_angle(-zr::point_direction(px, py, x, y));
    for (int i = 0; i < kSparksPerFrame; ++i)
        kit::debris_at<obj_particulas_sinf_menor>(
            x + zr::random_range(-kSparkSpread, kSparkSpread),
            y + zr::random_range(-kSparkSpread, kSparkSpread),
            {"spr_chispaj11", "spr_humoj11a", "spr_humoj11b"});
}

ZR_DEFINE(obj_balacirc_j11) {
    t.sprite = "spr_balacirc_j11";
    t.anim_speed = 0;
    t.depth = -12;
    t.mask = zr::Shape::circle(0, 0, kRingBulletRadius);
    // Same sum as for the plane bullets: 0.22 m gives about 0.152 square metres, so 50 kg needs
    // about 329.
    const double r_m = kRingBulletRadius / kPixelsPerMetre;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kRingBulletMass / (zr::kPi * r_m * r_m),
                         .friction = 0.2,
                         .restitution = 0.2,
                         .bullet = true};
    t.touch(&obj_balacirc_j11::touch_red);
    t.touch(&obj_balacirc_j11::touch_blue);
}

}  // namespace game11

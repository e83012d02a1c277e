// The bullets of the five weapons. Each one sets its velocity once, from
// the arm's aim reference point towards where it was spawned; whatever it
// hits, the shove is the physical impact.
#include "games/game26/game26.h"
#include "games/game44/game44.h"
#include "kit/wr_humo.h"

namespace game44 {

namespace {

// A round body of `mass` kg and `radius` px, flagged as a fast body.
void define_bullet(zr::TypeInfo& t, const char* sprite, double radius, double mass) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = kBulletDepth;
    t.mask = zr::Shape::circle(0, 0, radius);
    // The mask is in pixels but the density needs metres. Dividing by the circle's area keeps the
    // weight at mass whatever the radius.
    const double r = radius / kPixelsPerMetre;
    // The body cannot spin by itself, so its angle is whatever launch() and face_travel() set. The
    // bullet flag asks the physics for continuous collision, so that a fast shot does not pass
    // through a body between two steps.
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = mass / (zr::kPi * r * r),
                         .friction = 0,
                         .restitution = 0,
                         .fixed_rotation = true,
                         .bullet = true};
}

void smoke_in_box(int n, const zr::Entity& e) {
    for (int i = 0; i < n; ++i) {
        const zr::Vec2 p = zr::random_point_in_box(e);
        zr::spawn<obj_wr_humo>(p.x, p.y);
    }
}

}  // namespace

ZR_DEFINE(obj_bala_j44) {
    define_bullet(t, "spr_bala_j44", 6, kRevolverMass);
    t.touch(&obj_bala_j44::touch_gangster1);
    t.touch(&obj_bala_j44::touch_gangster2);
}
ZR_DEFINE(obj_bala2_j44) {
    define_bullet(t, "spr_bala2_j44", 5, kLaserMass);
}
ZR_DEFINE(obj_bala3_44) {
    define_bullet(t, "spr_bala3_44", 6, kShotgunMass);
}
ZR_DEFINE(obj_bala4_44) {
    define_bullet(t, "spr_bala4_44", 6, kBlunderbussMass);
}
ZR_DEFINE(obj_bala5_44) {
    define_bullet(t, "spr_bala5_44", 11, kBazookaMass);
}

void obj_bala_j44::on_create() {
    kit::sfx_unless_over("snd_disparo_pistola");
    smoke_in_box(kRevolverSmoke, *this);
}

// Must be called while the bullet is still at its spawn point, as its own position is the second
// point of the aim line. Later calls do nothing. With the reference at (100, 200) and the bullet
// at (110, 200), d is 0: it flies right at full speed with body angle 180.
void obj_bala_j44::launch(double rx, double ry, double speed) {
    if (disparada != 0) return;
    const double d = zr::point_direction(rx, ry, x, y);
    set_velocity(zr::lengthdir_x(speed, d), zr::lengthdir_y(speed, d));
    set_body_angle(-(d - 180));
    disparada = 1;
}

void obj_bala_j44::face_travel() {
    const double px = phy_prev_x(), py = phy_prev_y();
    // Two nearly equal positions give no usable direction, so a bullet that barely moved keeps its
    // angle.
    if (zr::point_distance(px, py, x, y) > 0.01)
        set_body_angle(-(zr::point_direction(px, py, x, y) - 180));
}

// The burst shows even after the match is over; only the sounds are held back.
void obj_bala_j44::hit() {
    game26::particle_burst(kHitParticles, *this, "spr_part_roja");
    if (!kit::match_over()) {
        kit::sfx(zr::choose({"snd_golpe1_44", "snd_golpe2_44", "snd_golpe3_44"}));
        kit::sfx("snd_enelblancoj2");
    }
    destroy();
}

void obj_bala2_j44::on_create() {
    kit::sfx_unless_over("snd_laser_simplej8");
}

void obj_bala3_44::on_create() {
    kit::sfx_unless_over("snd_disparo_pistola");
    smoke_in_box(kShotgunSmoke, *this);
    // The pellet stays undrawn until this timer sets dibujarme, one step after it appears.
    set_timer(0, 1);
}

void obj_bala3_44::on_timer(int n) {
    if (n == 0) dibujarme = 1;
}

void obj_bala3_44::on_draw() {
    if (dibujarme == 1) draw_self();
}

void obj_bala4_44::on_create() {
    kit::sfx_unless_over("sndglobopum");
}

void obj_bala5_44::on_create() {
    kit::sfx_unless_over("snd_disparoj7");
    const zr::Box b = bbox();
    const double w = b.right - b.left, h = b.bottom - b.top;
    for (int i = 0; i < kBazookaSmoke; ++i)
        zr::spawn<obj_wr_humo>(x + zr::random_range(-w, w), y + zr::random_range(-h, h));
}

}  // namespace game44

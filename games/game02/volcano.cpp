// The volcano: the rune markers, the rock walls, the hover platforms, the
// floating rocks and the lava lake.
#include "games/game02/game02.h"

namespace game02 {

// ---- markers and walls -------------------------------------------------------------

// Markers are static bodies with no contact response; the platforms and rocks
// are kinematic, so they meet the markers by their boxes, tested every frame.
static void define_marker(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = 20;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

ZR_DEFINE(obj_sensor1j2) {
    define_marker(t, "spr_sensorplataformaj2");
}
ZR_DEFINE(obj_sensor2j2) {
    define_marker(t, "spr_sensorplataformaj2");
}
// The right platform's pair runs against the numbering: sensor 4 is the inner end at x 780 and
// sensor 3 the outer end at x 1210. The left platform has 1 at x 70 and 2 at x 500.
ZR_DEFINE(obj_sensor3j2) {
    define_marker(t, "spr_sensorplataformaj2");
}
ZR_DEFINE(obj_sensor4j2) {
    define_marker(t, "spr_sensorplataformaj2");
}
ZR_DEFINE(obj_sensor1asteroid) {
    define_marker(t, "spr_sensorrocaj2");
}
ZR_DEFINE(obj_sensor2asteroid) {
    define_marker(t, "spr_sensorrocaj2");
}

// The one wall type also makes the ceiling: the room places it a third time, turned by 90 degrees.
ZR_DEFINE(obj_paredj2) {
    t.sprite = "spr_paredj2";
    t.anim_speed = 0;
    t.depth = 30;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .restitution = kWallRestitution};
}

// ---- platforms ---------------------------------------------------------------------

static void define_platform(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.depth = 8;
    // Kinematic, so neither gravity nor a hit moves the platform; its motion comes from the
    // velocity that on_step sets. Friction gives whatever stands on it some grip.
    t.body = zr::BodyDef{.kind = zr::BodyKind::Kinematic, .friction = kPlatformFriction};
}

ZR_DEFINE(obj_plataforma1j2) {
    define_platform(t, "spr_plataforma1j2");
    t.touch(&obj_plataforma1j2::touch_left);
    t.touch(&obj_plataforma1j2::touch_right);
}

ZR_DEFINE(obj_plataforma2j2) {
    define_platform(t, "spr_plataforma2j2");
    t.touch(&obj_plataforma2j2::touch_right);
    t.touch(&obj_plataforma2j2::touch_left);
}

// Accelerate towards `sign` (1 right, -1 left) up to the platform speed.
static void accelerate_x(zr::Entity& e, double sign) {
    // The limit is tested before the step is added, so the speed can end up to one kPlatformAccel
    // past kPlatformSpeed. After a change of sign the old speed is worn down step by step, so the
    // platform glides through a turn instead of snapping round.
    if (sign > 0 && e.vx() < kPlatformSpeed) e.set_vx(e.vx() + kPlatformAccel);
    if (sign < 0 && e.vx() > -kPlatformSpeed) e.set_vx(e.vx() - kPlatformAccel);
}

// reversa keeps the heading between markers: 0 runs right, 1 runs left. The marker at x 500 sets
// it to 1 and it stays so until the one at x 70 clears it. The flag has to persist because the
// platform soon leaves the marker's box while it is still turning.
void obj_plataforma1j2::on_step() {
    if (zr::gap_to<obj_sensor2j2>(*this) == 0) reversa = 1;
    if (zr::gap_to<obj_sensor1j2>(*this) == 0) reversa = 0;
    accelerate_x(*this, reversa == 0 ? 1 : -1);
    anim_speed = zr::random_range(kPlatformAnimMin, kPlatformAnimMax);
}

// Mirror of platform 1: here reversa 0 runs left and 1 runs right. Swapping the two markers or the
// two signs alone would drive the platform out past its marker.
void obj_plataforma2j2::on_step() {
    if (zr::gap_to<obj_sensor4j2>(*this) == 0) reversa = 1;
    if (zr::gap_to<obj_sensor3j2>(*this) == 0) reversa = 0;
    accelerate_x(*this, reversa == 0 ? -1 : 1);
    anim_speed = zr::random_range(kPlatformAnimMin, kPlatformAnimMax);
}

// ---- rocks -------------------------------------------------------------------------

static void define_rock(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = 6;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Kinematic, .restitution = kRockRestitution};
}

ZR_DEFINE(obj_asteroid1j2) {
    define_rock(t, "spr_asteroid1j2");
    t.touch(&Rock::touch_top);
    t.touch(&Rock::touch_bottom);
}

ZR_DEFINE(obj_asteroid2j2) {
    define_rock(t, "spr_asteroid2j2");
    t.touch(&Rock::touch_top);
    t.touch(&Rock::touch_bottom);
}

// Both rocks share this step and the same two markers. y grows downward, so the upper marker (y
// 120) clears haciaarriba and vy climbs to positive, sinking the rock; the lower one (y 580) sets
// it and the rock rises. As with the platforms, speed changes gradually and may pass kRockSpeed by
// less than one kRockAccel.
void Rock::on_step() {
    if (zr::gap_to<obj_sensor1asteroid>(*this) == 0) haciaarriba = 0;
    if (zr::gap_to<obj_sensor2asteroid>(*this) == 0) haciaarriba = 1;
    if (haciaarriba == 1) {
        if (vy() > -kRockSpeed) set_vy(vy() - kRockAccel);
    } else {
        if (vy() < kRockSpeed) set_vy(vy() + kRockAccel);
    }
}

// ---- lava ----------------------------------------------------------------------------

ZR_DEFINE(obj_lavaj2) {
    t.sprite = "spr_lavaj2";
    t.anim_speed = 0.2;
    t.depth = -5;  // the lake's front edge covers what sinks into it
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

void obj_lavaj2::on_create() {
    set_timer(0, 10);
}

// Timer 0 sets itself again after every bubble, with a new wait of 1 to 3 frames; without that
// last call the bubbling would stop after one. With the lake at y 720 a bubble starts at y 640,
// anywhere across the 1280 px width.
void obj_lavaj2::on_timer(int n) {
    if (n != 0) return;
    zr::spawn<obj_lava_sube>(zr::random_range(0, 1280), y - 80);
    set_timer(0, zr::irandom_range(1, 3));
}

ZR_DEFINE(obj_lava_sube) {
    t.sprite = "spr_burbuja1j2";
    t.anim_speed = 0;
    // One less than the lake's depth, so bubbles are drawn in front of it.
    t.depth = -6;
}

void obj_lava_sube::on_create() {
    angle = zr::random_range(0, 360);
    xscale = yscale = zr::random_range(0.7, 1.2);
    set_sprite(zr::choose({"spr_burbuja1j2", "spr_burbuja2j2"}));
}

// The fade alone ends a bubble's life: from an alpha of 1 it lasts about 50 steps and rises some
// 50 to 100 px.
void obj_lava_sube::on_step() {
    y -= zr::random_range(1, 2);
    alpha -= 0.02;
    if (alpha <= 0) destroy();
}

}  // namespace game02

// Barrels, cacti and rocks, and the spawner that keeps the field stocked.
#include <algorithm>

#include "games/game06/game06.h"
#include "kit/debris.h"

namespace game06 {

using namespace kit::debris;

// ---- barrel ----------------------------------------------------------------------------

ZR_DEFINE(obj_barrilj6) {
    t.sprite = "spr_barrilj6";
    t.depth = 0;
    t.mask = zr::Shape::circle(0, 2, 26);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kBarrelDensity,
                         .friction = 0,
                         .restitution = 0,
                         .linear_damping = kBarrelDamping,
                         .angular_damping = kBarrelDamping};
    t.touch(&obj_barrilj6::touch_red_bullet);
    t.touch(&obj_barrilj6::touch_blue_bullet);
}

void obj_barrilj6::break_up() {
    if (broken) return;
    broken = true;
    kit::debris_burst<obj_particulas>(kBurstParticles, *this, {G, H});
}

// ---- cactus ------------------------------------------------------------------------------

ZR_DEFINE(obj_anclacactus) {
    // A pin in the ground under the cactus: no picture of its own.
    t.visible = false;
    t.mask = zr::Shape::box(-4, -4, 4, 4);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

ZR_DEFINE(obj_cactusj6) {
    t.sprite = "spr_cactusj6";
    t.anim_speed = 0.4;
    t.depth = 0;
    // The origin is the foot of the trunk: the weld there lets it sway.
    t.mask = zr::Shape::box(-30, -84, 30, 4);
    t.body =
        zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                    .density = kCactusDensity,
                    .friction = 0,
                    .restitution = kCactusRestitution,
                    .angular_damping = kCactusAngularDamping,
                    .shapes = {zr::Shape::box(-13, -82, 13, 2), zr::Shape::box(-30, -62, -13, -44),
                               zr::Shape::box(13, -70, 30, -52)}};
    t.touch(&obj_cactusj6::touch_red_bullet);
    t.touch(&obj_cactusj6::touch_blue_bullet);
}

void obj_cactusj6::on_create() {
    obj_anclacactus* a = zr::spawn<obj_anclacactus>(x, y);
    if (a) {
        ancla = a->id();
        anclado = zr::joint_weld(*this, *a, x, y,
                                 zr::WeldOpts{.reference_angle = 0,
                                              .keep_current_angle = false,
                                              .frequency_hz = kCactusSpringHz,
                                              .damping_ratio = kCactusSpringDamping,
                                              .collide = false});
    }
    xscale = yscale = 0.1;
}

void obj_cactusj6::on_step() {
    if (xscale < 1) xscale = yscale = std::min(1.0, xscale + kCactusGrowth);
    if (choques >= kCactusHits) destroy();
}

void obj_cactusj6::on_destroy() {
    kit::debris_burst<obj_particulas>(kBurstParticles, *this, {E, F, F});
}

void obj_cactusj6::on_draw() {
    // Its shadow stays on the ground while the cactus sways.
    zr::draw_sprite_ext("spr_sombracactusj6", 0, x + 6, y, xscale, yscale, 0, 0xFFFFFF, 1);
    draw_self();
}

// ---- rock ---------------------------------------------------------------------------------

ZR_DEFINE(obj_piedraj6) {
    t.sprite = "spr_piedraj6";
    t.depth = 0;
    t.mask = zr::Shape::polygon(
        {{-34, 4}, {-24, -20}, {0, -28}, {24, -20}, {34, 2}, {24, 24}, {-4, 28}, {-28, 20}});
    t.body =
        zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0, .restitution = kRockRestitution};
    t.touch(&obj_piedraj6::touch_red_bullet);
    t.touch(&obj_piedraj6::touch_blue_bullet);
}

// A rock turns the bullet that hits it into three: the bullet itself bounces
// on, and two new ones of its side leave with its velocity, one faster down
// and one faster up.
void obj_piedraj6::split(Bullet& b) {
    if (broken) return;
    broken = true;
    kit::debris_burst<obj_particulas>(kBurstParticles, *this, {A, A, B});
    const double vx = b.vx(), vy = b.vy();
    zr::TypeInfo& type = kBullets.type(b.side());
    if (zr::Entity* n = zr::spawn(type, x, y)) n->set_velocity(vx, vy + kRockSplitSpeed);
    if (zr::Entity* n = zr::spawn(type, x, y)) n->set_velocity(vx, vy - kRockSplitSpeed);
}

// ---- spawner --------------------------------------------------------------------------------

ZR_DEFINE(obj_creadordecosasj6) {
    t.visible = false;
    t.mask =
        zr::Shape::box(-kSpawnerHalfSize, -kSpawnerHalfSize, kSpawnerHalfSize, kSpawnerHalfSize);
}

void obj_creadordecosasj6::on_create() {
    set_timer(0, zr::irandom_range(kFirstRefillMin, kFirstRefillMax));
}

bool obj_creadordecosasj6::clear_of_all(double clearance) const {
    return zr::gap_to<obj_barrilj6>(*this) > clearance &&
           zr::gap_to<obj_cactusj6>(*this) > clearance &&
           zr::gap_to<obj_piedraj6>(*this) > clearance;
}

void obj_creadordecosasj6::spawn_one() {
    switch (zr::irandom_range(0, 2)) {
        case 0:
            zr::spawn<obj_barrilj6>(x, y);
            break;
        case 1:
            zr::spawn<obj_cactusj6>(x, y);
            break;
        default:
            zr::spawn<obj_piedraj6>(x, y);
            break;
    }
}

void obj_creadordecosasj6::on_step() {
    if (zr::physics_paused()) return;  // the field is frozen once the match is won
    x = zr::random_range(kFieldX0, kFieldX1);
    y = zr::random_range(kFieldY0, kFieldY1);
    if (creeiniciales == 0) {
        if (cuantas < kMaxObstacles && clear_of_all(kFillClearance)) spawn_one();
        if (cuantas >= kMaxObstacles) creeiniciales = 1;
    }
    // Counted every frame, so that a broken obstacle frees its place for the
    // timer to refill.
    cuantas = zr::count<obj_barrilj6>() + zr::count<obj_cactusj6>() + zr::count<obj_piedraj6>();
}

void obj_creadordecosasj6::on_timer(int n) {
    if (n != 0) return;
    if (!zr::physics_paused() && cuantas < kMaxObstacles && clear_of_all(kRefillClearance)) {
        spawn_one();
        cuantas += 1;
    }
    set_timer(0, zr::irandom_range(kRefillMin, kRefillMax));
}

}  // namespace game06

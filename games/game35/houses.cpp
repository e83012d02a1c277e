// The houses on fire, their fires, and the arena's meadow, lake and ceiling.
#include "games/game35/game35.h"

namespace game35 {

ZR_DEFINE(obj_suelo_j35) {
    t.sprite = "spr_suelo_j35";
    t.anim_speed = 0;
    t.depth = 20;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0.6};
}

ZR_DEFINE(obj_techo_j35) {
    t.visible = false;
    // The box reaches 60 px down from the origin, so its lower edge is what stops a climbing
    // plane.
    t.mask = zr::Shape::box(0, 0, kArenaWidth, 60);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0.1};
}

// Drawn over the buckets and planes that dip into it.
ZR_DEFINE(obj_agua_j35) {
    t.sprite = "spr_agua_j35";
    t.anim_speed = 0;
    t.depth = -12;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

namespace {

void define_house(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = 5;
    t.solid = true;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0.4, .restitution = 0.2};
}

}  // namespace

ZR_DEFINE(obj_casa1) {
    define_house(t, "spr_casa1");
}
ZR_DEFINE(obj_casa2) {
    define_house(t, "spr_casa2");
}

ZR_DEFINE(obj_fuegocasa) {
    t.sprite = "spr_fuegocasa";
    t.anim_speed = kFireAnim;
    // One less than the house's depth, which draws the flames in front of it.
    t.depth = 4;
}

House* House::of_side(int side) {
    return side == 1 ? static_cast<House*>(zr::first<obj_casa1>())
                     : static_cast<House*>(zr::first<obj_casa2>());
}

// Keeps the fire's id rather than a pointer, because the fire can be destroyed while the house
// lives on.
void House::on_create() {
    fuego = 0;
    if (zr::Entity* f = zr::spawn<obj_fuegocasa>(x, y - kFireAbove)) fuego = f->id();
}

void House::on_step() {
    update_fire();
}

// Runs every step and again straight from a bucket's douse, so it must stay harmless when
// repeated: once the fire is gone the lookup fails and it returns.
void House::update_fire() {
    zr::Entity* fire = zr::find(fuego);
    if (!fire) return;
    const int points = static_cast<int>(kScores.of(side()));
    if (points >= kFireOutAt) {
        fire->destroy();
        return;
    }
    // Worked out afresh from the score, never accumulated: 2 points give 1 - 0.2 * 2 = 0.6.
    fire->xscale = 1 - kFireShrinkPerPoint * points;
}

void obj_fuegocasa::on_create() {
    anim_speed = kFireAnim;
}

// The house sets only xscale; copying it here keeps the flames in proportion.
void obj_fuegocasa::on_step() {
    yscale = xscale;
}

}  // namespace game35

// The gunslingers in their carts and the stops at the ends of the rails.
#include <algorithm>
#include <cmath>

#include "games/game06/game06.h"

namespace game06 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_cow_boy_red", "spr_cow_boy_blue"};
constexpr kit::BySide<const char*> kHitSprite{"spr_jugador1j6dano", "spr_jugador2j6dano"};
constexpr kit::BySide<const char*> kFirstLoadSound{"snd_armado1j6", "snd_armado2j6"};
constexpr kit::BySide<const char*> kLoadedIcon{"sprite329", "sprite330"};

// The cart's body: the cowboy stands behind the origin and the gun points past
// it, so a bullet leaves the muzzle clear of its own shooter.
zr::Shape cart(int side) {
    return side == 1 ? zr::Shape::box(-56, -64, 14, 40) : zr::Shape::box(-14, -64, 56, 40);
}

void define_gunslinger(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.anim_speed = 0.2;
    t.depth = -10;
    t.mask = cart(side);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kGunslingerDensity,
                         .friction = 0,
                         .restitution = 0,
                         .linear_damping = kGunslingerDamping,
                         .angular_damping = kGunslingerDamping};
    t.touch(&Gunslinger::touch_top_stop);
    t.touch(&Gunslinger::touch_bottom_stop);
    t.touch(&Gunslinger::touch_red_bullet);
    t.touch(&Gunslinger::touch_blue_bullet);
}

}  // namespace

// ---- rail stops ----------------------------------------------------------------------

ZR_DEFINE(obj_topearribaj6) {
    t.sprite = "spr_topearribaj6";
    t.depth = 5;
    t.mask = zr::Shape::box(-24, -10, 24, 10);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

ZR_DEFINE(obj_topeabajoj6) {
    t.sprite = "spr_topeabajoj6";
    t.depth = 5;
    t.mask = zr::Shape::box(-24, -10, 24, 10);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

// ---- gunslingers ---------------------------------------------------------------------

ZR_DEFINE(obj_jugador1j6) {
    define_gunslinger(t, 1);
}
ZR_DEFINE(obj_jugador2j6) {
    define_gunslinger(t, 2);
}

Gunslinger* Gunslinger::of_side(int side) {
    return side == 1 ? static_cast<Gunslinger*>(zr::first<obj_jugador1j6>())
                     : static_cast<Gunslinger*>(zr::first<obj_jugador2j6>());
}

void Gunslinger::on_create() {
    direccion = side() == 1 ? 0 : 1;
    armado = 0;
    subim = 0;
    // The cart runs on its rail: a slider to the rail's top stop keeps it on
    // its vertical line and upright.
    if (obj_topearribaj6* rail = zr::nearest<obj_topearribaj6>(x, y)) {
        zr::joint_slider(*this, *rail, x, y,
                         zr::SliderOpts{.axis_x = 0, .axis_y = -100, .collide = true});
    }
    set_timer(0, kReloadFrames);
}

void Gunslinger::on_timer(int n) {
    if (n == 0) {
        // The first loading, a second after the arena starts.
        armado = 1;
        kit::sfx_unless_over(kFirstLoadSound[side()]);
    } else if (n == 1) {
        set_sprite(kSprite[side()]);
    }
}

void Gunslinger::on_step() {
    // A paused world (the match is won) holds the carts where they are.
    if (zr::physics_paused()) return;
    set_position(x, direccion == 0 ? y - kGlideStep : y + kGlideStep);
}

void Gunslinger::hit() {
    set_sprite(kHitSprite[side()]);
    set_timer(1, kHitFlashFrames);
}

void Gunslinger::on_draw() {
    draw_self();
    const double dx = side() == 1 ? x - 20 : x + 20;
    const double dy = y - 100;
    if (armado == 0) {
        subim = std::min(kDialMax, subim + kDialStep);
        zr::draw_sprite("spr_circularbar", std::round(subim), dx, dy);
    } else {
        subim = 0;
        zr::draw_sprite(kLoadedIcon[side()], 0, dx, dy);
    }
}

}  // namespace game06

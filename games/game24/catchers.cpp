// The two catchers walking the garden with their buckets.
#include "games/game24/game24.h"
#include "kit/particle_types.h"

namespace game24 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_jugador1j12_new", "spr_jugador2j12_new"};

void define_catcher(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.anim_speed = kWalkAnimSpeed;
    t.depth = 10;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Kinematic, .fixed_rotation = true};
}

}  // namespace

ZR_DEFINE(obj_jugador1j12_new) {
    define_catcher(t, 1);
    t.touch(&Catcher::touch_drop);
}
ZR_DEFINE(obj_jugador2j12_new) {
    define_catcher(t, 2);
    t.touch(&Catcher::touch_drop);
}

Catcher* Catcher::of_side(int side) {
    return side == 1 ? static_cast<Catcher*>(zr::first<obj_jugador1j12_new>())
                     : static_cast<Catcher*>(zr::first<obj_jugador2j12_new>());
}

void Catcher::on_step() {
    const bool moving = !kit::match_over();
    if (moving) set_position(x + (direccion == 1 ? kWalkStep : -kWalkStep), y);
    if (x > kRightBound[side()]) direccion = 0;
    if (x < kLeftBound[side()]) direccion = 1;
    // Red's picture faces right, blue's faces left.
    xscale = (side() == 1) == (direccion == 1) ? 1 : -1;
    anim_speed = moving ? kWalkAnimSpeed : 0;
}

// Nothing once the match is won.
void Catcher::button_pressed() {
    if (kit::match_over()) return;
    direccion = 1 - direccion;
}

void Catcher::touch_drop(game12::obj_aguaj12& d) {
    if (!d.alive()) return;
    if (d.y > y - kCatchHeight) {
        // Low on the side: the catcher walks into it and it bounces off,
        // thrown away from the catcher and a little up.
        const double away = d.x < x ? -1 : 1;
        d.set_velocity(away * kSideBounce, -std::fabs(d.vy()) * kSideBounceUp);
        return;
    }
    kScores.point_for(side());
    kit::sfx("snd_gotita");
    zr::spawn<obj_brillo>(d.x, y - kBucketTop);
    d.destroy();
}

void Catcher::on_draw() {
    zr::draw_sprite_ext("spr_sombraj12", 0, x, kGroundTop + 4, 1, 1, 0, 0xFFFFFF, 0.3);
    draw_self();
}

}  // namespace game24

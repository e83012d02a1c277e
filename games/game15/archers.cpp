// The two archers: the bow swing, drawing the bow and the shot.
#include <algorithm>
#include <cmath>

#include "games/game15/game15.h"

namespace game15 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_arquero1", "spr_arquero2"};
constexpr kit::BySide<const char*> kBackArm{"spr_bzotrasero", "spr_bzotrasero2"};
constexpr kit::BySide<const char*> kBow{"spr_arco1", "spr_arco2"};
constexpr kit::BySide<const char*> kBar{"spr_barrafzaarq_1", "spr_barrafuzaarq_2"};
// Multiplying both offsets by this mirrors blue's angles: at -40 degrees his bow points up and to
// the left.
constexpr kit::BySide<double> kFacing{1, -1};  // red aims right, blue left

void define_archer(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.anim_speed = 0.2;
    t.depth = 0;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

}  // namespace

ZR_DEFINE(obj_arquero1) {
    define_archer(t, 1);
    t.touch(&obj_arquero1::touch_arrow);
}
ZR_DEFINE(obj_arquero2) {
    define_archer(t, 2);
    t.touch(&obj_arquero2::touch_arrow);
}

Archer* Archer::of_side(int side) {
    return side == 1 ? static_cast<Archer*>(zr::first<obj_arquero1>())
                     : static_cast<Archer*>(zr::first<obj_arquero2>());
}

void Archer::on_step() {
    // Under the overlay the limits are not looked at.
    swing(!kit::match_over());
}

void Archer::swing(bool limits) {
    // Red sweeps 0..76 degrees, blue -76..0 (the same motion, mirrored).
    if (limits) {
        if (side() == 1) {
            if (rotacionarco <= 0) rotacion = 1;
            // The limit is tested before the step, so 74 still passes and the bow reaches 76
            // before it turns back.
            if (rotacionarco >= kSwingTop) rotacion = 0;
        } else {
            if (rotacionarco <= -kSwingTop) rotacion = 1;
            if (rotacionarco >= 0) rotacion = 0;
        }
    }
    rotacionarco += rotacion == 1 ? kSwingStep : -kSwingStep;
}

zr::Vec2 Archer::arrow_spawn() const {
    const double f = kFacing[side()];
    return {x + f * kArrowReach * zr::dcos(rotacionarco),
            y - f * kArrowReach * zr::dsin(rotacionarco)};
}

// Full power takes 25 held frames (100 / 4), but the bow is fully drawn after 8. The progress then
// stands at 3.2, just past its limit, and rounding keeps the picture at 3.
void Archer::button_held() {
    if (kit::match_over()) return;
    if (fuerza < kPowerFull) fuerza += kPowerStep;
    if (cambiarsubim < kDrawFull) cambiarsubim += kDrawStep;
    subim = static_cast<int>(std::lround(cambiarsubim));
}

void Archer::button_pressed() {
    if (!kit::match_over()) kit::sfx("snd_estirar");
}

// The bow relaxes even when the match is over, but no arrow leaves then. The shot must come before
// fuerza is cleared, because launch reads the power from it.
void Archer::button_released() {
    cambiarsubim = 0;
    subim = 0;
    if (kit::match_over()) return;
    shoot();
    fuerza = 0;
}

void Archer::shoot() {
    // A player tapping for minutes: the oldest arrows go first.
    std::vector<zr::Entity*> mine;
    if (side() == 1)
        for (obj_flecharoja* a : zr::all<obj_flecharoja>()) mine.push_back(a);
    else
        for (obj_flechaazul* a : zr::all<obj_flechaazul>()) mine.push_back(a);
    // Makes room for the arrow about to be spawned: with 30 in the arena one goes, leaving 29 plus
    // the new one. This counts on zr::all listing the oldest first.
    for (size_t i = 0; i + kMaxArrowsPerSide <= mine.size(); ++i) mine[i]->destroy();

    const zr::Vec2 at = arrow_spawn();
    zr::Entity* a = side() == 1 ? static_cast<zr::Entity*>(zr::spawn<obj_flecharoja>(at.x, at.y))
                                : static_cast<zr::Entity*>(zr::spawn<obj_flechaazul>(at.x, at.y));
    if (a) launch(*a);
}

// The offset from the archer to the arrow already points along the bow, so scaling it gives the
// direction and the strength together. At power 50, k is 50 / 2.5 / 3000 = 0.00667, and the 73 px
// offset gives an impulse of about 0.49. The arrow must still be at its spawn point when this
// runs.
void Archer::launch(zr::Entity& a) const {
    a.angle = rotacionarco;
    // Body angles run opposite to sprite angles, hence the minus sign here and in Arrow::on_step.
    a.set_body_angle(-rotacionarco);
    a.set_fixed_rotation(true);
    const double k = fuerza / kPowerDivisor / kImpulseDivisor;
    a.impulse(x, y, (a.x - x) * k, (a.y - y) * k);
}

// Drawn from back to front: rear arm, body, bow. The arm and the bow take the swing angle, while
// the body stays still.
void Archer::on_draw() {
    const double r = rotacionarco, f = kFacing[side()];
    zr::draw_sprite_ext(kBackArm[side()], 0, x + f * kBackArmReach * zr::dcos(r),
                        y - f * kBackArmReach * zr::dsin(r), 1, 1, r, 0xFFFFFF, 1);
    draw_self();
    zr::draw_sprite_ext(kBow[side()], subim, x, y, 1, 1, r, 0xFFFFFF, 1);
    // The power bar on its dark slot.
    const double bx = x + kBarDx, by = y + kBarDy;
    // The slot is as wide as full power plus 3 px on each side, as the bar grows one pixel per
    // point of power.
    zr::draw_rect(bx - 3, by - 3, bx + kPowerFull + 3, by + kBarHeight + 3, 0x1E1B2E, 0.6);
    if (fuerza > 0) zr::draw_sprite_part(kBar[side()], 0, 0, 0, fuerza, kBarHeight, bx, by);
}

}  // namespace game15

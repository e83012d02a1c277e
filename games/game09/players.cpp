// The two figures on the rope, and the chalk line between them.
#include "games/game09/game09.h"

namespace game09 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_jugador1j9", "spr_jugador2j9"};
constexpr kit::BySide<const char*> kYankSound{"snd_tirasogaj9", "snd_tirasoga2"};
constexpr kit::BySide<double> kOutwards{-1, 1};  // the way each side pulls

void define_figure(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.anim_speed = 0;
    t.depth = 0;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kFigureDensity,
                         .friction = 0,
                         .restitution = 0,
                         .linear_damping = kFigureDamping,
                         .angular_damping = 0,
                         .fixed_rotation = true};
}

// The rival's counter for a figure `d` px from the line; -1 leaves it as it is.
int counter_for_gap(double d) {
    for (int i = 0; i < 5; ++i)
        if (d >= kStepGaps[i]) return i;
    return -1;
}

}  // namespace

ZR_DEFINE(obj_limitej9) {
    t.sprite = "spr_limitej9";
    t.depth = 5;
}

ZR_DEFINE(obj_jugador1j9) {
    define_figure(t, 1);
    t.touch(&Figure::touch_line);
}
ZR_DEFINE(obj_jugador2j9) {
    define_figure(t, 2);
    t.touch(&Figure::touch_line);
}

Figure* Figure::of_side(int side) {
    return side == 1 ? static_cast<Figure*>(zr::first<obj_jugador1j9>())
                     : static_cast<Figure*>(zr::first<obj_jugador2j9>());
}

void obj_jugador1j9::on_step() {
    // The rope: tied once, as soon as the other figure is there, at the
    // distance the two stand apart.
    if (pegados == 0) {
        if (obj_jugador2j9* other = zr::first<obj_jugador2j9>()) {
            zr::joint_distance(*this, *other, x, y, other->x, other->y);
            pegados = 1;
        }
    }
    Figure::on_step();
}

void Figure::on_step() {
    // Once the match is decided the counters keep their last values.
    if (kScores.decided() || kit::match_over()) return;
    const int shown = counter_for_gap(zr::gap_to<obj_limitej9>(*this));
    if (shown >= 0) zr::global(kScores.name(kit::rival(side()))) = shown;
}

void Figure::touch_line(obj_limitej9&) {
    if (kit::match_over()) return;
    zr::global(kScores.name(kit::rival(side()))) = kit::kWinningScore;
}

void Figure::button_pressed() {
    frame = 0;
    anim_speed = kPullAnimSpeed;
}

void Figure::on_animation_end() {
    anim_speed = 0;
    frame = 0;
}

void Figure::button_released() {
    // The forced release under the result overlay yanks nothing.
    if (kit::match_over()) return;
    impulse(x, y, kOutwards[side()] * kYankImpulse, 0);
    kit::sfx(kYankSound[side()]);
}

void Figure::draw_shadow() {
    zr::draw_sprite_ext("spr_sombra43", 0, x + kOutwards[side()] * kShadowOffsetX,
                        y + kShadowOffsetY, 1, 1, 0, 0xFFFFFF, kShadowAlpha);
}

void Figure::on_draw() {
    draw_shadow();
    draw_self();
}

void obj_jugador1j9::on_draw() {
    Figure::on_draw();
    if (obj_jugador2j9* other = zr::first<obj_jugador2j9>())
        zr::draw_line(x, y, other->x, other->y, kRopeWidth, kRopeColour);
}

}  // namespace game09

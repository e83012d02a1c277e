// The knights: the march between the turning markers, the spinning aim and
// the throw.
#include "games/game16/game16.h"

namespace game16 {

namespace {

constexpr kit::BySide<const char*> kWithSword{"spr_p1j4_ce", "spr_p2j4_ce"};
constexpr kit::BySide<const char*> kWithoutSword{"spr_p1j4_se", "spr_p2j4_se"};
constexpr kit::BySide<const char*> kAimArrow{"spr_flechaapunta1j4", "spr_flechaapunta2j4"};
constexpr kit::BySide<double> kAimTurn{kAimStep, -kAimStep};
// Red's pictures face right, blue's left: the x scale when walking right.
constexpr kit::BySide<double> kFacingRight{1, -1};

void define_knight(zr::TypeInfo& t, int side) {
    t.sprite = kWithSword[side];
    t.anim_speed = kKnightAnimSpeed;
    t.depth = 0;
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Dynamic, .density = kKnightDensity, .fixed_rotation = true};
    t.touch(&Knight::touch_left);
    t.touch(&Knight::touch_right);
}

}  // namespace

ZR_DEFINE(obj_girarizqj16) {
    t.sprite = "spr_girarj16";
    t.visible = false;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}
ZR_DEFINE(obj_girarderj16) {
    t.sprite = "spr_girarj16";
    t.visible = false;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

ZR_DEFINE(obj_p1j4_2) {
    define_knight(t, 1);
    t.touch(&obj_p1j4_2::touch_sword);
}
ZR_DEFINE(obj_p2j4_2) {
    define_knight(t, 2);
    t.touch(&obj_p2j4_2::touch_sword);
}

Knight* Knight::of_side(int side) {
    return side == 1 ? static_cast<Knight*>(zr::first<obj_p1j4_2>())
                     : static_cast<Knight*>(zr::first<obj_p2j4_2>());
}

bool Knight::armed() const {
    return sprite() == kWithSword[side()];
}

void Knight::on_create() {
    walk_y_ = y;
}

void Knight::on_step() {
    // The result overlay freezes the arena (and the world no longer reports
    // the markers).
    if (kit::match_over()) return;
    // Put in place by hand: the walk, at the path's height, nothing carried
    // over from the world's step (gravity, a sword's push).
    set_position(x + (sentido == 1 ? kWalkStep : -kWalkStep), walk_y_);
    set_velocity(0, 0);
    xscale = sentido == 1 ? kFacingRight[side()] : -kFacingRight[side()];
}

void Knight::on_timer(int n) {
    if (n == 0) set_sprite(kWithSword[side()]);
}

void Knight::on_draw() {
    zr::draw_sprite_ext("spr_sombraj16", 0, x, walk_y_ + kShadowDrop, 1, 1, 0, 0xFFFFFF, 1);
    draw_self();
    if (!kit::match_over()) rotacion += kAimTurn[side()];
    if (armed())
        zr::draw_sprite_ext(kAimArrow[side()], 0, x, y, kAimArrowScale, kAimArrowScale, rotacion,
                            0xFFFFFF, 1);
}

void Knight::button_pressed() {
    if (!armed()) return;
    if (side() == 1)
        zr::spawn<obj_espada1j4>(x, y);
    else
        zr::spawn<obj_espada2j4>(x, y);
    set_sprite(kWithoutSword[side()]);
    set_timer(0, kReloadFrames);
}

}  // namespace game16

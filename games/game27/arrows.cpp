// The arrows (the duel's flight and fading) and the one-sided catches.
#include "games/game27/game27.h"

namespace game27 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_flecharoja", "spr_flechaazul"};

void define_arrow(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.depth = -2;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = game15::kArrowDensity,
                         .friction = game15::kArrowFriction,
                         .restitution = game15::kArrowRestitution,
                         .fixed_rotation = true,
                         .bullet = true};
    t.touch(&Arrow::touch_catch);
}

}  // namespace

ZR_DEFINE(obj_suelo27) {
    t.sprite = "spr_suelo27";
    t.visible = false;  // the arena's picture shows the ground
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0.6};
}

ZR_DEFINE(obj_flecharoja_new) {
    define_arrow(t, 1);
}
ZR_DEFINE(obj_flechaazul_new) {
    define_arrow(t, 2);
}

void Arrow::touch_catch(game15::obj_solidoladoj15& body) {
    // Only the face towards this arrow's archer holds it.
    const bool facing = side() == 1 ? x < body.x : x > body.x;
    if (dano != 0 || !facing) return;
    stick(body);
    kit::sfx("snd_caepelota");
}

}  // namespace game27

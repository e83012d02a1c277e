// The hands: the dart out and back, the grab and the point, and the hand
// drawn closed on the pizza while it holds it.
#include "games/game31/game31.h"

namespace game31 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_mano_roja", "spr_mano_azul"};
constexpr kit::BySide<const char*> kHeldPizza{"spr_pizza", "spr_pizza2"};
constexpr kit::BySide<const char*> kShadow{"spr_sombramano1j31", "spr_sombramano2j31"};

void define_hand(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.anim_speed = 0;
    t.depth = -20;
    // The palm only: the arm behind it never touches anything.
    t.mask = side == 1 ? zr::Shape::box(kPalmBack, -kPalmHalfHeight, kPalmFront, kPalmHalfHeight)
                       : zr::Shape::box(-kPalmFront, -kPalmHalfHeight, -kPalmBack, kPalmHalfHeight);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kHandDensity,
                         .friction = 0,
                         .restitution = 0,
                         .fixed_rotation = true,
                         .sensor = true};
    t.touch(&Hand::touch_pizza);
}

}  // namespace

ZR_DEFINE(obj_mano1j31) {
    define_hand(t, 1);
}
ZR_DEFINE(obj_mano2j31) {
    define_hand(t, 2);
}

Hand* Hand::of_side(int side) {
    return side == 1 ? static_cast<Hand*>(zr::first<obj_mano1j31>())
                     : static_cast<Hand*>(zr::first<obj_mano2j31>());
}

void Hand::on_create() {
    avanzar = 0;
    puedoavanzar = 1;
    tengopizza = 0;
    xinicial = x;
    yinicial = y;
    set_fixed_rotation(true);
    set_velocity(vx(), 0);
    // The slider to the counter's edge keeps the hand on its line and upright.
    if (game07::obj_solidoj7* edge = zr::first<game07::obj_solidoj7>()) {
        const double ax = side() == 1 ? x : 64, ay = side() == 1 ? y : 64;
        zr::joint_slider(*this, *edge, ax, ay,
                         zr::SliderOpts{.axis_x = 1, .axis_y = 0, .collide = false});
    }
}

void Hand::button_pressed() {
    if (avanzar != 0 || puedoavanzar != 1) return;  // still out or on its way back
    avanzar = 1;
    puedoavanzar = 0;
    set_timer(0, kReachFrames);
    kit::sfx_unless_over("snd_flecha2");
}

void Hand::on_step() {
    // A paused world (the match is won) holds the hands where they are.
    if (zr::physics_paused()) return;
    // The body keeps its place in single precision: a hand at 339.9998 is at
    // 340, so each comparison allows half a pixel.
    constexpr double e = kPositionSlack;
    if (side() == 1) {
        if (avanzar == 1 && x < kRedReachX - e && puedoavanzar == 1) set_position(x + kStep, y);
        if (avanzar == 0 && x > xinicial + e) set_position(x - kStep, y);
        if (x <= xinicial + e) puedoavanzar = 1;
    } else {
        if (avanzar == 1 && x > xinicial - kBlueReach + e && puedoavanzar == 1)
            set_position(x - kStep, y);
        if (avanzar == 0 && x < xinicial - e) set_position(x + kStep, y);
        if (x >= xinicial - e) puedoavanzar = 1;
    }
}

void Hand::on_timer(int n) {
    if (n == 0) {
        // The reach is over: the hand pulls back and is ready once home.
        avanzar = 0;
        puedoavanzar = 0;
    } else if (n == 1) {
        kScores.point_for(side());
        tengopizza = 0;
    }
}

void Hand::touch_pizza(obj_pizza& p) {
    if (tengopizza != 0) return;
    // Both hands on the pizza in one frame: they are then equally far out
    // (they mirror each other), so a coin decides whose it is; the pizza goes
    // to one hand only.
    Hand* rival = of_side(3 - side());
    if (rival && rival->tengopizza == 0 && rival->reach() >= reach() && zr::irandom(1) == 1) {
        rival->grab(p);
        return;
    }
    grab(p);
}

void Hand::grab(obj_pizza& p) {
    p.destroy();
    tengopizza = 1;
    set_timer(1, kPointDelay);
    kit::sfx_unless_over("snd_bien");
}

void Hand::on_draw() {
    zr::draw_sprite(kShadow[side()], 0, x + 10, yinicial + 14);
    if (tengopizza == 0) {
        zr::draw_sprite(sprite(), 0, x, y);
        return;
    }
    const double ahead = side() == 1 ? kPalmOffset : -kPalmOffset;
    zr::draw_sprite(kHeldPizza[side()], 0, x + ahead, yinicial);
    zr::draw_sprite(sprite(), 1, x, yinicial);
}

}  // namespace game31

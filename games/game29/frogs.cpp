// The frogs on their lily pads: the place picked at the start, the spinning
// aim, the shot of the tongue and the wait for the next one.
#include "games/game29/game29.h"

namespace game29 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_ranaj29_1", "spr_ranaj29_2"};
constexpr kit::BySide<const char*> kAimArrow{"spr_flechaapunta1j4", "spr_flechaapunta2j4"};
constexpr kit::BySide<double> kAimTurn{kAimStep, -kAimStep};

void define_frog(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.anim_speed = 0;
    t.depth = 0;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

void define_tongue(zr::TypeInfo& t) {
    t.sprite = "spr_lenguaj29";
    t.depth = 2;  // out of the frog's mouth, under its head
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

}  // namespace

ZR_DEFINE(obj_hoja_frog) {
    t.sprite = "spr_hoja_frog";
    t.depth = 10;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

ZR_DEFINE(obj_lengua) {
    define_tongue(t);
}
ZR_DEFINE(obj_lengua2) {
    define_tongue(t);
}

ZR_DEFINE(obj_jugador1j5_new_new) {
    define_frog(t, 1);
}
ZR_DEFINE(obj_jugador2j5_new_new) {
    define_frog(t, 2);
}

// Any side other than 1 means blue; the result is null while that frog doesn't exist.
Frog* Frog::of_side(int side) {
    return side == 1 ? static_cast<Frog*>(zr::first<obj_jugador1j5_new_new>())
                     : static_cast<Frog*>(zr::first<obj_jugador2j5_new_new>());
}

Tongue* tongue_of(int side) {
    return side == 1 ? static_cast<Tongue*>(zr::first<obj_lengua>())
                     : static_cast<Tongue*>(zr::first<obj_lengua2>());
}

void Frog::on_create() {
    anim_speed = 0;
    // The draw includes 2, and each frog draws its own. This replaces the spot the room gave it:
    // red drawing 1 moves to (304, 304), with its pad at y 320.
    posicion = zr::irandom(2);
    set_position(kPlaceX[posicion][side()], kPlaceY[posicion][side()]);
    zr::spawn<obj_hoja_frog>(x, y + kPadDrop);
}

void Frog::on_step() {
    // The open mouth while the tongue is out.
    frame = tongue_of(side()) ? 1 : 0;
    // Repeated every step after the match, because the red button's timer can still start the buzz
    // again. One frog is enough to do it.
    if (side() == 1 && kit::match_over()) zr::stop_sound("snd_zumbido");
}

void Frog::on_timer(int n) {
    if (n == 1) listo = 1;
}

void Frog::on_draw() {
    draw_self();
    // The aim advances here, once per draw, even during the reload, and is never wrapped: 5
    // degrees a frame makes a full turn in 72 frames. The bot predicts its shots from the same
    // step.
    if (!kit::match_over()) rotacion += kAimTurn[side()];
    if (listo == 1) zr::draw_sprite_ext(kAimArrow[side()], 0, x, y, 1, 1, rotacion, 0xFFFFFF, 1);
}

void Frog::button_pressed() {
    // A press during the wait is dropped, not kept for later.
    if (tongue_of(side()) || listo != 1) return;
    Tongue* t = side() == 1 ? static_cast<Tongue*>(zr::spawn<obj_lengua>(x, y))
                            : static_cast<Tongue*>(zr::spawn<obj_lengua2>(x, y));
    // Body angles run the opposite way to the aim, hence the minus sign. It is set once, so the
    // tongue holds its angle while the arrow spins on.
    if (t) t->set_body_angle(-rotacion);
    listo = 0;
    // Counted from the press: the tongue goes after 10 frames, and the frog is ready again after
    // 60.
    set_timer(1, kReloadFrames);
}

void Tongue::on_create() {
    kit::sfx("snd_lanzarj2");
    set_timer(0, kTongueFrames);
}

void Tongue::on_timer(int n) {
    if (n == 0) destroy();
}

}  // namespace game29

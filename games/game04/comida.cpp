// The food, the pen's walls and the shadows on the floor.
#include <cmath>

#include "games/game04/juego4.h"
#include "kit/shared.h"

namespace juego4 {

namespace {

// A touch handler of the food for one eating stage (not for the base type, so
// the last stage neither collides with the food nor makes it crunch).
template <class Etapa>
void muerde(zr::TypeInfo& t) {
    t.touches.push_back({&Etapa::type_info, [](zr::Entity& self, zr::Entity& otra) {
                             static_cast<obj_comidaj4&>(self).touch_comedor(
                                 static_cast<obj_padrecolisionador&>(otra));
                         }});
}

}  // namespace

// ---- food -------------------------------------------------------------------------------

ZR_DEFINE(obj_comidaj4) {
    t.sprite = "spr_comidaj4";
    t.depth = 10;  // lies on the floor, under the creatures
    t.anim_speed = 0;
    t.mask = zr::Shape::circle(0, 0, kRadioComida);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
    muerde<obj_jugador1j4>(t);
    muerde<obj_jugador1j4_1>(t);
    muerde<obj_jugador1j4_2>(t);
    muerde<obj_jugador1j4_3>(t);
    muerde<obj_jugador1j4_4>(t);
    muerde<obj_jugador2j4>(t);
    muerde<obj_jugador2j4_1>(t);
    muerde<obj_jugador2j4_2>(t);
    muerde<obj_jugador2j4_3>(t);
    muerde<obj_jugador2j4_4>(t);
}

void obj_comidaj4::on_create() {
    // The first food of a match comes silently.
    if (zr::global("puntajej1j4").num() != 0 || zr::global("puntajej2j4").num() != 0)
        kit::sfx("snd_obst1");
}

void obj_comidaj4::on_step() {
    ++edad;
}

void obj_comidaj4::touch_comedor(obj_padrecolisionador& /*comedor*/) {
    if (crujido == zr::rt().frame()) return;
    crujido = zr::rt().frame();
    kit::sfx("snd_comerj4");
}

void obj_comidaj4::on_draw() {
    // Pops in, then bobs gently so it catches the eye.
    double pop = 1;
    if (edad < 12) {  // ease out with a little overshoot
        const double u = edad / 12.0 - 1;
        pop = 1 + 2.7 * u * u * u + 1.7 * u * u;
    }
    const double alto = 1 + std::sin(edad * 0.08);  // 0..2, as its shadow
    zr::draw_sprite_ext(sprite(), 0, x, y - 2 - 3 * alto, pop, pop, 6 * std::sin(edad * 0.05),
                        blend, alpha);
}

// ---- walls --------------------------------------------------------------------------------

ZR_DEFINE(obj_paredj4) {
    t.visible = false;  // the background draws the pen's fence
    t.solid = true;
    t.mask = zr::Shape::box(-16, -16, 16, 16);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = kFriccion};
    t.collide_with<obj_padrecolisionador>();
}

// ---- shadows ------------------------------------------------------------------------------

ZR_DEFINE(obj_sombrasj4) {
    t.depth = 20;  // on the floor, under the food and the creatures
}

void obj_sombrasj4::on_draw() {
    // The shadow sprite is a soft disc 100 px across: scale it to each body and
    // drop it a little down and to the right, as if lit from the upper left.
    for (obj_padrecolisionador* c : zr::all<obj_padrecolisionador>()) {
        const double d = kRadio[c->etapa()] * 1.12 / 44.0;  // its disc is 44 px in radius
        zr::draw_sprite_ext("spr_sombraj4", 0, c->x + 7, c->y + 12, d, d * 0.92, 0, 0xFFFFFF, 1);
    }
    if (obj_comidaj4* f = zr::first<obj_comidaj4>()) {
        // The food bobs above the grass: its shadow shrinks as it rises.
        const double alto = 1 + std::sin(f->edad * 0.08);  // 0..2
        const double d = 0.68 * (1 - 0.08 * alto);
        zr::draw_sprite_ext("spr_sombraj4", 0, f->x + 4, f->y + 32, d, d * 0.35, 0, 0xFFFFFF, 1);
    }
}

}  // namespace juego4

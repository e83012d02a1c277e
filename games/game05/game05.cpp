#include "games/game05/game05.h"

#include <algorithm>

#include "kit/shared.h"

namespace game05 {

namespace {

bool se_solapan_en_x(const zr::Box& a, const zr::Box& b) {
    return a.left < b.right && b.left < a.right;
}

}  // namespace

// ---- stops -------------------------------------------------------------------

ZR_DEFINE(obj_sensorbolaj5_sup) {
    t.sprite = "spr_sensorbolaj5_sup";
    t.depth = -10;  // the bracket hides the weight's ring at the top
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

ZR_DEFINE(obj_sensorbolaj5_inf) {
    t.sprite = "spr_sensorbolaj5_inf";
    t.depth = 5;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

// ---- weights -------------------------------------------------------------------

static void definir_bola(zr::TypeInfo& t) {
    t.sprite = "spr_pesaj5";
    t.anim_speed = 0;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kDensidadBola,
                         .friction = kFriccionBola,
                         .restitution = kRestitucionBola,
                         .linear_damping = kAmortiguacionBola,
                         .angular_damping = kAmortiguacionBola,
                         .fixed_rotation = true,
                         .sensor = true};
}

ZR_DEFINE(bola1_j5) {
    definir_bola(t);
    t.touch(&BolaJ5::tocar_tope);
    t.touch(&BolaJ5::tocar_fondo);
}

ZR_DEFINE(bola2_j5) {
    definir_bola(t);
    t.touch(&BolaJ5::tocar_tope);
    t.touch(&BolaJ5::tocar_fondo);
}

void BolaJ5::on_create() {
    variablebajar = zr::random_range(kBajarPrimeraMin, kBajarPrimeraMax);
    tiempobajar = zr::random_range(kEsperaPrimeraMin, kEsperaPrimeraMax);
    frame = is<bola2_j5>() ? 1 : 0;
    set_timer(0, kTicTac);
}

void BolaJ5::on_step() {
    // A paused world (the match is won) holds the weights where they are.
    if (zr::physics_paused()) return;
    if (movimiento == 1 && tiempobajar <= 0) bajar(variablebajar);
    if (movimiento == -1) subir(kSubida);
    if (tiempobajar > -1) tiempobajar -= 1;
    if (zr::gap_to<obj_sensorbolaj5_inf>(*this) > kDistanciaSonido) puedosonarcaida = 1;
}

// A fall of up to 80 px in one frame would jump clean over a thin stop: the
// step looks for a stop under the weight between where it is and where it is
// going, and ends the step on that stop so the contact turns it back.
void BolaJ5::bajar(double dy) {
    const zr::Box b = bbox();
    for (obj_sensorbolaj5_inf* s : zr::all<obj_sensorbolaj5_inf>()) {
        const zr::Box sb = s->bbox();
        if (!se_solapan_en_x(b, sb) || sb.bottom <= b.bottom) continue;
        dy = std::min(dy, std::max(0.0, sb.top + kSolape - b.bottom));
    }
    set_position(x, y + dy);
    set_velocity(0, 0);
}

void BolaJ5::subir(double dy) {
    const zr::Box b = bbox();
    for (obj_sensorbolaj5_sup* s : zr::all<obj_sensorbolaj5_sup>()) {
        const zr::Box sb = s->bbox();
        if (!se_solapan_en_x(b, sb) || sb.top >= b.top) continue;
        dy = std::min(dy, std::max(0.0, b.top - (sb.bottom - kSolape)));
    }
    set_position(x, y - dy);
    set_velocity(0, 0);
}

void BolaJ5::on_timer(int n) {
    if (n != 0) return;
    if (movimiento == -1 && !kit::win_shown()) kit::sfx("snd_tictacj5");
    set_timer(0, kTicTac);
}

void BolaJ5::tocar_tope(obj_sensorbolaj5_sup&) {
    movimiento = 1;
    puedolastimar = 1;
}

void BolaJ5::tocar_fondo(obj_sensorbolaj5_inf&) {
    movimiento = -1;
    variablebajar = zr::random_range(kBajarMin, kBajarMax);
    tiempobajar = zr::random_range(kEsperaMin, kEsperaMax);
    if (puedosonarcaida == 1) {
        kit::sfx("snd_bajoj5");
        puedosonarcaida = 0;
    }
}

void BolaJ5::on_draw() {
    // The chain runs from the pulley down to the weight's ring.
    if (obj_sensorbolaj5_sup* tope = zr::nearest<obj_sensorbolaj5_sup>(x, y)) {
        for (double cy = y - kArgolla - kEslabon / 2; cy > tope->y + kEslabon / 2; cy -= kEslabon)
            zr::draw_sprite("spr_cadenaj5", 0, x, cy);
    }
    draw_self();
}

// ---- players ---------------------------------------------------------------------

static void definir_jugador(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = 0;
}

ZR_DEFINE(obj_jugador1j5) {
    definir_jugador(t, "spr_jugador1j5");
    t.depth = 2;
    t.touch(&obj_jugador1j5::tocar_bola);
}

ZR_DEFINE(obj_jugador2j5) {
    definir_jugador(t, "spr_jugador2_j5");
    t.depth = 2;
    t.touch(&obj_jugador2j5::tocar_bola);
}

void JugadorJ5::on_step() {
    frame = agachado == 0 ? 0 : 1;
}

void JugadorJ5::golpe(BolaJ5& bola) {
    if (static_cast<int>(frame) != 0 || bola.puedolastimar != 1) return;
    kit::sfx("snd_hachasedestruye");
    zr::global(puntaje_rival()) += 1;
    set_sprite("spr_digdano");
    blend = tinte_dano();
    set_timer(0, kDano);
    bola.puedolastimar = 0;
}

void JugadorJ5::on_timer(int n) {
    if (n != 0) return;
    set_sprite(sprite_normal());
    blend = 0xFFFFFF;
}

void JugadorJ5::on_draw() {
    // The weight's shadow on the floor grows and darkens as it comes down.
    if (BolaJ5* bola = mi_bola()) {
        const double cerca = std::clamp((bola->y - bola->ystart) / kRecorrido, 0.0, 1.0);
        zr::draw_sprite_ext("spr_sombraj5", 0, bola->x, y + 2, 0.6 + 0.5 * cerca, 0.6 + 0.5 * cerca,
                            0, 0xFFFFFF, 0.25 + 0.45 * cerca);
    }
    draw_self();
}

// ---- buttons -----------------------------------------------------------------------

ZR_DEFINE(obj_boton1j5) {}
ZR_DEFINE(obj_boton2j5) {}

}  // namespace game05

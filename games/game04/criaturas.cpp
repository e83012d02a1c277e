// The creatures: one base type, twelve stages that replace each other.
#include <cmath>

#include "games/game04/juego4.h"
#include "kit/shared.h"

namespace juego4 {

namespace {

using Tipo = zr::TypeInfo& (*)();

// Stage by side: row 0 red, row 1 blue.
const Tipo kTipos[2][kEtapas] = {
    {&obj_jugador1j4::type_info, &obj_jugador1j4_1::type_info, &obj_jugador1j4_2::type_info,
     &obj_jugador1j4_3::type_info, &obj_jugador1j4_4::type_info, &obj_jugador1j4_5::type_info},
    {&obj_jugador2j4::type_info, &obj_jugador2j4_1::type_info, &obj_jugador2j4_2::type_info,
     &obj_jugador2j4_3::type_info, &obj_jugador2j4_4::type_info, &obj_jugador2j4_5::type_info},
};

// What the stages differ in: art, size, and whether they eat.
void etapa(zr::TypeInfo& t, int lado, int n) {
    static const char* const kSprites[2][kEtapas] = {
        {"spr_jugador1j4", "spr_jugador1j4_1", "spr_jugador1j4_2", "spr_jugador1j4_3",
         "spr_jugador1j4_4", "spr_jugador1j4_5"},
        {"spr_jugador2j4", "spr_jugador2j4_1", "spr_jugador2j4_2", "spr_jugador2j4_3",
         "spr_jugador2j4_4", "spr_jugador2j4_5"},
    };
    const double r = kRadio[n];
    const double area = zr::kPi * (r / kPixelsPorMetro) * (r / kPixelsPorMetro);
    t.sprite = kSprites[lado - 1][n];
    t.mask = zr::Shape::circle(0, 0, r);
    t.body = zr::BodyDef{.density = kMasaCriatura / area,
                         .friction = kFriccion,
                         .restitution = kRestitucion,
                         .linear_damping = kAmortiguacion};
    // The last stage has no food handler: it passes through the food.
    if (n < kEtapas - 1) t.touch(&obj_padrecolisionador::touch_comida);
}

}  // namespace

// ---- base type ----------------------------------------------------------------------

ZR_DEFINE(obj_padrecolisionador) {
    t.solid = true;  // food never appears on a creature
    t.anim_speed = 0;
    t.touch(&obj_padrecolisionador::touch_criatura);
}

int obj_padrecolisionador::lado() const {
    for (int l = 0; l < 2; ++l)
        for (int n = 0; n < kEtapas; ++n)
            if (&type() == &kTipos[l][n]()) return l + 1;
    return 0;
}

int obj_padrecolisionador::etapa() const {
    for (const auto& fila : kTipos)
        for (int n = 0; n < kEtapas; ++n)
            if (&type() == &fila[n]()) return n;
    return 0;
}

obj_padrecolisionador* criatura(int lado) {
    for (obj_padrecolisionador* c : zr::all<obj_padrecolisionador>())
        if (c->lado() == lado) return c;
    return nullptr;
}

void obj_padrecolisionador::on_timer(int n) {
    if (n == 0) puedesonar = 1;
}

void obj_padrecolisionador::on_step() {
    ++edad;
    if (avanzando == 0) {
        // Spin on the spot; zeroing the velocity means a push never drifts it.
        // Kept within -180..180 so the angle never grows out of precision.
        set_body_angle(std::remainder(body_angle() + (lado() == 2 ? -kGiro : kGiro), 360.0));
        set_velocity(0, 0);
    } else {
        set_fixed_rotation(true);
        // Red's art faces along its drawn angle, blue's the opposite way.
        const double rumbo = lado() == 2 ? angle + 180 : angle;
        set_position(x + zr::lengthdir_x(kPaso, rumbo), y + zr::lengthdir_y(kPaso, rumbo));
    }
}

void obj_padrecolisionador::touch_criatura(obj_padrecolisionador& /*otra*/) {
    if (puedesonar == 1 && !zr::sound_playing("snd_grrrj4")) {
        kit::sfx("snd_grrrj4");
        puedesonar = 0;
        set_timer(0, alarmasonar);
    }
}

void obj_padrecolisionador::touch_comida(obj_comidaj4& comida) {
    const int l = lado();
    const int n = etapa();
    if (l == 0 || n >= kEtapas - 1) return;
    // The eater is always older than the food, so its handler runs first and
    // the food's own would never come: the food answers the bite before it goes.
    comida.touch_comedor(*this);

    zr::Entity* nueva = zr::rt().spawn(kTipos[l - 1][n + 1](), x, y);
    if (nueva) {
        nueva->set_body_angle(body_angle());
        nueva->angle = angle;
        nueva->set_velocity(vx(), vy());
    }
    zr::global(l == 1 ? "puntajej1j4" : "puntajej2j4") += 1;
    comida.destroy();
    destroy();
}

void obj_padrecolisionador::on_draw() {
    // A little pop as a new stage grows in, a slow breath while spinning and a
    // quick waddle while running. Drawing only: the body keeps its size.
    const double pop = edad < 12 ? 1 + 0.22 * std::sin(edad / 12.0 * zr::kPi) : 1;
    const double t = static_cast<double>(zr::rt().frame());
    const double aliento = avanzando ? 0.05 * std::sin(t * 0.9) : 0.025 * std::sin(t * 0.12);
    zr::draw_sprite_ext(sprite(), frame, x, y, xscale * pop * (1 + aliento),
                        yscale * pop * (1 - aliento), angle, blend, alpha);

    // Crumbs of the food it just ate fly off the new stage.
    if (etapa() > 0 && edad < 14) {
        const double u = edad / 14.0;
        const double r = kRadio[etapa()];
        for (int i = 0; i < 7; ++i) {
            const double d = angle + i * 360.0 / 7 + 20;
            const double cx = x + zr::lengthdir_x(r + 6 + 50 * u, d);
            const double cy = y + zr::lengthdir_y(r + 6 + 50 * u, d) + 30 * u * u;
            const double cr = 6.5 * (1 - u) + 1;
            zr::draw_circle(cx, cy, cr + 2, 0x1E1B2E, 1 - u * 0.6);
            zr::draw_circle(cx, cy, cr, i % 2 ? 0xFFC93C : 0xE0A100, 1 - u * 0.6);
        }
    }
}

// ---- the twelve stages ---------------------------------------------------------------

ZR_DEFINE(obj_jugador1j4) {
    etapa(t, 1, 0);
}
ZR_DEFINE(obj_jugador1j4_1) {
    etapa(t, 1, 1);
}
ZR_DEFINE(obj_jugador1j4_2) {
    etapa(t, 1, 2);
}
ZR_DEFINE(obj_jugador1j4_3) {
    etapa(t, 1, 3);
}
ZR_DEFINE(obj_jugador1j4_4) {
    etapa(t, 1, 4);
}
ZR_DEFINE(obj_jugador1j4_5) {
    etapa(t, 1, 5);
}
ZR_DEFINE(obj_jugador2j4) {
    etapa(t, 2, 0);
}
ZR_DEFINE(obj_jugador2j4_1) {
    etapa(t, 2, 1);
}
ZR_DEFINE(obj_jugador2j4_2) {
    etapa(t, 2, 2);
}
ZR_DEFINE(obj_jugador2j4_3) {
    etapa(t, 2, 3);
}
ZR_DEFINE(obj_jugador2j4_4) {
    etapa(t, 2, 4);
}
ZR_DEFINE(obj_jugador2j4_5) {
    etapa(t, 2, 5);
}

}  // namespace juego4

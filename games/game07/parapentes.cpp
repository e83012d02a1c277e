// The fliers, the shells and their smoke, and the walls.
#include <algorithm>
#include <cmath>

#include "games/game06/efectos.h"
#include "games/game07/game07.h"
#include "kit/shared.h"

namespace game07 {

using game06::escombros::A;
using game06::escombros::B;
using game06::escombros::C;
using game06::escombros::D;

namespace {
constexpr uint32_t kRojoExplosion = 0xFF0000;
}  // namespace

// ---- walls -------------------------------------------------------------------------

ZR_DEFINE(obj_solidoj7) {
    t.sprite = "spr_solidoj7";
    t.depth = 10;
    t.mask = zr::Shape::box(0, 0, 40, 40);
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kFriccionPared, .restitution = kRestitucionPared};
}

ZR_DEFINE(obj_solido2j7) {
    t.sprite = "spr_solido2j7";
    t.depth = 10;
    t.mask = zr::Shape::box(0, 0, 40, 40);
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kFriccionPared, .restitution = kRestitucionPared};
}

// ---- fliers ---------------------------------------------------------------------------

namespace {

// The pilot, the propeller cage and the wing seen from above, facing right.
// The front edge stays 8 px short of where a shell leaves.
constexpr double kAtras = 32, kDelante = 44, kMedioAncho = 52;

void definir_parapente(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = -20;
    t.mask = zr::Shape::box(-kAtras, -kMedioAncho, kDelante, kMedioAncho);
    const double area_m2 =
        ((kAtras + kDelante) / kPixelsPorMetro) * (2 * kMedioAncho / kPixelsPorMetro);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kMasaParapente / area_m2,
                         .friction = 0,
                         .restitution = 0,
                         .sensor = true};
    t.touch(&ParapenteJ7::tocar_proyectil);
}

}  // namespace

ZR_DEFINE(obj_jugador1j7) {
    definir_parapente(t, "spr_jugador1j7");
}
ZR_DEFINE(obj_jugador2j7) {
    definir_parapente(t, "spr_jugador2j7");
}

void ParapenteJ7::on_create() {
    avanzando = 0;
    rotacion = lado() == 1 ? kGiro : -kGiro;
    velocidadmotor = kMotorLento;
    puedesonarcarga1 = puedesonarcarga2 = 0;
    if (lado() == 2) set_body_angle(180);
    set_timer(0, kMotorLento);
}

void ParapenteJ7::on_timer(int n) {
    if (n != 0) return;
    // Once the match is won (or the sound is off) the motor stays silent for
    // the rest of the room.
    if (kit::sound_on() && !kit::win_shown()) {
        zr::play_sound("snd_paramotor");
        set_timer(0, velocidadmotor);
    }
}

void ParapenteJ7::on_step() {
    // A paused world (the match is won) holds the fliers where they are.
    if (zr::physics_paused()) return;
    if (avanzando == 0) {
        set_body_angle(body_angle() - rotacion);
        set_velocity(0, 0);
    } else {
        set_fixed_rotation(true);
        const double a = -body_angle();
        // The fliers meet the outer wall: driving into it slides along it, so a
        // flier can never end up lost off the field.
        const double nx = std::clamp(x + zr::lengthdir_x(kPaso, a), kCampoIzquierda + kRadioParapente,
                                     kCampoDerecha - kRadioParapente);
        const double ny = std::clamp(y + zr::lengthdir_y(kPaso, a), kCampoArriba + kRadioParapente,
                                     kCampoAbajo - kRadioParapente);
        set_position(nx, ny);
    }
    velocidadmotor = avanzando == 1 ? kMotorRapido : kMotorLento;

    if (kit::sound_on()) {
        const int sub = static_cast<int>(std::lround(frame));
        if (sub == 0) {
            puedesonarcarga1 = puedesonarcarga2 = 1;
        } else if (sub == 1 && puedesonarcarga1 == 1) {
            zr::play_sound(lado() == 1 ? "snd_paso1disp" : "snd_paso1j2disp");
            puedesonarcarga1 = 0;
        } else if (sub == 2 && puedesonarcarga2 == 1) {
            zr::play_sound(lado() == 1 ? "snd_paso2disp" : "snd_paso2j2disp");
            puedesonarcarga2 = 0;
        }
    }
}

void ParapenteJ7::on_draw() {
    // The flier's shadow on the field below, then the flier.
    zr::draw_sprite_ext("spr_sombraj7", 0, x + 18, y + 26, 1, 1, angle, 0xFFFFFF, 1);
    draw_self();
}

void ParapenteJ7::tocar_proyectil(obj_proyectilj7&) {
    game06::esparcir<obj_particulas>(kParticulasGolpe, *this,
                                     {lado() == 1 ? kEscombroRojo : kEscombroAzul, A, B});
    zr::effect_create(zr::EffectKind::Explosion, x, y, zr::EffectSize::Medium, kRojoExplosion);
}

// ---- shells ---------------------------------------------------------------------------------

ZR_DEFINE(obj_proyectilj7) {
    t.sprite = "spr_proyectilj7";
    t.depth = -10;
    t.mask = zr::Shape::circle(0, 0, kRadioProyectil);
    const double r_m = kRadioProyectil / kPixelsPorMetro;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kMasaProyectil / (M_PI * r_m * r_m),
                         .friction = kFriccionProyectil,
                         .restitution = kRestitucionProyectil,
                         .fixed_rotation = true,
                         .bullet = true};
    t.touch(&obj_proyectilj7::tocar_pared);
    t.touch(&obj_proyectilj7::tocar_pared2);
    t.touch(&obj_proyectilj7::tocar_proyectil);
    t.touch(&obj_proyectilj7::tocar_rojo);
    t.touch(&obj_proyectilj7::tocar_azul);
}

void obj_proyectilj7::on_create() {
    set_fixed_rotation(true);
    golpes = 0;
    kit::sfx("snd_dispararj7");
    zr::effect_create(zr::EffectKind::Explosion, x, y, zr::EffectSize::Small, kRojoExplosion);
    set_timer(1, 1);
}

void obj_proyectilj7::on_timer(int n) {
    if (n != 1) return;
    if (!zr::physics_paused()) zr::spawn<obj_rastroj7>(x, y + zr::random_range(-10, 10));
    set_timer(1, 1);
}

void obj_proyectilj7::on_step() {
    const double px = phy_prev_x(), py = phy_prev_y();
    if (zr::point_distance(px, py, x, y) > 0.01) set_body_angle(-zr::point_direction(px, py, x, y));
    if (golpes >= kGolpesMaximos || body_speed() < kVelocidadMinimaProyectil) destroy();
}

void obj_proyectilj7::on_destroy() {
    game06::esparcir<obj_particulas>(kParticulasProyectil, *this, {A, B, C});
    kit::sfx("snd_balaexplotaj6");
}

void obj_proyectilj7::rebote() {
    kit::sfx("snd_balaseco");
    golpes += 1;
}

// Both shells burst; the first of the pair to be told ends both (a destroyed
// entity's partner is not told again).
void obj_proyectilj7::tocar_proyectil(obj_proyectilj7& otro) {
    otro.destroy();
    destroy();
}

void obj_proyectilj7::tocar_rojo(obj_jugador1j7&) {
    kit::sfx("snd_impactoblancoj7");
    zr::global("puntajej2j7") += 1;
    destroy();
}

void obj_proyectilj7::tocar_azul(obj_jugador2j7&) {
    kit::sfx("snd_impactoblancoj7");
    zr::global("puntajej1j7") += 1;
    destroy();
}

// ---- smoke puffs ---------------------------------------------------------------------------

ZR_DEFINE(obj_rastroj7) {
    t.sprite = game06::escombros::A;
    t.anim_speed = 0;
    t.depth = -5;
}

void obj_rastroj7::on_create() {
    set_sprite(game06::uno_de({A, B, D}));
    xscale = yscale = zr::random_range(0.8, 1.2);
    angle = zr::random_range(0, 360);
}

void obj_rastroj7::on_step() {
    alpha -= kDesfumado;
    if (alpha <= 0) destroy();
}

}  // namespace game07

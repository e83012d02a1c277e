// The bullets of both sides.
#include "games/game06/efectos.h"
#include "games/game06/game06.h"
#include "kit/shared.h"

namespace game06 {

namespace {

void definir_bala(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.depth = -20;
    t.mask = zr::Shape::circle(0, 0, kRadioBala);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kDensidadBala,
                         .friction = kFriccionBala,
                         .restitution = kRestitucionBala,
                         .fixed_rotation = true,
                         .bullet = true};
    t.touch(&BalaJ6::tocar_pared);
    t.touch(&BalaJ6::tocar_barril);
    t.touch(&BalaJ6::tocar_cactus);
    t.touch(&BalaJ6::tocar_piedra);
    t.touch(&BalaJ6::tocar_rojo);
    t.touch(&BalaJ6::tocar_azul);
}

}  // namespace

ZR_DEFINE(obj_proyectil1j6) {
    definir_bala(t, "spr_proyectil1j6");
    t.touch(&obj_proyectil1j6::tocar_bala_rival);
}

ZR_DEFINE(obj_proyectil2j6) {
    definir_bala(t, "spr_proyectil2j6");
    t.touch(&obj_proyectil2j6::tocar_bala_rival);
}

void BalaJ6::on_create() {
    impulse(x, y, lado() == 1 ? kImpulsoBala : -kImpulsoBala, 0);
    set_fixed_rotation(true);
    angle = lado() == 1 ? 0 : 180;
    set_body_angle(-angle);
    kit::sfx("snd_disparoj6");
}

void BalaJ6::on_step() {
    // The picture points along the flight (a bullet that has not moved yet
    // keeps its heading).
    const double px = phy_prev_x(), py = phy_prev_y();
    if (zr::point_distance(px, py, x, y) > 0.01) set_body_angle(-zr::point_direction(px, py, x, y));
    if (body_speed() < kVelocidadMinimaBala) {
        destroy();
        return;
    }
    if (zr::physics_paused()) return;  // a frozen bullet leaves no trail
    for (int i = 0; i < 2; ++i) {
        particula<obj_particulas_sinf_menor>(x + zr::random_range(-15, 15),
                                             y + zr::random_range(-15, 15),
                                             {escombros::A, escombros::B, escombros::D});
    }
}

void BalaJ6::on_destroy() {
    esparcir<obj_particulas>(kParticulas, *this, {escombros::A, escombros::B, escombros::C});
    kit::sfx("snd_balaexplotaj6");
}

void BalaJ6::tocar_barril(obj_barrilj6&) {
    kit::sfx("snd_balabarril");
    set_velocity(vx() / kFrenoBarril, vy() / kFrenoBarril);
}

void BalaJ6::tocar_cactus(obj_cactusj6&) {
    kit::sfx("snd_balacactus");
}

void BalaJ6::tocar_piedra(obj_piedraj6&) {
    kit::sfx("snd_balaroca");
}

// Whoever fired it, a bullet on a gunslinger scores for that gunslinger's
// opponent.
void BalaJ6::tocar_rojo(obj_jugador1j6&) {
    zr::global("puntajej2j6") += 1;
    kit::sfx("snd_impactoenblancoj6");
    destroy();
}

void BalaJ6::tocar_azul(obj_jugador2j6&) {
    zr::global("puntajej1j6") += 1;
    kit::sfx("snd_impactoenblancoj6");
    destroy();
}

// Two bullets of opposite sides both burst. The runtime does not give a
// destroyed entity's partner its own contact, so the first of the pair to be
// told ends both.
void obj_proyectil1j6::tocar_bala_rival(obj_proyectil2j6& b) {
    b.destroy();
    destroy();
}

void obj_proyectil2j6::tocar_bala_rival(obj_proyectil1j6& b) {
    b.destroy();
    destroy();
}

}  // namespace game06

// Barrels, cacti and rocks, and the spawner that keeps the field stocked.
#include <algorithm>

#include "games/game06/efectos.h"
#include "games/game06/game06.h"
#include "kit/shared.h"

namespace game06 {

// ---- barrel ----------------------------------------------------------------------------

ZR_DEFINE(obj_barrilj6) {
    t.sprite = "spr_barrilj6";
    t.depth = 0;
    t.mask = zr::Shape::circle(0, 2, 26);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kDensidadBarril,
                         .friction = 0,
                         .restitution = 0,
                         .linear_damping = 4,
                         .angular_damping = 4};
    t.touch(&obj_barrilj6::tocar_bala1);
    t.touch(&obj_barrilj6::tocar_bala2);
}

void obj_barrilj6::romper() {
    if (roto) return;
    roto = true;
    esparcir<obj_particulas>(kParticulas, *this, {escombros::G, escombros::H});
}

// ---- cactus ------------------------------------------------------------------------------

ZR_DEFINE(obj_anclacactus) {
    // A pin in the ground under the cactus: no picture of its own.
    t.visible = false;
    t.mask = zr::Shape::box(-4, -4, 4, 4);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

ZR_DEFINE(obj_cactusj6) {
    t.sprite = "spr_cactusj6";
    t.anim_speed = 0.4;
    t.depth = 0;
    // The origin is the foot of the trunk: the weld there lets it sway.
    t.mask = zr::Shape::box(-30, -84, 30, 4);
    t.body =
        zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                    .density = kDensidadCactus,
                    .friction = 0,
                    .restitution = kRestitucionCactus,
                    .angular_damping = kAmortiguacionCactus,
                    .shapes = {zr::Shape::box(-13, -82, 13, 2), zr::Shape::box(-30, -62, -13, -44),
                               zr::Shape::box(13, -70, 30, -52)}};
    t.touch(&obj_cactusj6::tocar_bala1);
    t.touch(&obj_cactusj6::tocar_bala2);
}

void obj_cactusj6::on_create() {
    obj_anclacactus* a = zr::spawn<obj_anclacactus>(x, y);
    if (a) {
        ancla = a->id();
        anclado = zr::joint_weld(*this, *a, x, y,
                                 zr::WeldOpts{.reference_angle = 0,
                                              .keep_current_angle = false,
                                              .frequency_hz = kFrecuenciaCactus,
                                              .damping_ratio = kAmortiguacionResorteCactus,
                                              .collide = false});
    }
    xscale = yscale = 0.1;
}

void obj_cactusj6::on_step() {
    if (xscale < 1) xscale = yscale = std::min(1.0, xscale + kCrecimientoCactus);
    if (choques >= kGolpesCactus) destroy();
}

void obj_cactusj6::on_destroy() {
    esparcir<obj_particulas>(kParticulas, *this, {escombros::E, escombros::F, escombros::F});
}

void obj_cactusj6::on_draw() {
    // Its shadow stays on the ground while the cactus sways.
    zr::draw_sprite_ext("spr_sombracactusj6", 0, x + 6, y, xscale, yscale, 0, 0xFFFFFF, 1);
    draw_self();
}

// ---- rock ---------------------------------------------------------------------------------

ZR_DEFINE(obj_piedraj6) {
    t.sprite = "spr_piedraj6";
    t.depth = 0;
    t.mask = zr::Shape::polygon(
        {{-34, 4}, {-24, -20}, {0, -28}, {24, -20}, {34, 2}, {24, 24}, {-4, 28}, {-28, 20}});
    t.body =
        zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0, .restitution = kRestitucionPiedra};
    t.touch(&obj_piedraj6::tocar_bala1);
    t.touch(&obj_piedraj6::tocar_bala2);
}

namespace {

// A rock turns the bullet that hits it into three: the bullet itself bounces
// on, and two new ones of its side leave with its velocity, one faster down
// and one faster up.
template <class Bala>
void partir(obj_piedraj6& piedra, Bala& bala) {
    if (piedra.roto) return;
    piedra.roto = true;
    esparcir<obj_particulas>(kParticulas, piedra, {escombros::A, escombros::A, escombros::B});
    const double vx = bala.vx(), vy = bala.vy();
    if (Bala* b = zr::spawn<Bala>(piedra.x, piedra.y)) b->set_velocity(vx, vy + kDesvioRoca);
    if (Bala* b = zr::spawn<Bala>(piedra.x, piedra.y)) b->set_velocity(vx, vy - kDesvioRoca);
}

}  // namespace

void obj_piedraj6::tocar_bala1(obj_proyectil1j6& b) {
    partir(*this, b);
}
void obj_piedraj6::tocar_bala2(obj_proyectil2j6& b) {
    partir(*this, b);
}

// ---- spawner --------------------------------------------------------------------------------

ZR_DEFINE(obj_creadordecosasj6) {
    t.visible = false;
    t.mask = zr::Shape::box(-kMedioCreador, -kMedioCreador, kMedioCreador, kMedioCreador);
}

void obj_creadordecosasj6::on_create() {
    set_timer(0, zr::irandom_range(kPrimeraReposicionMin, kPrimeraReposicionMax));
}

bool obj_creadordecosasj6::lejos_de_todo(double hueco) const {
    return zr::gap_to<obj_barrilj6>(*this) > hueco && zr::gap_to<obj_cactusj6>(*this) > hueco &&
           zr::gap_to<obj_piedraj6>(*this) > hueco;
}

void obj_creadordecosasj6::crear_una() {
    switch (zr::irandom_range(0, 2)) {
        case 0:
            zr::spawn<obj_barrilj6>(x, y);
            break;
        case 1:
            zr::spawn<obj_cactusj6>(x, y);
            break;
        default:
            zr::spawn<obj_piedraj6>(x, y);
            break;
    }
}

void obj_creadordecosasj6::on_step() {
    if (zr::physics_paused()) return;  // the field is frozen once the match is won
    x = zr::random_range(kZonaX0, kZonaX1);
    y = zr::random_range(kZonaY0, kZonaY1);
    if (creeiniciales == 0) {
        if (cuantas < kMaxObstaculos && lejos_de_todo(kHuecoInicial)) crear_una();
        if (cuantas >= kMaxObstaculos) creeiniciales = 1;
    }
    // Counted every frame, so that a broken obstacle frees its place for the
    // timer to refill.
    cuantas = zr::count<obj_barrilj6>() + zr::count<obj_cactusj6>() + zr::count<obj_piedraj6>();
}

void obj_creadordecosasj6::on_timer(int n) {
    if (n != 0) return;
    if (!zr::physics_paused() && cuantas < kMaxObstaculos && lejos_de_todo(kHuecoReposicion)) {
        crear_una();
        cuantas += 1;
    }
    set_timer(0, zr::irandom_range(kReposicionMin, kReposicionMax));
}

}  // namespace game06

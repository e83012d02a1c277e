#include "kit/particle_types.h"

#include <algorithm>
#include <cmath>

namespace {

// Debris bodies weigh the same on screen in every room, whatever the room's
// physics scale: a kick of 1 moves a piece about 2 pixels per frame at 60
// frames per second. The pieces collide with nothing and fall where the room
// has gravity.
constexpr double kDebrisRadius = 6;      // px
constexpr double kDebrisMassAt50 = 0.4;  // kg at 50 px per metre
constexpr double kDebrisDamping = 1.0;   // per second
constexpr double kMuerteMassAt50 = 1.6;  // a thrown piece is heavier
constexpr double kMuerteMaxSpin = 12;    // degrees per frame
constexpr double kGone = 1e-9;           // opacity that counts as 0

constexpr double kDepthFront = -20;  // above the play
constexpr double kDepthBehind = 60;  // behind the play
constexpr double kDepthSparkle = -30;

void make_debris_body(zr::Entity& e, double mass_at_50) {
    const double ppm = zr::pixels_per_metre();
    const double r_m = kDebrisRadius / ppm;
    const double mass = mass_at_50 * ppm / 50.0;
    zr::BodyDef def;
    def.density = mass / (zr::kPi * r_m * r_m);
    def.linear_damping = kDebrisDamping;
    def.angular_damping = 0.5;
    def.shapes = {zr::Shape::circle(0, 0, kDebrisRadius)};
    e.make_body(def);
}

}  // namespace

// ---- fading debris ---------------------------------------------------------------

void FadingParticle::on_step() {
    alpha -= fade;
    if (alpha <= kGone) destroy();
}

void KickedParticle::on_create() {
    make_debris_body(*this, kDebrisMassAt50);
    const double a = zr::random_range(0, 360);
    const double b = zr::random_range(0, 360);
    impulse(x, y, kick * zr::dcos(a), -kick * zr::dsin(b));
}

void obj_particulas::on_create() {
    KickedParticle::on_create();
    set_body_angle(zr::random_range(0, 360));
    xscale = yscale = zr::random_range(0.7, 1);
}

void StillFlake::on_create() {
    anim_speed = 0;
    xscale = yscale = zr::random_range(0.1, max_scale);
    angle = zr::random_range(0, 360);
}

void obj_particula_sube::on_step() {
    y -= 6;
    FadingParticle::on_step();
}

ZR_DEFINE(obj_particulas) {
    t.sprite = "spr_restos";
    t.depth = kDepthFront;
    t.anim_speed = 0;
}
ZR_DEFINE(obj_particulasfondo) {
    t.sprite = "spr_restos";
    t.depth = kDepthBehind;
    t.anim_speed = 0;
}
ZR_DEFINE(obj_particulaslentas) {
    t.sprite = "spr_restos";
    t.depth = kDepthFront;
    t.anim_speed = 0;
}
ZR_DEFINE(obj_particulasmaslentas) {
    t.sprite = "spr_restos";
    t.depth = kDepthFront;
    t.anim_speed = 0;
}
ZR_DEFINE(obj_particulas_tiro) {
    t.sprite = "spr_restos";
    t.depth = kDepthFront;
    t.anim_speed = 0;
}
ZR_DEFINE(obj_particulas_sinfisica) {
    t.sprite = "spr_restos";
    t.depth = kDepthFront;
}
ZR_DEFINE(obj_particulas_sinf_menor) {
    t.sprite = "spr_restos";
    t.depth = kDepthFront;
}
ZR_DEFINE(obj_particula_sube) {
    t.sprite = "spr_brasa1";
    t.depth = 12;  // just behind the lava surface it rises from
    t.anim_speed = 0;
}

// ---- sparkle ------------------------------------------------------------------------

void obj_brillo::on_create() {
    vida = zr::irandom_range(kit::kBrilloMinVida, kit::kBrilloMaxVida);
    tam = zr::random_range(0.6, 1.1);
    giro = zr::random_range(-4, 4);
    angle = zr::random_range(0, 360);
    xscale = yscale = 0;
}

void obj_brillo::on_step() {
    ++edad;
    if (edad >= vida) {
        destroy();
        return;
    }
    // Pops up in the first third, then shrinks while it fades.
    const double p = static_cast<double>(edad) / vida;
    const double grow = p < 1.0 / 3 ? std::sin(p * 1.5 * zr::kPi) : 1.0 - (p - 1.0 / 3) * 1.5;
    xscale = yscale = tam * std::max(0.0, grow);
    alpha = p < 0.5 ? 1.0 : 1.0 - (p - 0.5) * 2;
    angle += giro;
}

ZR_DEFINE(obj_brillo) {
    t.sprite = "spr_brillo";
    t.depth = kDepthSparkle;
    t.anim_speed = 0;
}

// ---- thrown piece -----------------------------------------------------------------

void obj_particula_muerte::on_create() {
    set_sprite(zr::choose({"spr_restos_muerte1", "spr_restos_muerte2"}));
    make_debris_body(*this, kMuerteMassAt50);
    // Pushed at the room's corner, far from the piece: it flies and spins.
    impulse(0, 0, zr::random_range(-20, 20), -20);
    set_angular_velocity(std::clamp(angular_velocity(), -kMuerteMaxSpin, kMuerteMaxSpin));
}

ZR_DEFINE(obj_particula_muerte) {
    t.sprite = "spr_restos_muerte1";
    t.depth = kDepthFront;
    t.anim_speed = 0;
}

// ---- lava emitter -------------------------------------------------------------------

void obj_lava3::on_create() {
    anim_speed = 0.2;
    set_timer(0, 10);
}

void obj_lava3::on_timer(int n) {
    if (n != 0) return;
    if (auto* e = zr::spawn<obj_particula_sube>(zr::random_range(0, 1280), y - 20))
        e->set_sprite(zr::choose({"spr_brasa1", "spr_brasa2", "spr_brasa3"}));
    set_timer(0, zr::irandom_range(1, 3));
}

ZR_DEFINE(obj_lava3) {
    t.sprite = "spr_lava3";
    t.depth = 10;
}

// The thrown axes and their hidden twins.
#include "games/game02/game02.h"
#include "kit/debris.h"

namespace game02 {

// ---- axes ----------------------------------------------------------------------------

static void define_axe(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = -2;
    // No shape is set here, while bullet and both dampings are. define_twin repeats the density,
    // friction and restitution, so a change to those belongs in both places.
    t.body = zr::BodyDef{.density = kAxeDensity,
                         .friction = kAxeFriction,
                         .restitution = kAxeRestitution,
                         .linear_damping = kAxeLinearDamping,
                         .angular_damping = kAxeAngularDamping,
                         .bullet = true};
}

ZR_DEFINE(obj_proyectil1) {
    define_axe(t, "spr_proyectil1");
    t.touch(&obj_proyectil1::touch_rival);
    t.touch(&obj_proyectil1::touch_axe);
    t.touch(&obj_proyectil1::touch_platform1);
    t.touch(&obj_proyectil1::touch_platform2);
    t.touch(&obj_proyectil1::touch_rock1);
    t.touch(&obj_proyectil1::touch_rock2);
    t.touch(&obj_proyectil1::touch_wall);
    t.touch(&obj_proyectil1::touch_lava);
}

ZR_DEFINE(obj_proyectil2) {
    define_axe(t, "spr_proyectil2");
    t.touch(&obj_proyectil2::touch_rival);
    t.touch(&obj_proyectil2::touch_axe);
    t.touch(&obj_proyectil2::touch_platform1);
    t.touch(&obj_proyectil2::touch_platform2);
    t.touch(&obj_proyectil2::touch_rock1);
    t.touch(&obj_proyectil2::touch_rock2);
    t.touch(&obj_proyectil2::touch_wall);
    t.touch(&obj_proyectil2::touch_lava);
}

// Null when that warrior is gone; Axe::on_step then treats the axe as clear of its thrower.
zr::Entity* obj_proyectil1::thrower() const {
    return zr::first<obj_jugador1j2>();
}
zr::Entity* obj_proyectil2::thrower() const {
    return zr::first<obj_jugador2j2>();
}
zr::Entity* obj_proyectil1::new_twin() {
    return zr::spawn<obj_proyectil1_inv>(x, y);
}
zr::Entity* obj_proyectil2::new_twin() {
    return zr::spawn<obj_proyectil2_inv>(x, y);
}

// An axe has no touch handler for its own thrower; its twin does, through touch_owner. The twin is
// therefore spawned only once the gap to the thrower exceeds kTwinDistance, so an axe still
// leaving the hand cannot count as an own hit.
void Axe::on_step() {
    if (cree == 0) {
        zr::Entity* l = thrower();
        if (!l || zr::gap(*this, *l) > kTwinDistance) {
            twin = new_twin();
            // Set once and not cleared here, so an axe gets one twin and does not replace a lost
            // one.
            cree = 1;
        }
    }
    // Not an else: a twin spawned just above takes the axe's angle and motion in the same frame.
    // From then on the axe drives it every step.
    if (cree == 1) {
        if (zr::Entity* g = twin.get()) {
            g->set_position(x, y);
            g->set_body_angle(body_angle());
            g->set_velocity(vx(), vy());
            g->set_angular_velocity(angular_velocity());
        }
    }
    // knock() only counts; the axe goes at its next step, and the return keeps a destroyed axe
    // from leaving a trail.
    if (golpes >= kMaxKnocks) {
        destroy();
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const double px = x + zr::random_range(-kTrail, kTrail);
        const double py = y + zr::random_range(-kTrail, kTrail);
        if (zr::Entity* p = zr::spawn<obj_particulas_sinfisica>(px, py))
            p->set_sprite(zr::choose({"spr_estela1j2", "spr_estela2j2", "spr_estela3j2"}));
    }
}

void Axe::on_end_step() {
    // touch_axe only raises the flag, so the axe is not destroyed in the middle of handling the
    // contact.
    if (breaking) destroy();
}

// Splinters and sound sit here so that knocks, a clash of axes, lava and a scoring hit all share
// them.
void Axe::on_destroy() {
    kit::debris_burst<obj_particulasmaslentas>(
        kBreakParticles, *this, {"spr_astilla1j2", "spr_astilla2j2", "spr_astilla3j2"});
    kit::sfx("snd_hachasedestruye");
}

void Axe::knock(const char* sound) {
    kit::sfx(sound);
    // The computer's warrior reads this count too: above 0, it drops the throw from its range
    // learning.
    golpes += 1;
}

// Leaves golpes alone, so walls do not wear the axe out.
void Axe::touch_wall() {
    kit::sfx("snd_hachapared");
}

void Axe::touch_lava() {
    kit::sfx("snd_hachasedestruye");
    for (int i = 0; i < kLavaBubbles; ++i) {
        const zr::Vec2 p = zr::random_point_in_box(*this);
        zr::spawn<obj_lava_sube>(p.x, p.y);
    }
    destroy();
}

void Axe::on_target(int side) {
    kScores.point_for(side);
    kit::sfx("snd_enelblancoj2");
    kit::debris_burst<obj_particulas>(kHitParticles, *this,
                                      {"spr_golpe1j2", "spr_golpe2j2", "spr_golpe3j2"});
    destroy();
}

// The red axe gives way to the blue one only away from both warriors; the
// blue axe always breaks when they meet.
void obj_proyectil1::touch_axe(obj_proyectil2&) {
    zr::Entity* red = zr::first<obj_jugador1j2>();
    zr::Entity* blue = zr::first<obj_jugador2j2>();
    // A missing warrior counts as clear; a gap of exactly kTwinDistance does not.
    const bool clear_of_red = !red || zr::gap(*this, *red) > kTwinDistance;
    const bool clear_of_blue = !blue || zr::gap(*this, *blue) > kTwinDistance;
    if (clear_of_red && clear_of_blue) breaking = true;
}

// ---- twins ---------------------------------------------------------------------------

static void define_twin(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.visible = false;
    t.anim_speed = 0;
    // No damping is needed, as Axe::on_step overwrites the twin's position and velocities each
    // step.
    t.body = zr::BodyDef{.density = kAxeDensity,
                         .friction = kAxeFriction,
                         .restitution = kAxeRestitution,
                         .bullet = true};
}

ZR_DEFINE(obj_proyectil1_inv) {
    define_twin(t, "spr_proyectil1");
    t.touch(&obj_proyectil1_inv::touch_owner);
}

ZR_DEFINE(obj_proyectil2_inv) {
    define_twin(t, "spr_proyectil2");
    t.touch(&obj_proyectil2_inv::touch_owner);
}

void AxeTwin::on_step() {
    if (!axe_in_play()) destroy();
}

// A twin whose axe broke earlier in the same frame is only waiting to go.
void AxeTwin::own_hit(int side) {
    // Without this, an axe that had just scored on the rival could give a second point through its
    // twin.
    if (!axe_in_play()) return;
    kScores.point_for(side);
    kit::sfx("snd_enelblancoj2");
    kit::debris_burst<obj_particulas>(kHitParticles, *this,
                                      {"spr_golpe1j2", "spr_golpe2j2", "spr_golpe3j2"});
    // Only the axe is ended here; the twin removes itself in on_step once axe_in_play() is false.
    destroy_axe();
}

}  // namespace game02

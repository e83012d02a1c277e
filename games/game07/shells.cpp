// The shells both fliers fire, and their smoke trail.
#include "games/game07/game07.h"
#include "kit/debris.h"

namespace game07 {

using namespace kit::debris;

// ---- shells ---------------------------------------------------------------------------------

ZR_DEFINE(obj_proyectilj7) {
    t.sprite = "spr_proyectilj7";
    t.depth = -10;
    t.mask = zr::Shape::circle(0, 0, kShellRadius);
    // Density is mass over area in metres: 8 px / 50 = 0.16 m, about 0.080 square metres, so
    // roughly 518 gives 41.7 kg. Changing the radius leaves the mass alone.
    const double r_m = kShellRadius / kPixelsPerMetre;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kShellMass / (zr::kPi * r_m * r_m),
                         .friction = kShellFriction,
                         .restitution = kShellRestitution,
                         .fixed_rotation = true,
                         .bullet = true};
    t.touch(&obj_proyectilj7::touch_border);
    t.touch(&obj_proyectilj7::touch_block);
    t.touch(&obj_proyectilj7::touch_shell);
    t.touch(&obj_proyectilj7::touch_red);
    t.touch(&obj_proyectilj7::touch_blue);
}

void obj_proyectilj7::on_create() {
    set_fixed_rotation(true);
    golpes = 0;
    kit::sfx("snd_dispararj7");
    zr::effect_create(zr::EffectKind::Explosion, x, y, zr::EffectSize::Small, kExplosionRed);
    set_timer(1, 1);
}

void obj_proyectilj7::on_timer(int n) {
    if (n != 1) return;
    if (!zr::physics_paused()) zr::spawn<obj_rastroj7>(x, y + zr::random_range(-10, 10));
    // Re-armed even while paused, so the trail resumes when the world does.
    set_timer(1, 1);
}

void obj_proyectilj7::on_step() {
    const double px = phy_prev_x(), py = phy_prev_y();
    // A shell that has barely moved has no usable direction, so it keeps its last angle. The sign
    // flips because body angles run opposite to point_direction.
    if (zr::point_distance(px, py, x, y) > 0.01) set_body_angle(-zr::point_direction(px, py, x, y));
    // The bounce limit is tested here, not in bounce(), which only counts.
    if (golpes >= kShellMaxBounces || body_speed() < kShellMinSpeed) destroy();
}

// The bounce limit, low speed, another shell, a flier hit and leaving the room all end in
// destroy(), so the burst and its sound are kept here once.
void obj_proyectilj7::on_destroy() {
    kit::debris_burst<obj_particulas>(kBurstParticles, *this, {A, B, C});
    kit::sfx("snd_balaexplotaj6");
}

void obj_proyectilj7::bounce() {
    kit::sfx("snd_balaseco");
    golpes += 1;
}

// Both shells burst; the first of the pair to be told ends both (a destroyed
// entity's partner is not told again).
void obj_proyectilj7::touch_shell(obj_proyectilj7& other) {
    other.destroy();
    destroy();
}

void obj_proyectilj7::touch_red(obj_jugador1j7&) {
    kit::sfx("snd_impactoblancoj7");
    // The point depends only on who was hit, not on who fired: a shell that bounces back onto
    // red's own flier still scores for blue.
    kScores.point_for(2);
    destroy();
}

void obj_proyectilj7::touch_blue(obj_jugador2j7&) {
    kit::sfx("snd_impactoblancoj7");
    kScores.point_for(1);
    destroy();
}

// ---- smoke puffs ---------------------------------------------------------------------------

ZR_DEFINE(obj_rastroj7) {
    t.sprite = A;
    t.anim_speed = 0;
    t.depth = -5;
}

void obj_rastroj7::on_create() {
    set_sprite(kit::one_of({A, B, D}));
    xscale = yscale = zr::random_range(0.8, 1.2);
    angle = zr::random_range(0, 360);
}

void obj_rastroj7::on_step() {
    // From full opacity, 0.05 a step clears a puff in about 20 steps.
    alpha -= kPuffFade;
    if (alpha <= 0) destroy();
}

}  // namespace game07

// The two runners: game 1's spin-and-run motion, the boost and its trail,
// the bump sound.
#include "games/game13/game13.h"
#include "kit/debris.h"

namespace game13 {

namespace {

// Red turns clockwise on screen; blue the other way, its picture facing back.
// Both keep shuffling their feet while they turn.
constexpr game01::SpinRun kRed{.turn = game01::kTurnPerFrame,
                               .facing = 0,
                               .pose = game01::TurningPose::Shuffling,
                               .shuffle_speed = kTurningAnimSpeed};
constexpr game01::SpinRun kBlue{.turn = -game01::kTurnPerFrame,
                                .facing = 180,
                                .pose = game01::TurningPose::Shuffling,
                                .shuffle_speed = kTurningAnimSpeed};

zr::BodyDef runner_body() {
    return zr::BodyDef{.density = game01::kFootballerDensity,
                       .friction = game01::kFootballerFriction,
                       .restitution = kRunnerRestitution,
                       .linear_damping = kRunnerLinearDamping,
                       .angular_damping = game01::kFootballerAngularDamping,
                       .shapes = {zr::Shape::circle(0, 0, game01::kFootballerRadius)}};
}

void runner_setup(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.solid = true;  // no food is placed under a runner
    t.depth = -5;
    t.mask = zr::Shape::circle(0, 0, game01::kFootballerRadius);
    t.body = runner_body();
    t.collide_with<obj_solidoj13>();
}

}  // namespace

void Runner13::on_create() {
    set_timer(0, kFirstForceReset);
}

void Runner13::on_timer(int n) {
    if (n == 0) velocidad = kNormalForce;
}

void Runner13::boost() {
    velocidad = kBoostForce;
    set_timer(0, kBoostFrames);  // a second power-up starts the count afresh
}

void Runner13::run(const game01::SpinRun& how) {
    if (kit::match_over()) {  // the arena freezes under the result overlay
        anim_speed = 0;
        return;
    }
    game01::SpinRun mine = how;
    mine.force = velocidad;
    game01::spin_and_run(*this, avanzando, mine);
    if (velocidad == kBoostForce) {
        for (int i = 0; i < 2; ++i)
            kit::debris_at<obj_particulas_sinfisica>(
                x + zr::random_range(-kBoostTrailSpread, kBoostTrailSpread),
                y + zr::random_range(-kBoostTrailSpread, kBoostTrailSpread),
                {kit::debris::B, kit::debris::C, kit::debris::D});
    }
}

void obj_jugadorj1_new::on_step() {
    run(kRed);
    if (zr::gap_to<obj_jugador2j1_new>(*this) > game01::kBumpRearmGap) golpeamos = 0;
}

void obj_jugadorj1_new::touch_rival(obj_jugador2j1_new&) {
    game01::bump_sound(golpeamos);
}

void obj_jugador2j1_new::on_step() {
    run(kBlue);
}

// Game 1's footballers, drawn plainly: no shadow on this floor.
ZR_DEFINE(obj_jugadorj1_new) {
    runner_setup(t, "spr_jugadorj1");
    t.touch(&obj_jugadorj1_new::touch_rival);
}
ZR_DEFINE(obj_jugador2j1_new) {
    runner_setup(t, "spr_jugador2j1");
}

}  // namespace game13

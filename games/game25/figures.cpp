// The two paintball figures: game 1's spin-and-run motion, firing with its
// recoil, the bump sound.
#include "games/game25/game25.h"

namespace game25 {

namespace {

zr::BodyDef figure_body() {
    return zr::BodyDef{.density = kFigureDensity,
                       .friction = game01::kFootballerFriction,
                       .restitution = kFigureRestitution,
                       .linear_damping = kFigureLinearDamping,
                       .angular_damping = game01::kFootballerAngularDamping,
                       .shapes = {zr::Shape::circle(0, 0, kFigureRadius)}};
}

void figure_setup(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.depth = -5;
    t.anim_speed = 0;
    t.mask = zr::Shape::circle(0, 0, kFigureRadius);
    t.body = figure_body();
    t.collide_with<obj_solidoj25>();
    t.collide_with<obj_cono>();
}

}  // namespace

void Figure25::on_create() {
    frame = kStandingFrame;
    // The timer is set once here and on_timer does not set it again; velocidad already starts at
    // kRunForce, so the figure can run before it fires.
    set_timer(0, kFirstForceReset);
}

void Figure25::on_timer(int n) {
    if (n == 0) velocidad = kRunForce;
}

void Figure25::run(double turn) {
    // Returning before spin_and_run means no more turning or running force comes from here,
    // whatever avanzando says.
    if (kit::match_over()) {  // the arena freezes under the result overlay
        anim_speed = 0;
        return;
    }
    game01::spin_and_run(*this, avanzando,
                         {.turn = turn,
                          .facing = 0,
                          .force = static_cast<double>(velocidad),
                          .pose = game01::TurningPose::Frozen});
}

// The negated body angle is paired with a minus on each sine because y grows downwards: at a = 90
// the ball starts 60 px above the centre and its impulse is (0, -600). If the spawn yields null,
// the recoil and the sound still happen.
void Figure25::fire(zr::TypeInfo& paintball) {
    const double a = -body_angle(), px = x, py = y;
    if (zr::Entity* ball =
            zr::spawn(paintball, px + kMuzzle * zr::dcos(a), py - kMuzzle * zr::dsin(a))) {
        // Pushed from the figure's centre, straight through its own.
        ball->impulse(px, py, kShotImpulse * zr::dcos(a), -kShotImpulse * zr::dsin(a));
    }
    impulse(x, y, kRecoilImpulse * zr::dcos(a + 180), -kRecoilImpulse * zr::dsin(a + 180));
    kit::sfx("snd_disparoj25");
}

void Figure25::on_draw() {
    // Drawn before the figure so it lies underneath; the offset ignores the angle, so the shadow
    // stays down and to the right as the figure spins.
    zr::draw_sprite_ext("spr_sombraj1j1", 0, x + 8, y + 8, 1, 1, angle, 0xFFFFFF, 1);
    draw_self();
}

void obj_jugadorj1_new_new::on_step() {
    run(game01::kTurnPerFrame);
    // Clears the bump flag only once the gap exceeds kBumpRearmGap, so figures still pressed
    // together do not rearm it.
    if (zr::gap_to<obj_jugador2j1_new_new>(*this) > game01::kBumpRearmGap) golpeamos = 0;
}

void obj_jugadorj1_new_new::touch_rival(obj_jugador2j1_new_new&) {
    game01::bump_sound(golpeamos);
}

// Turns opposite to red; the bump flag and its sound are handled on red's side alone.
void obj_jugador2j1_new_new::on_step() {
    run(-game01::kTurnPerFrame);
}

ZR_DEFINE(obj_jugadorj1_new_new) {
    figure_setup(t, "spr_jugador1j25");
    t.touch(&obj_jugadorj1_new_new::touch_rival);
}
ZR_DEFINE(obj_jugador2j1_new_new) {
    figure_setup(t, "spr_jugador2j25");
}

}  // namespace game25

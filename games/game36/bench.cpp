// The bench and what is put on it: the log, its two halves, the animals.
#include <cmath>

#include "games/game36/game36.h"
#include "screens/cards.h"

namespace game36 {

namespace {

// The bench runs a cycle: its step arms a timer when no item or card is present, and the timer
// puts a log or an animal above it. It waits until that item is gone, whether chopped, tapped away
// or timed out, before arming the timer again. A chopped log is replaced by two physics halves
// that are thrown from their own creation code. The lanterns only swing and take no part in this.
constexpr const char* kCries[] = {"snd_chilloj36_1", "snd_chilloj36_2", "snd_chilloj36_3"};

}  // namespace

bool card_up() {
    return zr::exists<obj_cartelbox>();
}

// ---- the bench -------------------------------------------------------------------

void obj_banqueta::on_step() {
    if (kit::match_over()) return;  // nothing more comes once the match is won
    // crear drops to 0 while the timer runs, so later steps cannot restart the pause. Once an item
    // stands there, its existence holds the next one back.
    if (crear == 1 && !zr::exists<obj_animalitos>() && !zr::exists<obj_tronco_box>() &&
        !card_up()) {
        set_timer(0, zr::random_range(kPauseMin, kPauseMax));
        crear = 0;
    }
}

void obj_banqueta::on_timer(int n) {
    if (n != 0) return;
    // The draw is an index from 0 to 4 into the lot; only index 4 gives an animal.
    quecrear = kAnimalLot[zr::irandom(4)];
    if (quecrear == 0)
        zr::spawn<obj_tronco_box>(x, y - kItemAbove);
    else
        zr::spawn<obj_animalitos>(x, y - kItemAbove);
    crear = 1;
}

ZR_DEFINE(obj_banqueta) {
    t.sprite = "spr_banquetaj36";
    t.anim_speed = 0;
    t.depth = 10;
}

// ---- the log ---------------------------------------------------------------------

void obj_tronco_box::on_pointer_pressed() {
    destroy();  // taken away: no point for anybody
}

ZR_DEFINE(obj_tronco_box) {
    t.sprite = "spr_tronco_box";
    t.anim_speed = 0;
    t.depth = 0;
}

// ---- the halves ----------------------------------------------------------------------

void obj_part1::on_create() {
    // The upper half is thrown up as well as sideways; the lower one gets only the sideways push.
    impulse(x, y, zr::random_range(-kHalfImpulse, kHalfImpulse), -kHalfImpulse);
    torque(zr::random_range(-kHalfTorque, kHalfTorque));
    kit::sfx("snd_roto");
}

void obj_part2::on_create() {
    impulse(x, y, zr::random_range(-kHalfImpulse, kHalfImpulse), 0);
    torque(zr::random_range(-kHalfTorque, kHalfTorque));
}

namespace {

void half_setup(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = -10;  // in front of the bench as they fall
    t.mask = zr::Shape::box(-kHalfSize / 2, -kHalfSize / 2, kHalfSize / 2, kHalfSize / 2);
    t.body = zr::BodyDef{
        .density = kHalfDensity, .friction = kHalfFriction, .restitution = kHalfRestitution};
}

}  // namespace

ZR_DEFINE(obj_part1) {
    half_setup(t, "spr_mitad1j36");
    t.collide_with<obj_pisoj36>();
    // Neither half type removes itself, so pieces of earlier logs can still lie here; that is why
    // a half also meets its own kind.
    t.collide_with<obj_part1>();
    t.collide_with<obj_part2>();
}
ZR_DEFINE(obj_part2) {
    half_setup(t, "spr_mitad2j36");
    t.collide_with<obj_pisoj36>();
    t.collide_with<obj_part2>();
}

ZR_DEFINE(obj_pisoj36) {
    t.visible = false;
    t.mask = zr::Shape::box(0, 0, 1, 1);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = kHalfFriction};
}

// ---- the animals ---------------------------------------------------------------------

void obj_animalitos::on_create() {
    anim_speed = 0;
    // Rounding gives frames 0 to 19, with the two end frames covering half the span of the others:
    // 18.6 gives 19, 0.4 gives 0.
    frame = std::lround(zr::random_range(0, kAnimalFrames - 1));
    set_timer(0, kAnimalStay);
    achicar = 1;
}

void obj_animalitos::on_step() {
    if (kit::match_over()) return;
    yscale += achicar == 1 ? -kAnimalBreath : kAnimalBreath;
    if (yscale < kAnimalLow) achicar = 0;
    if (yscale > kAnimalHigh) achicar = 1;
}

void obj_animalitos::on_timer(int n) {
    if (n == 0) destroy();
}

void obj_animalitos::fouled() {
    kit::sfx(kCries[zr::irandom(2)]);
    xscale = yscale = kFoulScale;
    // This replaces the running stay: a foul at frame 80 keeps the animal until 140, but one at
    // frame 10 sends it off at 70. Meanwhile the breathing brings yscale down from 1.1, while
    // xscale stays puffed up.
    set_timer(0, kFoulStay);
}

ZR_DEFINE(obj_animalitos) {
    t.sprite = "spr_animalitos";
    t.anim_speed = 0;
    t.depth = 0;
}

// ---- decoration --------------------------------------------------------------------

void obj_farolj36::on_create() {
    // A random start keeps the lanterns from swinging in step; at 0.03 a frame one full swing
    // takes about 209 frames.
    phase_ = zr::random_range(0, 6.28);
}

void obj_farolj36::on_step() {
    if (kit::match_over()) return;
    phase_ += 0.03;
    angle = 3 * std::sin(phase_);
}

ZR_DEFINE(obj_farolj36) {
    t.sprite = "spr_farolj36";
    t.anim_speed = 0;
    t.depth = 20;
}

}  // namespace game36

// The two karate fighters: breathing, the chop pose, the stand under them
// and the chop itself.
#include "games/game36/game36.h"
#include "kit/debris.h"
#include "kit/sides.h"

namespace game36 {

namespace {

// A button press reaches a fighter through the side lookup and starts a chop, which breaks and
// scores a log if one is there. Two flags then block further chops until the timer clears them,
// and the step turns the same state into the picture frame.
constexpr const char* kShouts[] = {"snd_kiaj36_1", "snd_kiaj36_2", "snd_kiaj36_3"};

}  // namespace

Fighter* fighter(int side) {
    return side == 1 ? static_cast<Fighter*>(zr::first<obj_jugador1j12_new_new>())
                     : static_cast<Fighter*>(zr::first<obj_jugador2j12_new_new>());
}

void shout() {
    kit::sfx(kShouts[zr::irandom(2)]);
}

void Fighter::chop() {
    if (puedogolpear != 1 || golpeando != 0) return;
    if (obj_tronco_box* log = zr::first<obj_tronco_box>()) {
        kit::sfx("snd_roto");
        shout();
        kit::debris_burst<obj_particulas>(kChopChips, *log,
                                          {"spr_astillaj36", "spr_astillaj36", kit::debris::D});
        // The centres start 64 px apart and each half is 56 px high, so they begin with an 8 px
        // gap instead of overlapping.
        zr::spawn<obj_part1>(log->x, log->y - kHalfOffset);
        zr::spawn<obj_part2>(log->x, log->y + kHalfOffset);
        kScores.point_for(side());
        log->destroy();
    }
    // The pose starts even without a log, so a press just too early costs the fighter 5 frames.
    golpeando = 1;
    puedogolpear = 0;
    set_timer(0, kChopFrames);
}

void Fighter::on_timer(int n) {
    if (n != 0) return;
    golpeando = 0;
    puedogolpear = 1;
}

void Fighter::on_step() {
    // Set before the match-over return, so the winning chop still shows its pose.
    frame = golpeando == 1 ? 1 : 0;
    if (kit::match_over()) return;  // the arena freezes under the overlay
    const double step = side() == 1 ? kBreathRed : kBreathBlue;
    yscale += achicar == 1 ? -step : step;
    if (yscale < kBreathLow) achicar = 0;
    if (yscale > kBreathHigh) achicar = 1;
}

void Fighter::on_draw() {
    // The stand sits 40 px on the outer side, at x 430 for red and 850 for blue, and is drawn
    // first so the fighter covers it.
    const double sx = side() == 1 ? x - kStandDx : x + kStandDx;
    zr::draw_sprite_ext("spr_smb", 0, sx, y + kStandDy, xscale, yscale, 0, 0xFFFFFF, 1);
    draw_self();
}

namespace {

void fighter_setup(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = -5;
}

}  // namespace

ZR_DEFINE(obj_jugador1j12_new_new) {
    fighter_setup(t, "spr_jugador1j36");
}
ZR_DEFINE(obj_jugador2j12_new_new) {
    fighter_setup(t, "spr_jugador2j36");
}

}  // namespace game36

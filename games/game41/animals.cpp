// The stream: the spawner that starts the columns, the animals that rush
// left and vanish when the stream stops (all but a giraffe), the grass at
// the edges.
#include <cmath>

#include "games/game41/game41.h"
#include "screens/cards.h"

namespace game41 {

namespace {

bool stream_running() {
    return zr::global("juego41").num() == 1;
}
bool rally_open() {
    return zr::global("inhabilitarjuego41").num() == 0;
}
bool giraffes_allowed() {
    return zr::global("puedocrearj").num() == 1;
}
bool both_below_five() {
    return kScores.of(1) < kit::kWinningScore && kScores.of(2) < kit::kWinningScore;
}

}  // namespace

bool held_back() {
    return zr::exists<obj_carteljirafa41>() || kit::match_over();
}

// ---- animals -------------------------------------------------------------------

void obj_animal_41::on_create() {
    anim_speed = 0;
    velocidad = kSpeed;
    // The top of a column brings the other three.
    if (y < kTopOfColumn)
        for (double dy : kColumnRows) zr::spawn<obj_animal_41>(x, y + dy);
    const int low = giraffes_allowed() ? 0 : kLotBeforeWindow;
    quecrear = static_cast<int>(std::lround(zr::random_range(low, kLotMax)));
    frame = quecrear == kGiraffeLot ? 0 : std::lround(zr::random_range(1, kOrdinaryFrames));
}

void obj_animal_41::on_step() {
    if (held_back()) return;
    if (stream_running()) {
        x -= velocidad;
        if (x < kLeftEdge) {
            destroy();
            return;
        }
    } else if (!giraffe()) {
        destroy();  // the stream stopped: only a giraffe stays
    }
}

void obj_animal_41::on_draw() {
    zr::draw_sprite_ext("spr_sombraj41", 0, x + 6, y + 44, 1, 1, 0, 0xFFFFFF, 1);
    draw_self();
}

ZR_DEFINE(obj_animal_41) {
    t.sprite = "spr_animal_41";
    t.anim_speed = 0;
    t.depth = 0;
}

// ---- the spawner -----------------------------------------------------------------

void obj_creadoranimal_41::on_create() {
    zr::global("juego41") = 1;
    cree = 0;
}

// After the animals have moved, so a column starts the frame the last one is
// 96 px on: every 8 frames at 12 px a frame.
void obj_creadoranimal_41::on_end_step() {
    const bool button = zr::exists<obj_boton1j41>();
    // The first column of the rally, once nothing holds play back.
    if (!held_back() && button && rally_open() && !zr::exists<obj_animal_41>() &&
        both_below_five()) {
        zr::spawn<obj_animal_41>(x, y);
        return;
    }
    // The next column once the last one is a column's width on.
    if (button && rally_open() && zr::exists<obj_animal_41>()) {
        const obj_animal_41* last = zr::nearest<obj_animal_41>(x, y);
        if (last && last->x <= x - kColumnGap && cree == 0) {
            zr::spawn<obj_animal_41>(x, y);
            set_timer(0, kColumnRearm);
            cree = 1;
        }
    }
}

void obj_creadoranimal_41::on_timer(int n) {
    if (n == 0) cree = 0;
}

void obj_creadoranimal_41::on_key_pressed(int key) {
    // A testing key: Q starts the rally again (only with --test-keys, and
    // never once the match is decided, when a restart would count it twice).
    if (key != 'Q' || !zr::test_keys_enabled()) return;
    if (kit::match_over() || kScores.decided()) return;
    zr::room_restart();
}

ZR_DEFINE(obj_creadoranimal_41) {
    t.visible = false;
}

// ---- decoration --------------------------------------------------------------------

void obj_pastoj41::on_create() {
    anim_speed = 0;
    frame = zr::irandom(1);
    phase_ = zr::random_range(0, 6.28);
}

void obj_pastoj41::on_step() {
    if (kit::match_over()) return;  // the arena freezes under the overlay
    phase_ += kGrassSwayRate;
    angle = kGrassSway * std::sin(phase_);
}

ZR_DEFINE(obj_pastoj41) {
    t.sprite = "spr_pastoj41";
    t.anim_speed = 0;
    t.depth = -20;  // over the stream, under the buttons
}

}  // namespace game41

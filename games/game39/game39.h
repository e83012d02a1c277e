// Game 39, board-breaking race: two ninjas stand behind a stack of boards
// each, and every press of a player's button is one chop. The first to land
// 100 chops breaks the boards and wins the match outright, thirty frames
// later; until then the counters show a progress meter of 0 to 4. One race a
// match, no restarts; chops do not count while the instruction card is up.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game39 {

inline constexpr kit::Scores kScores{39};

// ---- tuning ------------------------------------------------------------------
// The race.
constexpr int kChopsToBreak = 100;
constexpr int kWinDelay = 30;  // frames from the break to the winner's 5
// The progress meter: the counter for a chop count (0 to 10 leave it as it is).
constexpr int kMeterSteps[4] = {11, 20, 50, 80};  // from these counts: 1, 2, 3, 4

// Chops: the hand comes down this far, and its streak stays this long.
constexpr double kChopDrop = 54;
constexpr int kStreakFrames = 5;

// The ninjas: the monkey's jitter (degrees) and the chop counts at which
// the eyes turn fiercer.
constexpr int kJitter = 4;
constexpr int kEyeSteps[3] = {25, 50, 75};

// Where the broken boards' halves start, from the stack's position.
constexpr double kHalfDx = -2;
constexpr double kHalfDy[5] = {-38, -18, 2, 20, 40};
constexpr double kCrackDy = -48;  // the crack's top edge

// Physics: only the broken boards' halves move. 50 px per metre and a
// gravity of 30 m/s^2, so they drop out of the picture in about 40 frames; a
// light wood (density 0.04) so that the small torque of the break, 0.1 to 1,
// spins them visibly (about a turn a second at 1). The halves never collide:
// no type touches them, and nothing holds them up.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 30;
constexpr double kBoardDensity = 0.04;
constexpr double kLeftTorqueMin = 0.2, kLeftTorqueMax = 1;
constexpr double kRightTorqueMin = -1, kRightTorqueMax = -0.1;

// ---- entity types ------------------------------------------------------------

// The chopping hands: the hand rests at its y on creation.
struct Hand : zr::Entity {
    using Base = zr::Entity;
    double y_ini = 0;
    ZR_VARS(y_ini)
    void on_create() override;
};
struct obj_manogolpe_39 : Hand {
    ZR_ENTITY(obj_manogolpe_39, Hand)
};
struct obj_manogolpe2_39 : Hand {
    ZR_ENTITY(obj_manogolpe2_39, Hand)
};

// The short streak of a chop.
struct obj_rastrogolpe_39 : zr::Entity {
    ZR_ENTITY(obj_rastrogolpe_39, zr::Entity)
    void on_create() override;
    void on_timer(int n) override;
};

// The ninjas, drawn from parts; each for its own player's chop count.
struct Ninja : zr::Entity {
    using Base = zr::Entity;
    int rota = 0;  // the monkey's jitter, degrees
    int ojos = 0;  // the eyes' frame
    ZR_VARS(rota, ojos)
    virtual int side() const = 0;
    void on_step() override;
    void on_draw() override;
};
struct obj_ninja1_39 : Ninja {
    ZR_ENTITY(obj_ninja1_39, Ninja)
    int side() const override { return 1; }
};
struct obj_ninja2_39 : Ninja {
    ZR_ENTITY(obj_ninja2_39, Ninja)
    int side() const override { return 2; }
};

// The stacks of boards, each for its own player.
struct Boards : zr::Entity {
    using Base = zr::Entity;
    virtual int side() const = 0;
    void on_step() override;
    void on_destroy() override;
    void on_draw() override;
};
struct obj_maderas1_39 : Boards {
    ZR_ENTITY(obj_maderas1_39, Boards)
    int side() const override { return 1; }
};
struct obj_maderas2_39 : Boards {
    ZR_ENTITY(obj_maderas2_39, Boards)
    int side() const override { return 2; }
};

// The halves of a broken board: the left one, and the right one mirrored.
struct obj_madera_39 : zr::Entity {
    ZR_ENTITY(obj_madera_39, zr::Entity)
    void on_create() override;
    void on_outside_room() override { destroy(); }
};
struct obj_madera2_39 : zr::Entity {
    ZR_ENTITY(obj_madera2_39, zr::Entity)
    void on_create() override;
    void on_outside_room() override { destroy(); }
};

// The buttons chop. Player 1's also decides the winner and shows the card.
template <int Side>
struct ChopButton : kit::SideButton<Side> {
    using Base = kit::SideButton<Side>;
    ChopButton() { this->gui_until_win = true; }
    void on_button_create() override;
    void on_press() override;
    void on_release() override;
    void on_button_step() override;
};

struct obj_boton1j39 : ChopButton<1> {
    ZR_ENTITY(obj_boton1j39, kit::HoldButton1)
    int ganoalguien = 0;  // 1 once a winner is decided
    ZR_VARS(ganoalguien)
    void on_button_step() override;
    void on_timer(int n) override;
};
// Player 2's key region stays under the overlay; nothing it does counts then.
struct obj_boton2j39 : ChopButton<2> {
    ZR_ENTITY(obj_boton2j39, kit::HoldButton2)
    obj_boton2j39() { keep_region = true; }
};

// A player's chops landed (dano1_39 / dano2_39).
int chops(int side);
// The player's button (nullptr while it does not exist).
zr::Entity* button_of(int side);
// The counter for a chop count, or -1 where the meter leaves it as it is.
int meter(int chops);

}  // namespace game39

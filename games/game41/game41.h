// Game 41, spot the giraffe: columns of four animal faces rush across the
// savanna from right to left. The first to press stops the stream: every
// ordinary animal vanishes at once, and 30 frames later a giraffe left on the
// screen is the presser's point; no giraffe, the rival's. The room restarts
// 60 frames after the point, until one side has 5.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "runtime/api.h"

namespace game41 {

inline constexpr kit::Scores kScores{41};

// ---- tuning ------------------------------------------------------------------
// The stream (pixels, frames). A column starts when the last one is 96 px on,
// which at 12 px a frame is every 8 frames; each animal is the giraffe with
// chance 1 in 128 once the giraffe window opens, 30 to 60 frames into a rally.
constexpr double kSpeed = 12;
constexpr double kColumnGap = 96;
constexpr int kColumnRearm = 5;                    // spawner's timer 0
constexpr double kTopOfColumn = 130;               // an animal above this spawns its column
constexpr double kColumnRows[] = {128, 270, 412};  // the three below the top, from it
constexpr double kLeftEdge = 16;                   // an animal further left is gone
constexpr int kLotBeforeWindow = 2, kLotMax = 128, kGiraffeLot = 1;
constexpr int kOrdinaryFrames = 20;  // sub-images 1..20; 0 is the giraffe
constexpr int kWindowMin = 30, kWindowMax = 60;

// Decisions (frames).
constexpr int kDecisionFrames = 30;  // from the press to the point
constexpr int kRestartFrames = 60;   // from the point to the restart

// Arena: the spawner just past the right edge, so columns slide in.
constexpr double kSpawnerX = 1340, kSpawnerY = 72;
constexpr double kGrassSway = 2.5, kGrassSwayRate = 0.035;  // degrees; radians a frame

// No physics: nothing in this arena has a body.

// ---- entity types ------------------------------------------------------------

// One animal face; sub-image 0 is the giraffe, 1..20 the ordinary animals.
struct obj_animal_41 : zr::Entity {
    ZR_ENTITY(obj_animal_41, zr::Entity)
    double velocidad = kSpeed;  // px a frame to the left
    int quecrear = 0;           // the lot drawn on creation (1: the giraffe)
    ZR_VARS(velocidad, quecrear)
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    bool giraffe() const { return frame == 0; }
};

// Starts the columns at the right edge near the top; Q (testing key) restarts.
struct obj_creadoranimal_41 : zr::Entity {
    ZR_ENTITY(obj_creadoranimal_41, zr::Entity)
    int cree = 0;  // 1 just after a column was started
    ZR_VARS(cree)
    void on_create() override;
    void on_end_step() override;
    void on_timer(int n) override;
    void on_key_pressed(int key) override;
};

// Tall grass at the edges of the savanna, drawn over the stream so animals
// come in and go out behind it; it sways a little.
struct obj_pastoj41 : zr::Entity {
    ZR_ENTITY(obj_pastoj41, zr::Entity)
    void on_create() override;
    void on_step() override;

private:
    double phase_ = 0;
};

// ---- buttons -------------------------------------------------------------------

// Both buttons: the first press of a rally stops the stream; timer 0 is the
// decision, timer 1 the restart.
template <int Side>
struct StopButton : kit::SideButton<Side> {
    void on_press() override;
    void on_timer(int n) override;
};

struct obj_boton1j41 : StopButton<1> {
    ZR_ENTITY(obj_boton1j41, kit::HoldButton1)
    // The rally starts open, the giraffe window closed; the card may come up.
    void on_button_create() override;
    void on_timer(int n) override;
};
struct obj_boton2j41 : StopButton<2> {
    ZR_ENTITY(obj_boton2j41, kit::HoldButton2)
};

// Play waits while the card explains the game or the overlay is up.
bool held_back();

}  // namespace game41

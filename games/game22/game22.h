// Game 22, spot the happy face: a crowd of sad faces turns slowly on the
// board, and after a random time one of them turns happy. The first to press
// then claims it: it laughs, and 30 frames later the point is the claimant's
// and the board starts again. A press while only sad faces show gives the
// rival the point at once and starts the board again.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "runtime/api.h"

namespace game22 {

inline constexpr kit::Scores kScores{22};

// ---- tuning ------------------------------------------------------------------
// Faces (frames, degrees per frame). Each sad face draws its own time to turn
// happy; with the 35 of the board the first one turns after about five
// seconds on average, one rally in ten waits more than ten.
constexpr double kTurnMin = 30, kTurnMax = 10000;
constexpr double kSpin = 2;          // clockwise, sad and happy alike
constexpr double kLaughSpeed = 0.2;  // sub-images per frame once claimed: frame 1 after 5
constexpr uint32_t kRingColour = 0xFF8000;
constexpr int kBackgroundFrames = 4;  // the four moods of the background faces

// Claims (frames).
constexpr int kClaimFrames = 30;  // from a claim to its point and the restart

// Board: rows of sad faces, the odd rows set off by half a step; the bottom
// row stays between the two buttons.
constexpr double kRowY[] = {78, 182, 286, 390, 494};
constexpr double kColumnX0 = 130, kColumnStep = 145;
constexpr int kFullRow = 8, kShortRow = 7;
constexpr double kBottomRowX0 = 350, kBottomRowX1 = 930;

// No physics: nothing in this arena has a body.

// ---- entity types ------------------------------------------------------------

// A sad face; in its time it gives way to a happy one.
struct obj_triste : zr::Entity {
    ZR_ENTITY(obj_triste, zr::Entity)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};

// A happy face: still until it is claimed, then laughing.
struct obj_feliz : zr::Entity {
    ZR_ENTITY(obj_feliz, zr::Entity)
    int mostrarme = 0;  // 1 once its ring has been shown
    ZR_VARS(mostrarme)
    void on_create() override;
    void on_step() override;
};

// A pale face in the background, one of four moods.
struct obj_fdo_caritas : zr::Entity {
    ZR_ENTITY(obj_fdo_caritas, zr::Entity)
    void on_create() override;
};

// ---- buttons -------------------------------------------------------------------

// Both buttons: a press claims the happy face or, with none showing, gives
// the rival the point; timer 0 is the claim's point.
template <int Side>
struct ClaimButton : kit::SideButton<Side> {
    using Base = kit::SideButton<Side>;
    void on_press() override;
    void on_timer(int n) override;
};

struct obj_boton1j22 : ClaimButton<1> {
    ZR_ENTITY(obj_boton1j22, kit::HoldButton1)
    // Every rally starts open, and the card may come up.
    void on_button_create() override;
};
struct obj_boton2j22 : ClaimButton<2> {
    ZR_ENTITY(obj_boton2j22, kit::HoldButton2)
};

}  // namespace game22

// Game 23, air rescue: the planes of the dogfight, held level, each tow a
// board on a 64 px rope over a meadow. Little men wait in the middle; a man
// the board sweeps into grabs hold. A plane that flies out at a side comes
// back at the other with a new board, while the old board flies on out with
// whoever hangs from it: each man carried out is a point for the board's side.
#pragma once

#include "games/game11/game11.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "runtime/api.h"

namespace game23 {

inline constexpr kit::Scores kScores{23};

// ---- tuning ------------------------------------------------------------------
// Flight: the planes keep level and thrust at 45 degrees up and forward with
// the dogfight's impulse of 1 a held frame; the engine putts every 5 frames
// while thrusting, every 25 otherwise, at a gain of 0.5 in this game.
constexpr double kClimbAngle = 45;
constexpr int kEngineIdle = 25;
constexpr double kEngineGain = 0.5;
constexpr int kBumpSoundRest = 60;

// Towing: the rope's length, drawn from the plane's belly as a line of this
// width and colour.
constexpr double kRopeLength = 64;
constexpr double kRopeWidth = 3;
constexpr double kRopeFromBelly = 12;
constexpr uint32_t kRopeColour = 0x5A4632;

// Nearer the ground, drawn larger: within 100 px of it the scale is
// 1.2 - gap / 500 (1.2 on the ground, 1.1 at 50 px).
constexpr double kNearGround = 100, kScaleAtGround = 1.2, kScalePerPx = 1.0 / 500;

// Little men: at most two, dropped at y 494 between x 466 and 788; the
// hanging picture is the eighth.
constexpr int kMen = 2;
constexpr double kManX0 = 466, kManX1 = 788, kManY = 494;
constexpr double kManAnim = 0.2;
constexpr int kHangingFrame = 7;
// A board left behind that lies still this long lets its men go.
constexpr int kStillFrames = 60;
constexpr double kStillSpeed = 0.2;  // px a frame

// The arena: the meadow's top edge; the bramble hedges that take a man
// dragged through them; where the planes start.
constexpr double kGroundY = 560;
// Both 317 px from the middle of the spot (627), 120 px wide, 50 high.
constexpr double kHedgeLeft = 190, kHedgeRight = 944;
constexpr double kHedgeWidth = 120;
constexpr double kHedgeTop = 510;
constexpr double kArenaWidth = 1280;

// Physics: 50 px per metre, gravity 1.6 m/s^2. Thrust is always at 45
// degrees, so a plane climbs at best about as steeply as it flies on: the
// hedges stand 317 px either side of the men's spot, far enough for a plane
// that climbs at once after a pick-up to lift its man over them (80 to 110 px
// up in those 317 px). For that the towing planes are lighter than the
// dogfight's, 5 kg with a linear damping of 0.8/s (a board 1 kg, a man 1 kg):
// flying empty a plane reaches 7 px a frame held and sinks at up to 1.7 px a
// frame let go, quickly enough to come down to the men within a pass. A board
// hangs from its plane by a distance joint of 0 to 64 px (a rope) and may
// knock against it; a man is held to a board by a hinge locked at 0, and from
// then on passes through the other side's boards (collision groups -1 red
// boards, -2 blue boards), which he ignores. Men, boards and planes rest on
// the ground (planes never crash into it in this game); the hedges are
// sensors that only men feel.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 1.6;
constexpr double kPlaneMass = 5, kPlaneDamping = 0.8;
constexpr double kBoardMass = 1, kManMass = 1;
constexpr double kBoardDamping = 0.3, kManDamping = 0.3;
constexpr int kRedBoards = -1, kBlueBoards = -2;

// ---- arena ---------------------------------------------------------------------------

struct obj_suelo_j23 : zr::Entity {
    ZR_ENTITY(obj_suelo_j23, zr::Entity)
};
// A bank of cloud along the top that the planes cannot climb through: a
// plane held up for long would otherwise be lost far above the screen.
struct obj_techo_j23 : zr::Entity {
    ZR_ENTITY(obj_techo_j23, zr::Entity)
};
// The hazard: bramble hedges that take any man who touches them.
struct obj_zarzal_j23 : zr::Entity {
    ZR_ENTITY(obj_zarzal_j23, zr::Entity)
};

// ---- planes and boards ---------------------------------------------------------------

struct obj_tablaj11;
struct obj_tabla2j11;

// The towing half of a plane: its board on a rope, level flight at 45
// degrees of thrust, larger near the ground, the rope drawn, and the wrap
// that leaves the board behind. Game 35 adapts it.
template <class PlaneBase>
struct TowingPlane : PlaneBase {
    int tabla = 0;         // id of the plane's board
    double distancia = 0;  // gap to the ground

    void on_create() override;
    void on_step() override;
    void on_outside_room() override;
    void on_draw() override;
    void take_over(zr::Entity& from) override;

protected:
    double engine_gain() const override { return kEngineGain; }
    const kit::Scores& scores() const override { return kScores; }
    // The scale for a gap to the ground.
    static double scale_for(double gap);
    // The board's type for this plane's side (game 35 tows buckets).
    virtual zr::TypeInfo& board_type() const;
};

struct obj_avion1j11_new : TowingPlane<game11::obj_avion1j11> {
    ZR_ENTITY(obj_avion1j11_new, game11::obj_avion1j11)
    ZR_VARS(tabla, distancia)

protected:
    void bump() override {}  // blue's plane sounds the bump in this game
};

struct obj_avion2j11_new : TowingPlane<game11::obj_avion2j11> {
    ZR_ENTITY(obj_avion2j11_new, game11::obj_avion2j11)
    int sueno = 1;  // 1 = the bump sound may play
    ZR_VARS(tabla, distancia, sueno)
    void on_create() override;
    void touch_red(game11::obj_avion1j11&);

protected:
    void on_rest_timer(int n) override;
};

// A board: gone in any frame without a plane of its side. A board left
// behind at a wrap is also gone once it has flown out of the arena (whoever
// hung from it has left with it), or once it has lain still in the arena for
// a second (a plane that crept over the edge): whoever hung from it then lets
// go and waits to be picked up again.
struct Board : zr::Entity {
    using Base = zr::Entity;
    int quieto = 0;  // frames lain still, untowed
    void on_step() override;
    void on_outside_room() override;
    virtual int side() const = 0;
    // A plane of its side tows it now.
    bool towed() const;
};
struct obj_tablaj11 : Board {
    ZR_ENTITY(obj_tablaj11, Board)
    int side() const override { return 1; }
};
struct obj_tabla2j11 : Board {
    ZR_ENTITY(obj_tabla2j11, Board)
    int side() const override { return 2; }
};

// ---- little men ----------------------------------------------------------------------

struct obj_hombrecito : zr::Entity {
    ZR_ENTITY(obj_hombrecito, zr::Entity)
    int joint = 0;         // 1 once he hangs from a board
    int melleva = 0;       // who carries him: 0 nobody, 1 red, 2 blue
    double distancia = 0;  // gap to the ground
    int tabla = 0;         // id of the board he hangs from
    ZR_VARS(joint, melleva, distancia, tabla)

    void on_create() override;
    void on_step() override;
    void on_outside_room() override;
    void touch_red_board(obj_tablaj11& b) { grab(b, 1); }
    void touch_blue_board(obj_tabla2j11& b) { grab(b, 2); }
    void touch_hazard(obj_zarzal_j23&);
    void touch_ground(obj_suelo_j23&) {}

private:
    void grab(Board& board, int side);
};

// ---- buttons ---------------------------------------------------------------------------

// Red's button also brings the little men. Its restart (timer 0) is never
// set in this game: nothing here shoots a plane down.
struct obj_boton1j23 : kit::PlayerButton<1, game11::Plane> {
    ZR_ENTITY(obj_boton1j23, kit::HoldButton1)
    void on_button_step() override;
    void on_timer(int n) override;
};
struct obj_boton2j23 : kit::PlayerButton<2, game11::Plane> {
    ZR_ENTITY(obj_boton2j23, kit::HoldButton2)
};

}  // namespace game23

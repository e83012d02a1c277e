// Game 35, firefighting planes: each player's house is on fire. The planes of
// the air rescue, held level, each tow a bucket on a 64 px rope; dip it in the
// lake in the middle and fly it into your own house to douse the fire a
// little (a point, and the bucket is empty again). Five douses put the fire
// out. A plane that flies out at a side comes back with a new, empty bucket.
#pragma once

#include "games/game23/game23.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "runtime/api.h"

namespace game35 {

inline constexpr kit::Scores kScores{35};

// ---- tuning ------------------------------------------------------------------
// Flight is the air rescue's (level, thrust at 45 degrees, 5 kg, 64 px rope);
// the engine putts at a gain of 0.2 in this game.
constexpr double kEngineGain = 0.2;

// Buckets: 30 drops of steam and water where a bucket douses its house, three
// in four a puff of steam.
constexpr int kDouseDrops = 30;
constexpr double kBucketMass = 1, kBucketDamping = 0.5;

// Fire: its picture animates at 0.2 sub-images a frame; it stands 64 px above
// the house's middle (on the roof) and shrinks by a fifth with each point of
// its owner, to nothing at 5.
constexpr double kFireAbove = 64;
constexpr double kFireAnim = 0.2;
constexpr double kFireShrinkPerPoint = 0.2;
constexpr int kFireOutAt = 5;

// The arena: 1280 px across, wrapping. The meadow's top edge; the lake in the
// middle, its surface a little above the meadow so that a bucket dragged
// along the bottom is half under water; the houses on the banks, each on the
// side its plane flies towards after the lake (red flies right).
constexpr double kArenaWidth = 1280;
constexpr double kGroundY = 620;
constexpr double kLakeX0 = 490, kLakeX1 = 790, kLakeTop = 598;
constexpr double kHouseRedX = 990, kHouseBlueX = 290;
constexpr double kHouseY = 560;  // its middle: 150 x 120, standing on the meadow
constexpr double kHouseHalfWidth = 75, kHouseTop = 500;
constexpr double kPlaneStartY = 260, kPlaneRedX = 200, kPlaneBlueX = 1080;

// Physics: as the air rescue, 50 px per metre, gravity 1.6 m/s^2, planes 5 kg
// with a linear damping of 0.8/s, a bucket 1 kg on a distance joint of 0 to
// 64 px that it knocks against when it swings up. The bucket's damping of
// 0.5/s sits between hanging and trailing: lower, it overruns a plane that
// is let go and swings up ahead of it; as high as the plane's, it floats
// behind at the plane's own height like a kite and never reaches the lake
// on a dive. The lake is a sensor: a bucket dips into it and is dragged through
// it; the meadow below holds it. Houses are static and solid to buckets only
// (a full bucket that runs into a wall or drops onto a roof douses it); the
// planes fly through them, drawn in front, so a plane can never be caught on
// a roof. Planes and buckets rest on the meadow; an invisible ceiling just
// above the screen keeps a plane from climbing out of sight.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 1.6;

// ---- arena ---------------------------------------------------------------------------

struct obj_suelo_j35 : zr::Entity {
    ZR_ENTITY(obj_suelo_j35, zr::Entity)
};
struct obj_techo_j35 : zr::Entity {
    ZR_ENTITY(obj_techo_j35, zr::Entity)
};
// The lake: no behaviour of its own; buckets feel it.
struct obj_agua_j35 : zr::Entity {
    ZR_ENTITY(obj_agua_j35, zr::Entity)
};

// ---- houses and fires ----------------------------------------------------------------

// The fire on a house: no physics, as tall as it is wide.
struct obj_fuegocasa : zr::Entity {
    ZR_ENTITY(obj_fuegocasa, zr::Entity)
    void on_create() override;
    void on_step() override;
};

// A house: its fire on the roof, as large as its owner's score leaves it.
struct House : zr::Entity {
    using Base = zr::Entity;
    int fuego = 0;  // id of its fire
    ZR_VARS(fuego)
    void on_create() override;
    void on_step() override;
    virtual int side() const = 0;
    // The fire's size from the owner's counter; at 5 it goes out.
    void update_fire();
    static House* of_side(int side);
};
struct obj_casa1 : House {
    ZR_ENTITY(obj_casa1, House)
    int side() const override { return 1; }
};
struct obj_casa2 : House {
    ZR_ENTITY(obj_casa2, House)
    int side() const override { return 2; }
};

// ---- planes and buckets --------------------------------------------------------------

// The air rescue's towing planes, towing buckets; the engine quieter.
template <class TowingBase>
struct FirePlane : TowingBase {
protected:
    double engine_gain() const override { return kEngineGain; }
    const kit::Scores& scores() const override { return kScores; }
    zr::TypeInfo& board_type() const override;
};

struct obj_avion1j11_new_new : FirePlane<game23::obj_avion1j11_new> {
    ZR_ENTITY(obj_avion1j11_new_new, game23::obj_avion1j11_new)
};
struct obj_avion2j11_new_new : FirePlane<game23::obj_avion2j11_new> {
    ZR_ENTITY(obj_avion2j11_new_new, game23::obj_avion2j11_new)
};

// A bucket: full after a dip in the lake, emptied on its own house for a
// point. Gone in any frame without a plane of its side; a bucket left behind
// at a wrap keeps its water, and counts, until it leaves the arena.
template <class BoardBase>
struct Bucket : BoardBase {
    int lleno = 0;  // 1 = full
    void on_create() override;
    void on_step() override;
    void touch_water(obj_agua_j35&);

protected:
    void douse(House& house);
};
struct obj_tablaj11_new : Bucket<game23::obj_tablaj11> {
    ZR_ENTITY(obj_tablaj11_new, game23::obj_tablaj11)
    ZR_VARS(lleno)
    void touch_own(obj_casa1& h) { douse(h); }
};
struct obj_tabla2j11_new : Bucket<game23::obj_tabla2j11> {
    ZR_ENTITY(obj_tabla2j11_new, game23::obj_tabla2j11)
    ZR_VARS(lleno)
    void touch_own(obj_casa2& h) { douse(h); }
};

// The bucket that side's plane tows now, or nullptr.
zr::Entity* towed_bucket(int side);

// ---- buttons ---------------------------------------------------------------------------

struct obj_boton1j35 : kit::PlayerButton<1, game11::Plane> {
    ZR_ENTITY(obj_boton1j35, kit::HoldButton1)
};
struct obj_boton2j35 : kit::PlayerButton<2, game11::Plane> {
    ZR_ENTITY(obj_boton2j35, kit::HoldButton2)
};

}  // namespace game35

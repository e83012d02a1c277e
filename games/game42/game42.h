// Game 42, rising-platform golf: two golfers on tees at the edges of a lake
// shoot at one hole on a platform that rises out of the water. The aim
// sweeps until the first press, holding charges the power, releasing shoots;
// a new ball drops onto the tee after every shot. The first ball holed
// scores, the platform sinks with a rumble and a new one rises elsewhere.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game42 {

inline constexpr kit::Scores kScores{42};

// ---- tuning ------------------------------------------------------------------
// The tees: where each ball rests (on the ground) and where it is dropped in.
constexpr kit::BySide<double> kTeeX{88, 1192};
constexpr double kTeeY = 344, kDropY = -10;
constexpr double kTeeNear = 10;     // a release shoots only this close to the tee point
constexpr double kArrowNear = 16;   // the arrow shows this close to it
constexpr double kGolferNear = 16;  // the ball is "next to the golfer" this close
constexpr int kNextBallAfter = 5;   // frames from a shot to the next ball

// The aim sweeps 0..75 degrees up toward the other side, 1.5 a frame.
constexpr double kAimTop = 75, kAimStep = 1.5;

// The power swings 16..184, 4 a frame, while the key is held; 5 frames after
// a release it is back at 16. The impulse is power / 18000, at the room's
// origin (so the shot spins the ball too).
constexpr double kPowerMin = 16, kPowerMax = 184, kPowerStep = 4;
constexpr int kPowerResetAfter = 5;
constexpr double kImpulsePerPower = 1.0 / 18000;

// The ball's contacts: a hole slows it to a third a frame and takes it below
// 4 px a frame; the turf and the platforms grip (1.05), the wedges less
// (1.02), the blocks not at all; the gulls on their posts take a fifth of
// the fall. The knock sounds again once the ball is 5 px clear of the course.
constexpr double kHoleSlow = 3, kHoleTakes = 4;
constexpr double kGripTurf = 1.05, kGripWedge = 1.02, kGullDamp = 1.2;
constexpr double kKnockRearm = 5;
constexpr int kSplashDrops = 15;
// A shot ball lying still on the banks this long is lost: it fades away.
constexpr double kLyingStill = 0.05;  // px a frame
constexpr int kLyingFrames = 90;
// Out of play beyond these (the room is 1280 x 720).
constexpr double kOutTop = -200, kOutLeft = -100, kOutRight = 1380, kOutBottom = 820;

// The platforms: they appear at y 516 (under the water) at a uniform x in
// 464..816 and rise 4 px a frame to a height of 256..432, sink 4 px a frame
// once holed and go below 624. Kinds 1, 2, 3 come 3 times in 11 each, kinds
// 4 and 5 once. The first comes 30 frames after the start, each next one 30
// frames after the last has gone (60 more before another may be scheduled).
constexpr double kPlatformY = 516, kPlatformXMin = 464, kPlatformXMax = 816;
constexpr double kRiseTopMin = 256, kRiseTopMax = 432;
constexpr double kPlatformSpeed = 4, kPlatformGone = 624;
constexpr int kKindLot[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 5};
constexpr int kPlatformAfter = 30, kPlatformRearm = 60;
constexpr double kPlatformDepth = 100;
// Drips while rising: one a frame, in the platform's width and from 50 above
// to 150 below it.
constexpr double kDripAbove = 50, kDripBelow = 150;

// The camera shakes 5 px either way while a platform moves.
constexpr double kShake = 5;

// Clouds: the first 120 frames in, then every 500..800, at x 1380 and y
// 36..168; near ones (2 in 3) drift 0.5 px a frame, far ones 0.2 at half
// opacity; gone left of -100.
constexpr int kFirstCloud = 120, kCloudMin = 500, kCloudMax = 800;
constexpr double kCloudX = 1380, kCloudYMin = 36, kCloudYMax = 168;
constexpr double kCloudNear = 0.5, kCloudFar = 0.2, kCloudFarAlpha = 0.5, kCloudGone = -100;
constexpr double kCloudDepth = 99, kCloudFarDepth = 16;

// Drips and splash drops fade 0.04 a frame; a splash drop's kick is 0.02.
constexpr double kFade = 0.04;
constexpr double kFadeGone = 1e-9;  // 25 steps of 0.04 from 1, whatever the rounding
constexpr double kDropKick = 0.02;

// The arena (px): the turf of the tees, the water line, the power bars, the
// golfers and the gulls' posts.
constexpr double kTurfY = 360;  // the ball (radius 16) rests at 344
constexpr double kTeeGroundRight = 232, kTeeGroundLeft = 1280 - kTeeGroundRight;
constexpr double kWaterY = 440;  // top of the water's picture (its body starts 8 px lower)
constexpr kit::BySide<double> kBarX{20, 1260};
constexpr double kBarY = 400;
constexpr kit::BySide<double> kGolferX{44, 1236};
constexpr kit::BySide<double> kPostX{336, 944};
constexpr double kPostTop = 404;

// Depths (smaller in front): the platforms (100) behind their pieces and the
// drips, the water in front of those (a platform rises out of it), the splash
// drops, golfers and balls in front of the water.
constexpr double kWaterDepth = 50, kCompanionDepth = 98, kDripDepth = 90, kDropDepth = 40;

// Physics: 50 px per metre, gravity 20 m/s^2 down (0.28 px a frame per
// frame: a brisk arc of about 1.5 s at full power). The shot's impulse is
// tiny (0.0009..0.0102 N s), so the ball is tiny too: a 16 px circle of
// density 0.0015 (0.00049 kg) leaves at 1.5..17.5 px a frame, which carries a
// full-power 45 degree shot about 1100 px, past the farthest hole. Because
// the impulse is applied at the room's origin it also spins the ball hard
// (red's forward, blue's back, the origin being up to the left); angular
// damping 5 takes nearly all of it off in a full shot's flight, so neither
// side's ball runs on or checks back much on landing, while a dud still
// rolls off the tee. Restitution 0.35 lets it hop on the
// turf and settle on the tee. The platforms are kinematic, moved by their
// velocity; their wedges, blocks and hole are dynamic bodies of fixed
// rotation held on locked hinges, so they ride along true and nothing knocks
// them. The hole is a sensor over a notch in the platform's top. The gulls
// are heavy, fixed-rotation bodies standing on their posts; the water is a
// static body. A splash drop (5 px, density 0.1) leaves at up to 7.6 px a
// frame and touches nothing.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 20;
constexpr double kBallDensity = 0.0015;
constexpr double kBallFriction = 0.6, kBallRestitution = 0.35, kBallSpinDamping = 5;
constexpr double kPieceDensity = 1, kPieceFriction = 0.7;
constexpr double kDropDensity = 0.1;

// ---- entity types ------------------------------------------------------------

struct obj_plataforma1_42;
struct obj_solidoplat_42;
struct obj_solidoplat2_42;
struct obj_solidoplat3_42;
struct obj_hoyo_42;
struct obj_solido_42;
struct obj_agua_42;
struct obj_pajaro42;

// A golf ball; player 1's and player 2's share the behaviour.
struct Ball : zr::Entity {
    double rotacionarco = 0;  // aim angle
    int rotacion = 0;         // 1 = the aim rises
    int rotar = 1;            // 1 while the aim sweeps
    int lanzada = 0;          // 1 once shot
    int crear = 0;            // 1 once the next ball is scheduled
    int cerca = 0;            // 1 once it has been next to its golfer
    int puedosonar = 1;       // 1 = the knock may sound
    void vars(zr::VarVisitor& v) override {
        v.visit("rotacionarco", rotacionarco);
        v.visit("rotacion", rotacion);
        v.visit("rotar", rotar);
        v.visit("lanzada", lanzada);
        v.visit("crear", crear);
        v.visit("cerca", cerca);
        v.visit("puedosonar", puedosonar);
    }
    virtual int side() const = 0;

    // The direction of the shot (drawn degrees).
    double shot_direction() const { return side() == 1 ? rotacionarco : 180 + rotacionarco; }
    // Gap between the ball's box and its tee point.
    double tee_gap() const;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;

    void knock();
    void touch_solido(obj_solido_42&);
    void touch_platform(obj_plataforma1_42&);
    void touch_wedge(obj_solidoplat_42&);
    void touch_wedge2(obj_solidoplat2_42&);
    void touch_block(obj_solidoplat3_42&);
    void touch_hole(obj_hoyo_42& h);
    void touch_water(obj_agua_42&);
    void touch_gull(obj_pajaro42&);

private:
    void shoot();
    int lying_ = 0;  // frames it has lain still on the banks since its shot
};

struct obj_bolagolf_42 : Ball {
    ZR_ENTITY(obj_bolagolf_42, zr::Entity)
    int side() const override { return 1; }
};
struct obj_bolagolf2_42 : Ball {
    ZR_ENTITY(obj_bolagolf2_42, zr::Entity)
    int side() const override { return 2; }
};
// The side's ball nearest to (x, y), or nullptr.
Ball* nearest_ball(int side, double x, double y);

// The golfers: decoration that swings.
struct Golfer : zr::Entity {
    void on_create() override;
    void on_animation_end() override;
};
struct obj_jugador1_j42 : Golfer {
    ZR_ENTITY(obj_jugador1_j42, zr::Entity)
};
struct obj_jugador2_j42 : Golfer {
    ZR_ENTITY(obj_jugador2_j42, zr::Entity)
};
Golfer* golfer(int side);
// Address and swing sprites (top of the backswing at frame 3 of both; the
// follow-through at frame 6 of the swing).
inline constexpr kit::BySide<const char*> kAddress{"spr_golf1_42", "spr_golf2_42"};
inline constexpr kit::BySide<const char*> kSwing{"spr_2golf1_42", "spr_2golf2_42"};
constexpr double kTopOfBackswing = 3, kFollowThrough = 6;

// The power bars (decoration; the buttons draw their markers on them).
struct obj_barra_42 : zr::Entity {
    ZR_ENTITY(obj_barra_42, zr::Entity)
};
struct obj_barra2_42 : zr::Entity {
    ZR_ENTITY(obj_barra2_42, zr::Entity)
};

// ---- the course ------------------------------------------------------------------

// A platform with its hole. Kind 1 is the base of the other four: they
// differ only in their shape and what they carry.
struct obj_plataforma1_42 : zr::Entity {
    ZR_ENTITY(obj_plataforma1_42, zr::Entity)
    int movimiento = 1;   // 1 rising, 0 stopped, 2 sinking
    double miyfinal = 0;  // the height it rises to
    int llegueatope = 0;  // 1 once it has stopped
    int sonar = 0;        // rumble: 1 played rising, 2 played sinking
    double miancho = 0;   // its sprite's width
    ZR_VARS(movimiento, miyfinal, llegueatope, sonar, miancho)

    virtual int kind() const { return 1; }

    void on_create() override;
    void on_step() override;
    void on_destroy() override;

private:
    std::vector<int> carried_;  // the wedges and blocks it made (ids)
    // Makes a companion at (x + dx, y + dy) on a locked hinge.
    zr::Entity* carry(zr::TypeInfo& type, double dx, double dy);
};
struct obj_plataforma2_42 : obj_plataforma1_42 {
    ZR_ENTITY(obj_plataforma2_42, obj_plataforma1_42)
    int kind() const override { return 2; }
};
struct obj_plataforma3_42 : obj_plataforma1_42 {
    ZR_ENTITY(obj_plataforma3_42, obj_plataforma1_42)
    int kind() const override { return 3; }
};
struct obj_plataforma4_42 : obj_plataforma1_42 {
    ZR_ENTITY(obj_plataforma4_42, obj_plataforma1_42)
    int kind() const override { return 4; }
};
struct obj_plataforma5_42 : obj_plataforma1_42 {
    ZR_ENTITY(obj_plataforma5_42, obj_plataforma1_42)
    int kind() const override { return 5; }
};
zr::TypeInfo& platform_type(int kind);  // 1..5

// Where a platform's hole sits, from the platform's position, by kind.
struct HoleSpot {
    double dx, dy;
};
inline constexpr HoleSpot kHoleSpot[6] = {{0, 0},    {-1, -55}, {-1, -55},
                                          {-1, -55}, {1, -70},  {-4, -70}};

// Left and right wedge, the blocks of kind 3, the hole: carried by their
// platform.
struct obj_solidoplat_42 : zr::Entity {
    ZR_ENTITY(obj_solidoplat_42, zr::Entity)
};
struct obj_solidoplat2_42 : zr::Entity {
    ZR_ENTITY(obj_solidoplat2_42, zr::Entity)
};
struct obj_solidoplat3_42 : zr::Entity {
    ZR_ENTITY(obj_solidoplat3_42, zr::Entity)
};
struct obj_hoyo_42 : zr::Entity {
    ZR_ENTITY(obj_hoyo_42, zr::Entity)
    int entro = 0;  // 1 once a ball has been holed in it
    ZR_VARS(entro)
    void on_draw() override;
    void on_outside_room() override;
};

// The fixed ground: the tees' turf and cliffs, the gulls' posts.
struct obj_solido_42 : zr::Entity {
    ZR_ENTITY(obj_solido_42, zr::Entity)
    void on_draw() override {}  // the background shows them
};
// The lake: what falls in is lost.
struct obj_agua_42 : zr::Entity {
    ZR_ENTITY(obj_agua_42, zr::Entity)
    void on_draw() override;
};

// ---- scenery -----------------------------------------------------------------------

struct obj_nube_42 : zr::Entity {
    ZR_ENTITY(obj_nube_42, zr::Entity)
    int profundidad = 0;  // 0 near, 1 far
    ZR_VARS(profundidad)
    void on_create() override;
    void on_step() override;
};

struct obj_pajaro42 : zr::Entity {
    ZR_ENTITY(obj_pajaro42, zr::Entity)
    int sentido = 1;  // 1 = faces right
    ZR_VARS(sentido)
    void on_create() override;
    void on_draw() override;
    void touch_post(obj_solido_42&) {}  // stands on its post
};

// A drip from a rising platform.
struct obj_goteo_42 : zr::Entity {
    ZR_ENTITY(obj_goteo_42, zr::Entity)
    void on_create() override;
    void on_step() override;
    void touch_water(obj_agua_42&) { destroy(); }
};

// A water drop of a splash (game 44 splashes with it too: the spawner may
// give it another sprite). Needs a physics world in its room.
struct obj_gotaagua_42 : zr::Entity {
    ZR_ENTITY(obj_gotaagua_42, zr::Entity)
    void on_create() override;
    void on_step() override;
};

// ---- buttons -------------------------------------------------------------------

// Both buttons charge their player's power while held and draw its marker on
// the power bar.
template <int Side>
struct PowerButton : kit::SideButton<Side> {
    double fuerza = kPowerMin;  // shot power
    int aumentar = 1;           // 1 = the power rises
    PowerButton() { this->gui_until_win = true; }
    void on_hold() override;
    void on_release() override;
    void on_timer(int n) override;
    void on_draw() override;
};

// Player 1's also runs the platforms, the clouds and the camera shake.
struct obj_boton1j42 : PowerButton<1> {
    ZR_ENTITY(obj_boton1j42, kit::HoldButton1)
    int puedocrearplat = 1;   // 1 = a platform may be scheduled
    double xxv = 0, yyv = 0;  // the camera's resting position
    ZR_VARS(fuerza, aumentar, puedocrearplat, xxv, yyv)
    void on_button_create() override;
    void on_button_step() override;
    void on_timer(int n) override;

private:
    bool was_shaking_ = false;
};
struct obj_boton2j42 : PowerButton<2> {
    ZR_ENTITY(obj_boton2j42, kit::HoldButton2)
    ZR_VARS(fuerza, aumentar)
};
// The side's button's power, or nothing.
double power_of(int side, bool* exists = nullptr);

}  // namespace game42

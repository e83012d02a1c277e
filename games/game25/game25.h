// Game 25: spin-and-run paintball. Game 1's spin-and-run control (turn on the
// spot while the button is up, run ahead while it is held) on two paintball
// figures: every press also fires a paintball straight ahead, with a small
// recoil. A paintball that hits a figure splashes and scores for the other
// side, whoever fired it. No restarts: the fight goes on until one side has 5.
// Six arenas.
#pragma once

#include "games/game01/game01.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/walls.h"
#include "runtime/api.h"

namespace game25 {

inline constexpr kit::Scores kScores{25};

// ---- tuning ---------------------------------------------------------------------
// Running.
constexpr int kRunForce = 150;  // at the body's centre, along the drawn angle
constexpr int kFirstForceReset = 5;
constexpr int kStandingFrame = 1;  // the picture shown on creation and on release

// Firing.
constexpr double kMuzzle = 60;         // px ahead of the figure's centre
constexpr double kShotImpulse = 600;   // on the paintball, at the figure's centre
constexpr double kRecoilImpulse = 30;  // on the figure, backwards, at its centre
constexpr int kSplashParticles = 30;
constexpr int kWallSplashParticles = 12;  // a ball that bursts on a wall or a cone
constexpr int kRicochets = 1;             // off the walls; the next wall (or any cone) bursts it

// The footsteps: every 5 frames while held and moving faster than 2 px/frame,
// at half the gain.
constexpr int kStepEvery = 5;
constexpr double kStepMinSpeed = 2;
constexpr double kStepGain = 0.5;

// Arena: walls all round the floor, the buttons on the rim below it.
constexpr double kFloorLeft = 24, kFloorRight = 1256, kFloorTop = 24, kFloorBottom = 576;
constexpr double kFigureRadius = 32;
constexpr double kPaintballRadius = 12;
constexpr double kConeRadius = 18;

// Physics: game 1's scale (50 px per metre, no gravity, seen from above). The
// impulses fix the masses: the shot of 600 on a paintball of 25 kg (density
// 138 on its 12 px disc) sends it off at 20 px/frame, and the recoil of 30 on a
// figure of 6.25 kg (density 4.86 on its 32 px disc) pushes it back by
// 4 px/frame. The running force of 150 against a linear damping of 2 /s gives
// that figure a top speed of 10 px/frame, reached in about half a second. The
// paintballs are sensors that fly straight and undamped: a hit splashes
// without shoving the figure. A ball glances off the first wall it meets
// (mirrored by hand out of the face it came through, every wall being a box)
// and bursts on the second, or on a cone: that is how a miss ends, and how a
// figure can run into its own ball. Cones are light and slide when a figure
// runs into them.
constexpr double kFigureDensity = 4.86;
constexpr double kFigureLinearDamping = 2;
constexpr double kFigureRestitution = 0.2;
constexpr double kPaintballDensity = 138;
constexpr double kConeDensity = 0.6;
constexpr double kConeLinearDamping = 4;
constexpr double kConeAngularDamping = 4;
constexpr double kWallFriction = 0.2;

// ---- entity types ------------------------------------------------------------------

struct obj_jugador2j1_new_new;

// The floor's walls and bunkers, tiled with the arena's own picture.
struct obj_solidoj25 : kit::TiledWall {
    ZR_ENTITY(obj_solidoj25, zr::Entity)
    void on_create() override;
};

// A cone prop: figures push it about; removed if it ever leaves the room.
struct obj_cono : zr::Entity {
    ZR_ENTITY(obj_cono, zr::Entity)
    void on_draw() override;
    void on_outside_room() override { destroy(); }
};

// What both figures do: game 1's spin-and-run motion along the drawn angle
// (both pictures face the same way), the running force reset on timer 0, and
// firing.
struct Figure25 : zr::Entity {
    int avanzando = 0;
    int velocidad = kRunForce;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void fire(zr::TypeInfo& paintball);

protected:
    void run(double turn);
};

struct obj_jugadorj1_new_new : Figure25 {
    ZR_ENTITY(obj_jugadorj1_new_new, zr::Entity)
    int golpeamos = 0;
    ZR_VARS(avanzando, velocidad, golpeamos)
    void on_step() override;
    void touch_rival(obj_jugador2j1_new_new& other);
};

struct obj_jugador2j1_new_new : Figure25 {
    ZR_ENTITY(obj_jugador2j1_new_new, zr::Entity)
    ZR_VARS(avanzando, velocidad)
    void on_step() override;
};

// The paintballs: live from creation (`lanzado`); a hit on either figure
// scores for the side of the figure that was not hit.
struct Paintball : zr::Entity {
    int lanzado = 1;  // 1: live, a hit scores
    int rebotes = 0;  // walls glanced off so far
    void on_create() override;
    void on_outside_room() override { destroy(); }
    void hit(int figure_side);              // touching that side's figure
    void off_wall(const zr::Entity& wall);  // glances off, or bursts
    void burst();                           // no point
    virtual const char* splash() const = 0;
};

struct obj_paintball1 : Paintball {
    ZR_ENTITY(obj_paintball1, zr::Entity)
    ZR_VARS(lanzado, rebotes)
    const char* splash() const override { return "spr_part_naranja"; }
    void touch_red(obj_jugadorj1_new_new&) { hit(1); }
    void touch_blue(obj_jugador2j1_new_new&) { hit(2); }
    void touch_wall(obj_solidoj25& w) { off_wall(w); }
    void touch_cone(obj_cono&) { burst(); }
};

struct obj_paintball2 : Paintball {
    ZR_ENTITY(obj_paintball2, zr::Entity)
    ZR_VARS(lanzado, rebotes)
    const char* splash() const override { return "spr_part_celeste"; }
    void touch_red(obj_jugadorj1_new_new&) { hit(1); }
    void touch_blue(obj_jugador2j1_new_new&) { hit(2); }
    void touch_wall(obj_solidoj25& w) { off_wall(w); }
    void touch_cone(obj_cono&) { burst(); }
};

// The hold buttons: run while held, fire on the press, footsteps while held.
template <int Side, class FigureType, class Ball>
struct TriggerButton : kit::PlayerButton<Side, FigureType> {
    int sonar = 0;
    void on_button_create() override;
    void on_timer(int n) override;
    void on_hold() override;
    void on_press() override;
    void on_release() override;
    void on_button_step() override;
};

struct obj_boton1j25 : TriggerButton<1, obj_jugadorj1_new_new, obj_paintball1> {
    ZR_ENTITY(obj_boton1j25, kit::HoldButton1)
    ZR_VARS(sonar)
};
struct obj_boton2j25 : TriggerButton<2, obj_jugador2j1_new_new, obj_paintball2> {
    ZR_ENTITY(obj_boton2j25, kit::HoldButton2)
    ZR_VARS(sonar)
};

}  // namespace game25

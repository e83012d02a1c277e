// Game 13: spin-and-run food race. Game 1's two runners (turn on the spot
// while the button is up, run straight ahead while it is held) race for the
// one piece of food in a walled arena: the runner that touches it eats it and
// scores, and a new piece appears at once somewhere free. Now and then a speed
// power-up appears; its taker runs much faster for 300 frames. No restarts:
// the race goes on until a side has eaten 5. Six arenas.
#pragma once

#include "games/game01/game01.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/walls.h"
#include "runtime/api.h"

namespace game13 {

inline constexpr kit::Scores kScores{13};

// ---- tuning ---------------------------------------------------------------------
// Running.
constexpr int kNormalForce = 150;  // running force, at the body's centre
constexpr int kBoostForce = 350;   // for 300 frames after a power-up
constexpr int kBoostFrames = 300;
constexpr int kFirstForceReset = 5;        // timer 0 on creation
constexpr double kTurningAnimSpeed = 0.2;  // the picture keeps moving while turning
constexpr double kBoostTrailSpread = 30;   // px either side of the runner's centre

// Spawning: one spot drawn in this window per try, free when the probe placed
// there overlaps no wall and no runner (both are solid).
constexpr double kSpotX0 = 50, kSpotX1 = 1230, kSpotY0 = 30, kSpotY1 = 550;
constexpr double kSpotProbeRadius = 44;  // the food's 26 px and a little room round it
constexpr int kPowerUpEvery = 40;        // frames between the power-up's tries
constexpr int kSparklesPerMeal = 10;

// The movement sound of a held button, every 5 frames, half as loud.
constexpr int kPacEvery = 5;
constexpr double kPacGain = 0.5;

// Arena: walls all round the floor, the buttons on the counter below it.
constexpr double kFloorLeft = 24, kFloorRight = 1256, kFloorTop = 24, kFloorBottom = 576;
constexpr double kFoodRadius = 26;
constexpr double kPowerUpRadius = 28;

// Physics: game 1's scale (50 px per metre, no gravity, seen from above) and
// game 1's footballer body (a disc of 32 px, 1.22 kg). A linear damping of
// 8 /s puts the top speed at about 13 px/frame with the running force of 150
// (the length of the floor in a good second and a half) and about 30 px/frame
// boosted at 350, reached within a quarter of a second either way. No bounce
// off walls or each other (restitution 0.2), so a runner that hits a wall
// stops there and turns again. Food and power-ups have no body: they are eaten
// by overlap, so a runner never bumps into its meal.
constexpr double kRunnerLinearDamping = 8;
constexpr double kRunnerRestitution = 0.2;
constexpr double kWallFriction = 0.2;

// ---- entity types ------------------------------------------------------------------

struct obj_jugador2j1_new;

// The floor's walls, tiled with the arena's own picture.
struct obj_solidoj13 : kit::TiledWall {
    ZR_ENTITY(obj_solidoj13, zr::Entity)
    void on_create() override;
};

// What both runners do: game 1's spin-and-run motion with a running force of
// `velocidad`, the boost's trail, and the boost's end on timer 0.
struct Runner13 : zr::Entity {
    int avanzando = 0;  // 1 while the key is held
    int velocidad = kNormalForce;

    void on_create() override;
    void on_timer(int n) override;
    void boost();  // a power-up taken
    void button_held() { avanzando = 1; }
    void button_released() { avanzando = 0; }

protected:
    void run(const game01::SpinRun& how);
};

struct obj_jugadorj1_new : Runner13 {
    ZR_ENTITY(obj_jugadorj1_new, zr::Entity)
    int golpeamos = 0;  // bump sound played in this contact
    ZR_VARS(avanzando, velocidad, golpeamos)
    void on_step() override;
    void touch_rival(obj_jugador2j1_new& other);
};

struct obj_jugador2j1_new : Runner13 {
    ZR_ENTITY(obj_jugador2j1_new, zr::Entity)
    ZR_VARS(avanzando, velocidad)
    void on_step() override;
};

// The one piece of food: a random picture of four; eaten by the first runner
// that touches it.
struct obj_comidaj1 : zr::Entity {
    ZR_ENTITY(obj_comidaj1, zr::Entity)
    void on_create() override;
    void on_draw() override;
    void on_destroy() override;
    void touch_red(obj_jugadorj1_new& r);
    void touch_blue(obj_jugador2j1_new& r);

private:
    void eaten_by(int side);
    long born = 0;  // frame of creation, for the pop-in and the bob
};

// The speed power-up.
struct obj_poderj1 : zr::Entity {
    ZR_ENTITY(obj_poderj1, zr::Entity)
    void on_create() override;
    void on_draw() override;
    void touch_runner(Runner13& r);
    void touch_red(obj_jugadorj1_new& r) { touch_runner(r); }
    void touch_blue(obj_jugador2j1_new& r) { touch_runner(r); }

private:
    long born = 0;
};

// The hold buttons: run while held, and a movement sound every 5 frames while
// held (`sonar`). Red's also places the food and the power-ups.
template <int Side, class Runner>
struct FoodButton : kit::PlayerButton<Side, Runner> {
    int sonar = 0;  // 1 while the key is held and the match goes on
    void on_button_create() override;
    void on_timer(int n) override;
    void on_hold() override;
    void on_release() override;
    void on_button_step() override;
};

struct obj_boton1j13 : FoodButton<1, obj_jugadorj1_new> {
    ZR_ENTITY(obj_boton1j13, kit::HoldButton1)
    ZR_VARS(sonar)
};
struct obj_boton2j13 : FoodButton<2, obj_jugador2j1_new> {
    ZR_ENTITY(obj_boton2j13, kit::HoldButton2)
    ZR_VARS(sonar)
};

}  // namespace game13

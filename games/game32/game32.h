// Game 32, castaway rescue boats: two rescue boats in a stretch of water
// that wraps around, steered like the bumper ships (spin while the button is
// up, a gentle push while it is held). Two castaways float at random places;
// the boat that reaches one first rescues it for a point, and another one
// falls in at once. Each boat carries its side's rescued so far.
#pragma once

#include "games/game08/game08.h"
#include "games/game20/game20.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game32 {

inline constexpr kit::Scores kScores{32};

// ---- tuning ------------------------------------------------------------------
// Boats: the bumper ships' turn, push and speed limit; the wake.
constexpr int kRescuedPictures = 5;  // sub-images 0..4: none to four aboard
constexpr double kRedThrustAnim = 0.6;
constexpr double kShadowDx = -8, kShadowDy = 8;

// Castaways: two in the water, placed where the red button's shape would
// touch nothing solid.
constexpr int kCastaways = 2;
constexpr double kCastawayX0 = 100, kCastawayX1 = 1180, kCastawayY0 = 100, kCastawayY1 = 480;
constexpr int kCastawayRippleFrames = 120;
constexpr double kCastawayAnim = 0.4;

// Ripples: from a tenth to full size, fading (34 frames).
constexpr double kRippleStartScale = 0.1, kRippleGrow = 0.05, kRippleFade = 0.03;

// Water sounds: the loops and the splash, at half their level in this game.
constexpr double kWaterGain = 0.5;

// Clouds and light streaks drifting in from beyond the right edge.
constexpr double kDriftStartX = 1500;
constexpr double kCloudGoneX = -450, kStreakGoneX = -300;
constexpr double kStreakRecycle = 1800;           // px to the right, where streaks recycle
constexpr int kStreakMin = 30, kStreakMax = 120;  // frames between two streaks
constexpr double kStreakY0 = 10, kStreakY1 = 576;

// The water wraps 1280 px across; the top edge wraps 600 px down, to just
// above the bottom edge (the shore under the buttons).
constexpr double kBottomEdgeY = 600;

// Physics: seen from above, no gravity, 50 px per metre (the bumper ships'
// scale). A boat is a 2 kg hull like a bumper ship, so the push of 20 is the
// same slow start; the water's drag is heavier (linear damping 0.7 per
// second): let go of the button and a boat glides to a halt in a couple of
// seconds, and the speed limit of 10 px per frame is only reached after a
// long straight. Boats bounce off each other (restitution 0.6) and off the
// rocks (0.5). The castaways are fixed sensors: a boat takes them aboard
// without a bump.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 0;
constexpr double kBoatMass = 2;  // kg
constexpr double kBoatDamping = 0.7;
constexpr double kBoatAngularDamping = 3;
constexpr double kBoatRestitution = 0.6;
constexpr double kCastawayRadius = 26;

// ---- types ---------------------------------------------------------------------------

// The bottom edge: game 8's floor, here the line of the shore; a boat moving
// down into it comes back in at the top.
struct obj_bordej32 : game08::obj_pisoj8 {
    ZR_ENTITY(obj_bordej32, game08::obj_pisoj8)
};

// A boat: a bumper ship of its side that wraps around as game 8's ships do,
// shows its rescued castaways and leaves a wake.
template <class ShipN>
struct Boat : ShipN {
    void on_outside_room() override { game08::Ship::on_outside_room(); }
    void on_draw() override;

protected:
    void look() override;
};

struct obj_jugador1j8_new_new : Boat<game20::obj_jugador1j8_new> {
    ZR_ENTITY(obj_jugador1j8_new_new, game20::obj_jugador1j8_new)
};
struct obj_jugador2j8_new_new : Boat<game20::obj_jugador2j8_new> {
    ZR_ENTITY(obj_jugador2j8_new_new, game20::obj_jugador2j8_new)
};

// A castaway on a float: the first boat on it takes it aboard.
struct obj_hombrecito_new : zr::Entity {
    ZR_ENTITY(obj_hombrecito_new, zr::Entity)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void touch_red(obj_jugador1j8_new_new&) { rescued_by(1); }
    void touch_blue(obj_jugador2j8_new_new&) { rescued_by(2); }

private:
    void rescued_by(int side);
};

// A ripple ring on the water.
struct obj_circuloefecto : zr::Entity {
    ZR_ENTITY(obj_circuloefecto, zr::Entity)
    void on_create() override;
    void on_step() override;
};

// A cloud drifting left over the water.
struct obj_nubebotes : zr::Entity {
    ZR_ENTITY(obj_nubebotes, zr::Entity)
    int velocidad = 1;  // px per frame
    ZR_VARS(velocidad)
    void on_create() override;
    void on_step() override;
};

// A light streak drifting left on the water. Any arena may place it: in
// game 44's a streak that has left comes back in 1,800 px to the right.
struct obj_rayita : zr::Entity {
    ZR_ENTITY(obj_rayita, zr::Entity)
    int velocidad = 1;  // px per frame
    ZR_VARS(velocidad)
    void on_create() override;
    void on_step() override;
};

// ---- buttons -------------------------------------------------------------------------

// Held, the boat pushes; a press starts the side's water loop with a
// splash, a release stops it with another.
template <int Side>
struct PaddleButton : kit::PlayerButton<Side, game20::Ship> {
    void on_hold() override;
    void on_press() override;
    void on_release() override;
};

// Red's button also shows the card, keeps two castaways in the water, sends
// the clouds (timer 0) and the streaks (timer 1), and silences both loops
// when the room ends.
struct obj_boton1j32 : PaddleButton<1> {
    ZR_ENTITY(obj_boton1j32, kit::HoldButton1)
    void on_button_create() override;
    void on_button_step() override;
    void on_button_room_end() override;
    void on_timer(int n) override;
};
struct obj_boton2j32 : PaddleButton<2> {
    ZR_ENTITY(obj_boton2j32, kit::HoldButton2)
};

// The water loop of a side, and the two stopped.
const char* water_loop(int side);
void stop_water_loops();

}  // namespace game32

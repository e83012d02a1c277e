// Game 19, lap race: two cars on a track that runs round the screen. Held,
// a car drives ahead; let go, it stops dead and turns on the spot,
// counterclockwise, until the button is held again. A lap counts once the car
// has been in the right, top and left parts of the track (any order) and
// then touches the finish line. Play runs on without restarts to 5 laps.
#pragma once

#include "games/game07/game07.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "kit/walls.h"
#include "runtime/api.h"

namespace game19 {

inline constexpr kit::Scores kScores{19};

// ---- tuning ------------------------------------------------------------------
// Cars: the turn while stopped (degrees per frame, lowering the body angle)
// and the push while driving (along the drawn heading).
constexpr double kTurnPerFrame = 6;
constexpr double kDriveForce = 150;

// Checkpoint parts of the arena, tested on the car's centre every frame.
constexpr double kRightPartX = 988, kTopPartY = 152, kLeftPartX = 288;

// The track: the outer wall inside the screen's top 600 px (the deck of the
// buttons below), the island in the middle; the finish line across the
// bottom straight, the cars just behind it facing right.
constexpr double kOuterLeft = 40, kOuterRight = 1240, kOuterTop = 40, kOuterBottom = 580;
constexpr double kIslandLeft = 304, kIslandRight = 976, kIslandTop = 170, kIslandBottom = 400;
constexpr double kFinishX = 640, kFinishHalf = 8;
constexpr double kStartX = 560, kRedStartY = 450, kBlueStartY = 530;

constexpr int kWallSoundGap = 120;  // frames between a car's wall sounds

// Cone spawners: each places a cone with a chance of 1 in 9.
constexpr int kSpawnerLife = 60;  // frames a spawner that drew 2 lingers
constexpr double kConeScale = 0.5;

// Physics: seen from above, no gravity, 50 px per metre. A car is a 60 x 32 px
// box of 10 kg with a linear damping of 2: the push of 150 accelerates it at
// 15 m/s^2 and it settles near 7.5 m/s, 6.25 px per frame (about half a
// second to reach most of it), so a straight is a second's drive and the
// bends are where the turning on the spot costs time. Nothing caps the speed:
// the damping alone sets it. Stopped frames zero the velocity, so a car never
// drifts. The cars shove each other and the cones (light, 1.5 kg, heavily
// damped: knocked aside, they slide to rest). The walls are game 7's stone
// blocks, fixed, smooth and dead: a car slides along them.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 0;
constexpr double kCarHalfLength = 30, kCarHalfWidth = 16;
constexpr double kCarMass = 10;  // kg
constexpr double kCarDamping = 2;
constexpr double kCarFriction = 0.1, kCarRestitution = 0.2;
constexpr double kConeRadius = 24;  // unscaled: 12 px on the track
constexpr double kConeMass = 1.5;   // kg
constexpr double kConeDamping = 6, kConeAngularDamping = 6;

// ---- walls and the finish line -----------------------------------------------

using game07::obj_solidoj7;  // the track's walls, inside and out

struct obj_meta19 : zr::Entity {
    ZR_ENTITY(obj_meta19, zr::Entity)
    void on_draw() override;
};

// ---- cars --------------------------------------------------------------------

struct Car : zr::Entity {
    using Base = zr::Entity;
    int avanzando = 0;  // 1 while the player holds the button
    double rotacion = kTurnPerFrame;
    int comenzo = 0;     // 1 once the button has been held
    int puedosonar = 1;  // 1 while the wall sound may play
    int listoderecha = 0, listoarriba = 0, listoizquierda = 0;
    ZR_VARS(avanzando, rotacion, comenzo, puedosonar, listoderecha, listoarriba, listoizquierda)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_key_pressed(int key) override;
    void touch_finish(obj_meta19&);
    void touch_wall(obj_solidoj7&);

    void button_held() {
        avanzando = 1;
        comenzo = 1;
    }
    void button_released() { avanzando = 0; }

    bool has_all_checkpoints() const {
        return listoderecha == 1 && listoarriba == 1 && listoizquierda == 1;
    }

    static Car* of_side(int side);
    virtual int side() const = 0;  // 1 red, 2 blue
};

struct obj_jugador1j7_new : Car {
    ZR_ENTITY(obj_jugador1j7_new, zr::Entity)
    int side() const override { return 1; }
};
struct obj_jugador2j7_new : Car {
    ZR_ENTITY(obj_jugador2j7_new, zr::Entity)
    int side() const override { return 2; }
};

// ---- cones ---------------------------------------------------------------------

struct obj_cono_19 : zr::Entity {
    ZR_ENTITY(obj_cono_19, zr::Entity)
    void on_create() override;
    void on_draw() override;
};

struct obj_creadorconos_19 : zr::Entity {
    ZR_ENTITY(obj_creadorconos_19, zr::Entity)
    int pistalimpia = 0;
    int crear = 0;
    ZR_VARS(pistalimpia, crear)
    void on_create() override;
    void on_timer(int n) override;
};

// ---- buttons -------------------------------------------------------------------

// The motor loops of one car: the driving loop while it drives, the idle one
// while it stands. Red's button also silences all four when the room ends.
template <int Side>
struct MotorButton : kit::PlayerButton<Side, Car> {
    void on_button_step() override;
    void on_button_room_end() override;
};

struct obj_boton1j19 : MotorButton<1> {
    ZR_ENTITY(obj_boton1j19, kit::HoldButton1)
};
struct obj_boton2j19 : MotorButton<2> {
    ZR_ENTITY(obj_boton2j19, kit::HoldButton2)
};

// Stops every motor loop of the game that is playing.
void stop_motors();

}  // namespace game19

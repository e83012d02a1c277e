// Game 29, frog tongues: two frogs sit on lily pads in a pond, each with an
// aiming arrow spinning around it. Insects fly straight across from either
// side; a press shoots the tongue along the arrow for a moment, and an insect
// it touches sticks and is pulled in: a point when it reaches the frog. The
// other frog's tongue can snatch an insect on its way.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game29 {

inline constexpr kit::Scores kScores{29};

// ---- tuning ------------------------------------------------------------------
// The frogs' places (0, 1, 2), the lily pad this far below.
constexpr kit::BySide<double> kPlaceX[3] = {{384, 976}, {304, 848}, {604, 788}};
constexpr kit::BySide<double> kPlaceY[3] = {{432, 256}, {304, 464}, {256, 368}};
constexpr double kPadDrop = 16;

// Aiming: degrees a frame (red counterclockwise, blue clockwise).
constexpr double kAimStep = 5;

// The tongue: out for this many frames; the next shot waits this many
// frames from a shot.
constexpr int kTongueFrames = 10;
constexpr int kReloadFrames = 60;

// A caught insect: pulled this many px a frame, and it arrives when the frog
// is within this many px of its box.
constexpr double kPullStep = 32;
constexpr double kArriveMargin = 10;

// Insects: the first 30 frames after the arena starts, then every 30..200;
// one from each side, 2..10 px a frame, at heights 10..500; gone past these x.
constexpr int kFirstInsects = 30, kInsectGapMin = 30, kInsectGapMax = 200;
constexpr double kInsectLeftXMin = -80, kInsectLeftXMax = -50;
constexpr double kInsectRightXMin = 1310, kInsectRightXMax = 1360;
constexpr double kInsectYMin = 10, kInsectYMax = 500;
constexpr double kInsectSpeedMin = 2, kInsectSpeedMax = 10;
constexpr double kInsectAnimSpeed = 0.2;
constexpr double kInsectGoneRight = 1380, kInsectGoneLeft = -100;

// Clouds: the first 100 frames after the arena starts, then 200, 300, 400
// or 500 frames apart, entering at x 1380.
constexpr int kFirstCloud = 100;
constexpr double kCloudX = 1380;

// Buzzing: first after 60..500 frames, then again 100..500 frames later
// (the sound is shorter than 100 frames at 60 fps, so it has always ended by
// then at every rate, and the sound being off is what stops it).
constexpr int kFirstBuzzMin = 60, kFirstBuzzMax = 500;
constexpr int kBuzzGapMin = 100, kBuzzGapMax = 500;

// Physics: none to speak of. The room has no gravity and everything moves by
// position: the frogs and pads are static bodies, the tongues static bodies
// turned along the aim, the insects dynamic bodies put in place every frame.
// No pair has a touch handler, so nothing collides; a catch is the overlap
// of the tongue's and the insect's bounding boxes (of their turned shapes).
constexpr double kPixelsPerMetre = 50;

// ---- entity types ------------------------------------------------------------

// The lily pad under a frog.
struct obj_hoja_frog : zr::Entity {
    ZR_ENTITY(obj_hoja_frog, zr::Entity)
};

// A frog's tongue: out for 10 frames along the aim. Red's and blue's behave
// the same; each frog looks only for its own colour's.
struct Tongue : zr::Entity {
    using Base = zr::Entity;
    void on_create() override;
    void on_timer(int n) override;
};
struct obj_lengua : Tongue {
    ZR_ENTITY(obj_lengua, Tongue)
};
struct obj_lengua2 : Tongue {
    ZR_ENTITY(obj_lengua2, Tongue)
};

struct Frog : zr::Entity {
    using Base = zr::Entity;
    double rotacion = 0;  // aim, degrees counterclockwise
    int rotar = 1;        // 1 while the aim spins
    int listo = 1;        // 1 when the frog may shoot
    int posicion = 0;     // its place: 0, 1 or 2
    ZR_VARS(rotacion, rotar, listo, posicion)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;

    void button_pressed();

    virtual int side() const = 0;
    static Frog* of_side(int side);
};
struct obj_jugador1j5_new_new : Frog {
    ZR_ENTITY(obj_jugador1j5_new_new, Frog)
    int side() const override { return 1; }
};
struct obj_jugador2j5_new_new : Frog {
    ZR_ENTITY(obj_jugador2j5_new_new, Frog)
    int side() const override { return 2; }
};

// The tongue of a side now out, or nullptr.
Tongue* tongue_of(int side);

// An insect flying straight across; caught, it is pulled to the frog.
struct Insect : zr::Entity {
    using Base = zr::Entity;
    double velocidad = 0;  // px per frame
    int pegada = 0;        // 0 free, 1 caught by red, 2 caught by blue
    int sone = 0;          // 1 once its catch sound has played
    ZR_VARS(velocidad, pegada, sone)

    void on_create() override;
    void on_step() override;

    virtual double heading() const = 0;  // +1 flying right, -1 left
};
// Left to right.
struct obj_inescto_iad : Insect {
    ZR_ENTITY(obj_inescto_iad, Insect)
    double heading() const override { return 1; }
};
// Right to left, drawn mirrored.
struct obj_insecto_dai : Insect {
    ZR_ENTITY(obj_insecto_dai, Insect)
    double heading() const override { return -1; }
};

// The buttons: a press shoots. The red one also sends the insects, the
// clouds and the buzzing.
struct obj_boton1j29 : kit::PlayerButton<1, Frog> {
    ZR_ENTITY(obj_boton1j29, kit::HoldButton1)
    void on_button_create() override;
    void on_timer(int n) override;
};
struct obj_boton2j29 : kit::PlayerButton<2, Frog> {
    ZR_ENTITY(obj_boton2j29, kit::HoldButton2)
};

}  // namespace game29

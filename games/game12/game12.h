// Game 12, umbrellas in the rain: a little person wanders at random in each
// half of a rainy street, and an umbrella glides above it at the same speed.
// A press only turns the umbrella round; every drop that reaches a person is a
// point for the other side. Lightning now and then flashes the screen and
// lets loose ten drops at once. Play is continuous until one side has 5.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game12 {

inline constexpr kit::Scores kScores{12};

// ---- tuning ------------------------------------------------------------------
// The halves of the street (x of a person's or an umbrella's position).
constexpr kit::BySide<double> kLeftBound{40, 680};
constexpr kit::BySide<double> kRightBound{600, 1240};

// People and umbrellas (px per frame, frames).
constexpr double kWalkStep = 4;  // a person's step and an umbrella's glide
constexpr int kWanderMin = 30;   // a person picks a new way to walk this often
constexpr int kWanderMax = 120;
constexpr double kWalkAnimSpeed = 0.2;
constexpr int kWetFrames = 30;      // the soaked look after a drop
constexpr double kPersonY = 500;    // feet on the pavement
constexpr double kUmbrellaY = 350;  // the canopy's centre, above the heads

// Rain (frames, px).
constexpr int kFirstRain = 120;
constexpr int kRainMin = 10, kRainMax = 20;
constexpr double kDropBottom = 512;  // a drop below this vanishes
constexpr int kSplashBits = 5;
constexpr double kUmbrellaSplashKick = 1;  // upward impulse on a splash from an umbrella

// The instruction card: shown at the start of the first two entries.
constexpr const char* kCardType = "obj_cartelhombrevela";
constexpr const char* kCardCounter = "cartelhombrevela";
constexpr double kCardX = 640, kCardY = 288;
constexpr int kCardShowings = 2;

// Lightning (frames, px).
constexpr int kLightningMin = 200, kLightningMax = 400;
constexpr int kFlashFrames = 3;
constexpr int kBurstDrops = 10;
constexpr double kBurstTop = -200, kBurstBottom = 100;
constexpr double kFlashAlpha = 0.85;
constexpr double kFlashMargin = 60;

// The ground: a static slab whose top is the pavement.
constexpr double kGroundTop = 500, kGroundBottom = 560;

// Physics: 50 px per metre. Only the drops move under gravity; people and
// umbrellas are kinematic bodies moved by position steps, the pavement is
// static. A drop is a small light circle; gravity and a little air drag bring
// it down the 350 px to the canopies in about 50 frames, at 12 to 13 px a
// frame, fast enough to feel like rain yet slow enough to read. Here every
// drop ends at its first contact; the restitution shows in game 24, where a
// drop that hits a catcher low on its side bounces off it.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 22;  // m/s^2
constexpr double kDropRadius = 7;
constexpr double kDropDensity = 0.5;
constexpr double kDropDamping = 0.4;  // per second: a soft terminal speed
constexpr double kDropRestitution = 0.45;

// ---- entity types ------------------------------------------------------------

// The pavement the drops splash on.
struct obj_sueloj12 : zr::Entity {
    ZR_ENTITY(obj_sueloj12, zr::Entity)
};

// Both halves' people behave alike; the two types say which side each is.
struct Person : zr::Entity {
    using Base = zr::Entity;
    int direccion = 1;  // 1 walking right, 0 walking left
    ZR_VARS(direccion)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;

    virtual int side() const = 0;
    void soak();  // a drop reached the person

    static Person* of_side(int side);
};

struct obj_jugador1j12 : Person {
    ZR_ENTITY(obj_jugador1j12, Person)
    int side() const override { return 1; }
};
struct obj_jugador2j12 : Person {
    ZR_ENTITY(obj_jugador2j12, Person)
    obj_jugador2j12() { direccion = 0; }
    int side() const override { return 2; }
};

struct Umbrella : zr::Entity {
    using Base = zr::Entity;
    int direccion = 1;  // 1 moving right, 0 moving left
    ZR_VARS(direccion)

    void on_step() override;
    void button_pressed();

    virtual int side() const = 0;
    static Umbrella* of_side(int side);
};

struct obj_paraguas1j12 : Umbrella {
    ZR_ENTITY(obj_paraguas1j12, Umbrella)
    int side() const override { return 1; }
};
struct obj_paraguas2j12 : Umbrella {
    ZR_ENTITY(obj_paraguas2j12, Umbrella)
    obj_paraguas2j12() { direccion = 0; }
    int side() const override { return 2; }
};

// One rain drop; game 24 lets the same drops fall on its catchers.
struct obj_aguaj12 : zr::Entity {
    ZR_ENTITY(obj_aguaj12, zr::Entity)
    void on_step() override;
    void touch_ground(obj_sueloj12& g);
    template <class U>
    void touch_umbrella(U&) {
        splash(true);
        destroy();
    }
    template <class P>
    void touch_person(P& p) {
        soak(p);
    }

    // Five white bits where the drop is; kicked up from an umbrella.
    void splash(bool kicked_up);

private:
    void soak(Person& p);
};

// One lightning flash: three white frames, then thunder and ten drops.
struct obj_rayoj12 : zr::Entity {
    ZR_ENTITY(obj_rayoj12, zr::Entity)
    int rayo = 1;  // 1 while the screen is flashed white
    ZR_VARS(rayo)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};

// The game stands still while the card is up or the match is won.
void show_card();
bool card_up();
bool standing_still();

// The buttons: a press turns the side's umbrella round. Red's button also
// keeps the rain (timer 0) and the lightning (timer 1) going, and keeps its
// key region under the result overlay.
struct obj_boton1j12 : kit::PlayerButton<1, Umbrella> {
    ZR_ENTITY(obj_boton1j12, kit::HoldButton1)
    obj_boton1j12() { keep_region = true; }
    void on_button_create() override;
    void on_timer(int n) override;
};
struct obj_boton2j12 : kit::PlayerButton<2, Umbrella> {
    ZR_ENTITY(obj_boton2j12, kit::HoldButton2)
};

}  // namespace game12

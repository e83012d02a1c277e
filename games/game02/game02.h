// Axe duel on moving platforms: two warriors ride hover platforms over a lava
// lake in a volcano. Holding the button swings the throw power up and down;
// letting go throws the axe towards the other side. Without an axe a press
// jumps. Play runs on without restarts until a side has 5 points.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game02 {

inline constexpr kit::Scores kScores{2};

// ---- tuning ------------------------------------------------------------------
// Physics: 50 px per metre, gravity 28 m/s^2 (y down): a throw at power 80
// comes down about 620 px away (the other warrior) after about 1 s, full power
// carries to the far wall, and a jump rises about 105 px and lasts about
// 0.75 s, the same in seconds at 30, 40 and 60 fps. The impulses and torques of
// the rules (0.02 x power for a throw, 0.6 for a jump, 3 for the spin) are
// fixed; the masses are chosen for them: a warrior's 70 x 110 px body
// (3.08 m^2) weighs about 0.054 kg, an axe (its outline about 1100 px^2) about
// 0.085 kg with a small moment of inertia, so the torque of 3 spins it two or
// three times a second. Platforms and obstacles are kinematic: they move only
// as their rules say.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 28;

constexpr double kWarriorDensity = 0.0175;
constexpr double kWarriorFriction = 0.6;
constexpr double kWarriorRestitution = 0.0;

constexpr double kAxeDensity = 0.19;
constexpr double kAxeFriction = 0.3;
constexpr double kAxeRestitution = 0.45;
constexpr double kAxeLinearDamping = 0.05;
constexpr double kAxeAngularDamping = 0.1;

constexpr double kPlatformFriction = 0.8;
constexpr double kRockRestitution = 0.3;
constexpr double kWallRestitution = 0.3;

// Rules (px per frame, frames, px).
constexpr double kPlatformSpeed = 5, kPlatformAccel = 0.5;
constexpr double kRockSpeed = 5, kRockAccel = 0.5;
constexpr double kPlatformAnimMin = 0.1, kPlatformAnimMax = 0.3;
constexpr double kPowerStep = 5, kPowerHigh = 95, kPowerLow = 5;
constexpr double kImpulsePerPower = 0.02;
constexpr double kAxeTorque = 3;
constexpr double kJumpImpulse = 0.6;
constexpr int kReload = 90;
constexpr int kHurtFrames = 5;
constexpr double kTwinDistance = 50;  // the axe must get this far from its thrower
constexpr int kMaxKnocks = 10;
constexpr double kTrail = 30;
constexpr int kHitParticles = 50, kBreakParticles = 50, kLavaBubbles = 20;
// A warrior still rising from his jump has not landed, though his feet may
// still touch the platform for the frame of the jump.
constexpr double kLandingSpeed = -1;  // px per frame, upwards negative

// ---- entity types ------------------------------------------------------------

struct obj_sensor1j2 : zr::Entity {
    ZR_ENTITY(obj_sensor1j2, zr::Entity)
};
struct obj_sensor2j2 : zr::Entity {
    ZR_ENTITY(obj_sensor2j2, zr::Entity)
};
struct obj_sensor3j2 : zr::Entity {
    ZR_ENTITY(obj_sensor3j2, zr::Entity)
};
struct obj_sensor4j2 : zr::Entity {
    ZR_ENTITY(obj_sensor4j2, zr::Entity)
};
struct obj_sensor1asteroid : zr::Entity {
    ZR_ENTITY(obj_sensor1asteroid, zr::Entity)
};
struct obj_sensor2asteroid : zr::Entity {
    ZR_ENTITY(obj_sensor2asteroid, zr::Entity)
};

// The rock walls and ceiling that keep axes in play.
struct obj_paredj2 : zr::Entity {
    ZR_ENTITY(obj_paredj2, zr::Entity)
};

struct obj_plataforma1j2 : zr::Entity {
    ZR_ENTITY(obj_plataforma1j2, zr::Entity)
    int reversa = 0;
    ZR_VARS(reversa)
    void on_step() override;
    void touch_left(obj_sensor1j2&) { reversa = 0; }
    void touch_right(obj_sensor2j2&) { reversa = 1; }
};

struct obj_plataforma2j2 : zr::Entity {
    ZR_ENTITY(obj_plataforma2j2, zr::Entity)
    int reversa = 0;
    ZR_VARS(reversa)
    void on_step() override;
    void touch_right(obj_sensor3j2&) { reversa = 0; }
    void touch_left(obj_sensor4j2&) { reversa = 1; }
};

// The two floating rocks between the platforms; they differ only in where
// they start and in the knock they make.
struct Rock : zr::Entity {
    using Base = zr::Entity;
    int haciaarriba = 1;
    ZR_VARS(haciaarriba)
    void on_step() override;
    void touch_top(obj_sensor1asteroid&) { haciaarriba = 0; }
    void touch_bottom(obj_sensor2asteroid&) { haciaarriba = 1; }
};

struct obj_asteroid1j2 : Rock {
    ZR_ENTITY(obj_asteroid1j2, Rock)
};

struct obj_asteroid2j2 : Rock {
    ZR_ENTITY(obj_asteroid2j2, Rock)
    obj_asteroid2j2() { haciaarriba = 0; }
};

struct obj_lavaj2 : zr::Entity {
    ZR_ENTITY(obj_lavaj2, zr::Entity)
    void on_create() override;
    void on_timer(int n) override;
};

struct obj_lava_sube : zr::Entity {
    ZR_ENTITY(obj_lava_sube, zr::Entity)
    void on_create() override;
    void on_step() override;
};

struct obj_proyectil1;
struct obj_proyectil2;
struct obj_proyectil1_inv;
struct obj_proyectil2_inv;

// What the two warriors share; the side-specific parts are the few virtuals.
struct Warrior : zr::Entity {
    using Base = zr::Entity;
    int salto = 0;
    int armado = 1;
    int masfuerza = 1;
    double fuerza = 0;
    int juntaplataforma = 0;
    ZR_VARS(salto, armado, masfuerza, fuerza, juntaplataforma)

    void on_step() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void on_draw() override;

    void button_held() { charge(); }
    void button_pressed() { jump(); }

    void charge();     // button held
    bool throw_axe();  // button released; true when an axe was thrown
    void jump();       // button pressed
    void land();       // touching his own platform
    void hurt();       // the other axe or his own axe's twin

    virtual bool axe_in_play() const = 0;
    int side() const;  // 1 red, 2 blue

protected:
    virtual zr::Entity* own_platform() const = 0;
    virtual zr::Entity* new_axe() = 0;  // spawned where he holds it
};

struct obj_jugador1j2 : Warrior {
    ZR_ENTITY(obj_jugador1j2, Warrior)
    void touch_platform(obj_plataforma1j2&) { land(); }
    void touch_axe(obj_proyectil2&) { hurt(); }
    void touch_twin(obj_proyectil1_inv&) { hurt(); }
    bool axe_in_play() const override;

protected:
    zr::Entity* own_platform() const override;
    zr::Entity* new_axe() override;
};

struct obj_jugador2j2 : Warrior {
    ZR_ENTITY(obj_jugador2j2, Warrior)
    void touch_platform(obj_plataforma2j2&) { land(); }
    void touch_axe(obj_proyectil1&) { hurt(); }
    void touch_twin(obj_proyectil2_inv&) { hurt(); }
    bool axe_in_play() const override;

protected:
    zr::Entity* own_platform() const override;
    zr::Entity* new_axe() override;
};

// What tells the warriors apart: pictures, and the throw (degrees, counterclockwise
// from the right, and the spin given to the axe).
struct WarriorSide {
    const char* standing;
    const char* jumping;
    const char* hurt;
    const char* axe;  // the axe in his hand, while he has it
    double throw_direction;
    double throw_torque;
};
inline constexpr kit::BySide<WarriorSide> kWarriorSide{
    {"spr_jugador1j2", "spr_jugador1j2s", "spr_jugador1j2dano", "sprite193", 45, kAxeTorque},
    {"spr_jugador2j2", "spr_jugador2j2s", "spr_jugador2j2dano", "sprite194", 135, -kAxeTorque},
};
inline const kit::SideTypes<1> kWarriorTypes{{{
    {&obj_jugador1j2::type_info},
    {&obj_jugador2j2::type_info},
}}};

// A thrown axe. It never touches its own thrower; once it has been more than
// 50 px away from him it drags a hidden twin along, and only the twin can hit
// him when the axe falls back on him.
struct Axe : zr::Entity {
    using Base = zr::Entity;
    int cree = 0;
    int golpes = 0;
    zr::Ref<zr::Entity> twin;
    ZR_VARS(cree, golpes)

    void on_step() override;
    void on_end_step() override;
    void on_outside_room() override { destroy(); }
    void on_destroy() override;

    // Contacts shared by both axes.
    void touch_platform() { knock("snd_hachapared"); }
    void touch_rock(const char* sound) { knock(sound); }
    void touch_wall();
    void touch_lava();
    void on_target(int side);  // a point for the side

protected:
    virtual zr::Entity* thrower() const = 0;
    virtual zr::Entity* new_twin() = 0;
    // The two axes break at the end of the frame in which they meet, so both
    // sides of the meeting are judged while both still exist.
    bool breaking = false;

private:
    void knock(const char* sound);
};

struct obj_proyectil1 : Axe {
    ZR_ENTITY(obj_proyectil1, Axe)
    void touch_rival(obj_jugador2j2&) { on_target(1); }
    void touch_axe(obj_proyectil2& other);
    void touch_platform1(obj_plataforma1j2&) { touch_platform(); }
    void touch_platform2(obj_plataforma2j2&) { touch_platform(); }
    void touch_rock1(obj_asteroid1j2&) { touch_rock("snd_obst1"); }
    void touch_rock2(obj_asteroid2j2&) { touch_rock("snd_obst2"); }
    void touch_wall(obj_paredj2&) { Axe::touch_wall(); }
    void touch_lava(obj_lavaj2&) { Axe::touch_lava(); }

protected:
    zr::Entity* thrower() const override;
    zr::Entity* new_twin() override;
};

struct obj_proyectil2 : Axe {
    ZR_ENTITY(obj_proyectil2, Axe)
    void touch_rival(obj_jugador1j2&) { on_target(2); }
    void touch_axe(obj_proyectil1&) { breaking = true; }
    void touch_platform1(obj_plataforma1j2&) { touch_platform(); }
    void touch_platform2(obj_plataforma2j2&) { touch_platform(); }
    void touch_rock1(obj_asteroid1j2&) { touch_rock("snd_obst1"); }
    void touch_rock2(obj_asteroid2j2&) { touch_rock("snd_obst2"); }
    void touch_wall(obj_paredj2&) { Axe::touch_wall(); }
    void touch_lava(obj_lavaj2&) { Axe::touch_lava(); }

protected:
    zr::Entity* thrower() const override;
    zr::Entity* new_twin() override;
};

struct AxeTwin : zr::Entity {
    using Base = zr::Entity;
    void on_step() override;
    void own_hit(int side);  // the thrower hit by his own axe: a point for the side

protected:
    virtual bool axe_in_play() const = 0;
    virtual void destroy_axe() = 0;
};

struct obj_proyectil1_inv : AxeTwin {
    ZR_ENTITY(obj_proyectil1_inv, AxeTwin)
    void touch_owner(obj_jugador1j2&) { own_hit(2); }

protected:
    bool axe_in_play() const override { return zr::exists<obj_proyectil1>(); }
    void destroy_axe() override { zr::destroy_all<obj_proyectil1>(); }
};

struct obj_proyectil2_inv : AxeTwin {
    ZR_ENTITY(obj_proyectil2_inv, AxeTwin)
    void touch_owner(obj_jugador2j2&) { own_hit(1); }

protected:
    bool axe_in_play() const override { return zr::exists<obj_proyectil2>(); }
    void destroy_axe() override { zr::destroy_all<obj_proyectil2>(); }
};

// The buttons. Holding charges, letting go throws, and without an axe a press
// jumps. Timer 0 is the reload check: 90 frames after a throw, and again
// every 90 frames until the thrown axe is gone.
template <int Side, class Player>
struct AxeButton : kit::PlayerButton<Side, Player> {
    void on_release() override {
        if (Player* p = this->player())
            if (p->throw_axe()) this->set_timer(0, kReload);
    }
    void on_timer(int n) override {
        if (n != 0) return;
        Player* p = this->player();
        if (p && !p->axe_in_play()) {
            p->armado = 1;
            kit::sfx_unless_over("snd_recarga1j2");
        } else {
            this->set_timer(0, kReload);
        }
    }
};

struct obj_boton1j2 : AxeButton<1, obj_jugador1j2> {
    ZR_ENTITY(obj_boton1j2, kit::HoldButton1)
};
struct obj_boton2j2 : AxeButton<2, obj_jugador2j2> {
    ZR_ENTITY(obj_boton2j2, kit::HoldButton2)
};

}  // namespace game02

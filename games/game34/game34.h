// Spring-jumper climb: each player's jumper stands on a spring at the foot of
// a tower of ledges over a lava pool. Holding the button squeezes the spring,
// letting go leaps up and to the right, farther the longer it was held. The
// score is the level of the last ledge touched, lava sends the jumper back to
// its start at 0, and the first to touch the exit door at the top wins.
#pragma once

#include "games/game02/game02.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/walls.h"
#include "runtime/api.h"

namespace game34 {

inline constexpr kit::Scores kScores{34};

// ---- tuning ------------------------------------------------------------------
// Physics: 50 px per metre, gravity 40 m/s^2 (y down). The jump impulse of the
// rules, (0.6, -1.4) x strength with strength = 1 - spring length (at most
// 0.5), is fixed; the jumper's mass is chosen for it: a 50 x 88 px body
// (1.76 m^2) at density 0.0205 weighs 0.036 kg, so a full squeeze leaves at
// 19.4 m/s upwards and 8.3 m/s to the right: about 235 px of rise, reached
// 29 frames after the leap, and it comes down level with its ledge some
// 340 px on; half a squeeze rises a quarter of that. The jumper keeps its
// rotation fixed, does not bounce, and grips the ledges hard, so a landing
// sticks where it comes down. The ledges, the door and the walls are static;
// the lava and the door are sensors, so a jumper sinks into the lava and
// passes into the door. The world steps 1/60 s per frame at any rate, so a
// jump is the same in frames at 30, 40 and 60 fps.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 40;

constexpr double kJumperDensity = 0.0205;
constexpr double kJumperFriction = 1.0;
constexpr double kLedgeFriction = 1.0;
constexpr double kWallFriction = 0.0;  // a jumper against the wall slides down it
constexpr double kWallRestitution = 0.2;

// The spring (per frame while held).
constexpr double kSpringFull = 1, kSpringShortest = 0.5;
constexpr double kSpringStep = 0.01;  // fully squeezed after 50 frames
constexpr double kJumpX = 0.6, kJumpY = -1.4;
// The ground under a jumper: its own shape this far lower meets a ledge.
constexpr double kGroundProbe = 4;

// The tower's side walls (px wide).
constexpr double kWallWidth = 24;

// Standing, rising or falling (px per frame): a resting body keeps a trace of
// speed, which counts as standing still.
constexpr double kStillSpeed = 0.05;
// A touch while still rising this fast is the ledge left behind on the frame
// of a jump, or a ledge met from below: not a landing.
constexpr double kLandingSpeed = -1;

// Lava bubbles (frames, px).
constexpr int kFirstBubble = 10;
constexpr int kBubbleGapMin = 1, kBubbleGapMax = 3;
constexpr double kBubbleRise = 80;  // above the lava's surface

// The jumper's shadow on the ledge below fades out over this height (px).
constexpr double kShadowFade = 300;

constexpr double kAnimSpeed = 0.2;  // the lava and the wells
constexpr double kWellBaseScale = 0.5;

// ---- entity types ------------------------------------------------------------

// A ledge of the tower; its level is given by the layout.
struct obj_plataformaj34 : zr::Entity {
    ZR_ENTITY(obj_plataformaj34, zr::Entity)
    double puntaje = 0;
    ZR_VARS(puntaje)
    void on_create() override;
};

struct obj_puerta_exit : zr::Entity {
    ZR_ENTITY(obj_puerta_exit, zr::Entity)
    double puntaje = 5;
    ZR_VARS(puntaje)
};

struct obj_lavaj2_new : zr::Entity {
    ZR_ENTITY(obj_lavaj2_new, zr::Entity)
    double puntaje = 0;
    ZR_VARS(puntaje)
    void on_create() override;
    void on_timer(int n) override;
};

// The tower's side walls, just inside the screen's edges: a jump that runs
// into one drops back down the tower.
struct obj_paredj34 : kit::TiledWall {
    ZR_ENTITY(obj_paredj34, zr::Entity)
};

// A well on a ledge: the roof and winch above, the stone ring below.
struct obj_aljibe : zr::Entity {
    ZR_ENTITY(obj_aljibe, zr::Entity)
    void on_create() override;
};
struct obj_aljibe_inf : zr::Entity {
    ZR_ENTITY(obj_aljibe_inf, zr::Entity)
    void on_create() override;
};

// What the two jumpers share; the side's sprites and sounds are the virtuals.
struct Jumper : zr::Entity {
    using Base = zr::Entity;
    double altura = kSpringFull;  // spring length, drawn as the vertical scale
    double fuerza = 0;            // strength of the last jump
    double mix = 0, miy = 0;      // where it starts, and comes back after the lava
    int sonarcaida = 0;           // 1 from a jump until the landing sound
    ZR_VARS(altura, fuerza, mix, miy, sonarcaida)

    void on_create() override;
    void on_step() override;
    void on_draw() override;

    void button_held();      // squeeze the spring
    void button_released();  // jump

    // Its shape a few pixels lower meets a ledge.
    bool standing() const;

    void touch_ledge(obj_plataformaj34& p);
    void touch_door(obj_puerta_exit& d);
    void touch_lava(obj_lavaj2_new& l);

    virtual int side() const = 0;  // 1 red, 2 blue

protected:
    virtual const char* sprite_standing() const = 0;
    virtual const char* sprite_rising() const = 0;
    virtual const char* sprite_falling() const = 0;
    virtual const char* jump_sound() const = 0;
    virtual zr::TypeInfo& own_type() const = 0;
};

struct obj_agente_spring : Jumper {
    ZR_ENTITY(obj_agente_spring, Jumper)
    int side() const override { return 1; }

protected:
    const char* sprite_standing() const override { return "spr_agente_spring"; }
    const char* sprite_rising() const override { return "spr_ag_spr_sal"; }
    const char* sprite_falling() const override { return "spr_ag_spr_cae"; }
    const char* jump_sound() const override { return "snd_saltoj2"; }
    zr::TypeInfo& own_type() const override { return type_info(); }
};

struct obj_agente_spring2 : Jumper {
    ZR_ENTITY(obj_agente_spring2, Jumper)
    int side() const override { return 2; }

protected:
    const char* sprite_standing() const override { return "spr_agente_spring2"; }
    const char* sprite_rising() const override { return "spr_ag_spr_sal2"; }
    const char* sprite_falling() const override { return "spr_ag_spr_cae2"; }
    const char* jump_sound() const override { return "snd_saltarj3"; }
    zr::TypeInfo& own_type() const override { return type_info(); }
};

// The buttons: holding squeezes the side's spring, letting go jumps.
struct obj_boton1j34 : kit::PlayerButton<1, obj_agente_spring> {
    ZR_ENTITY(obj_boton1j34, kit::HoldButton1)
};
struct obj_boton2j34 : kit::PlayerButton<2, obj_agente_spring2> {
    ZR_ENTITY(obj_boton2j34, kit::HoldButton2)
};

}  // namespace game34

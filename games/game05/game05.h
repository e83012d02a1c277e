// Game 5, duck the falling weight: a heavy weight hangs above each player,
// drops at random moments and speeds and climbs back up ticking. A press ducks
// the player for 30 frames, and the next duck is possible 45 frames after the
// press; a weight that lands on a standing player scores for the other side,
// once per drop. Play is continuous until one side has 5.
#pragma once

#include <algorithm>
#include <cstdint>

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game05 {

inline constexpr kit::Scores kScores{5};

// ---- tuning ------------------------------------------------------------------
// Weights (px per frame, frames).
constexpr double kFirstDropSpeedMin = 5, kFirstDropSpeedMax = 50;  // the first drop
constexpr double kDropSpeedMin = 5, kDropSpeedMax = 80;            // every later drop
constexpr double kFirstWaitMin = 20, kFirstWaitMax = 100;
constexpr double kWaitMin = 50, kWaitMax = 200;
constexpr double kClimbSpeed = 10;
constexpr double kThudRearmGap = 5;  // gap to the bottom stop that re-arms the thud
constexpr int kTickFrames = 10;      // between ticks while climbing
// How far a weight reaches into a stop it has run into: enough for the
// contact to be reported, never past it.
constexpr double kStopOverlap = 2;

// Players (frames).
constexpr int kDuckFrames = 30;    // a duck lasts this long
constexpr int kDuckCooldown = 45;  // from one press that ducks to the next
constexpr int kHurtFrames = 5;     // the damage look

// Drawing: the chain's links and where it meets the ring, and the drop height
// over which the floor shadow grows.
constexpr double kChainLink = 20, kChainRing = 68;
constexpr double kDropHeight = 305;

// Physics: nothing in this arena moves freely. The weights are moved by direct
// position steps, so the room has no gravity and the weights are sensor bodies
// (their contacts are reported, never resolved). 50 px per metre.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 0;
constexpr double kWeightDensity = 4.0;  // no friction, bounce or damping

// ---- entity types ------------------------------------------------------------

// The stops at the top and the bottom of each weight's path.
struct obj_sensorbolaj5_sup : zr::Entity {
    ZR_ENTITY(obj_sensorbolaj5_sup, zr::Entity)
};
struct obj_sensorbolaj5_inf : zr::Entity {
    ZR_ENTITY(obj_sensorbolaj5_inf, zr::Entity)
};

// A weight hanging over a player (this game's, and the hammer game's mallet):
// a sensor body moved by direct position steps between a stop of type Top
// above it and one of type Bottom below. A step may be longer than a stop is
// thick, so fall() and climb() end a step on the first stop in its way, just
// into it (kStopOverlap), and the contact that turns the weight is reported
// instead of being jumped over.
template <class Top, class Bottom>
struct HangingWeight : zr::Entity {
    using Base = zr::Entity;
    int movimiento = 0;        // 0 still, 1 falling, -1 rising
    double variablebajar = 0;  // px a frame while falling
    ZR_VARS(movimiento, variablebajar)

    // The body every such weight has: contacts reported, never resolved.
    static zr::BodyDef body(double density) {
        return zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                           .density = density,
                           .friction = 0,
                           .restitution = 0,
                           .linear_damping = 0,
                           .angular_damping = 0,
                           .fixed_rotation = true,
                           .sensor = true};
    }

protected:
    void fall(double dy) {
        const zr::Box b = bbox();
        for (Bottom* s : zr::all<Bottom>()) {
            const zr::Box sb = s->bbox();
            if (!overlap_in_x(b, sb) || sb.bottom <= b.bottom) continue;
            dy = std::min(dy, std::max(0.0, sb.top + kStopOverlap - b.bottom));
        }
        set_position(x, y + dy);
        set_velocity(0, 0);
    }
    void climb(double dy) {
        const zr::Box b = bbox();
        for (Top* s : zr::all<Top>()) {
            const zr::Box sb = s->bbox();
            if (!overlap_in_x(b, sb) || sb.top >= b.top) continue;
            dy = std::min(dy, std::max(0.0, b.top - (sb.bottom - kStopOverlap)));
        }
        set_position(x, y - dy);
        set_velocity(0, 0);
    }

private:
    static bool overlap_in_x(const zr::Box& a, const zr::Box& b) {
        return a.left < b.right && b.left < a.right;
    }
};

// Both weights behave alike; the two types only tell which player each hangs
// over.
struct Weight : HangingWeight<obj_sensorbolaj5_sup, obj_sensorbolaj5_inf> {
    using Base = HangingWeight<obj_sensorbolaj5_sup, obj_sensorbolaj5_inf>;
    double tiempobajar = 0;
    int puedosonarcaida = 1;
    int puedolastimar = 1;
    ZR_VARS(tiempobajar, puedosonarcaida, puedolastimar)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void touch_top(obj_sensorbolaj5_sup& s);
    void touch_bottom(obj_sensorbolaj5_inf& s);
};

struct bola1_j5 : Weight {
    ZR_ENTITY(bola1_j5, Weight)
};
struct bola2_j5 : Weight {
    ZR_ENTITY(bola2_j5, Weight)
};

// A player standing under a hanging weight (here and in the hammer game):
// drawn ducked (frame 1) while `agachado`, and a weight only strikes him
// while he stands.
struct DuckingPlayer : zr::Entity {
    using Base = zr::Entity;
    int agachado = 0;
    ZR_VARS(agachado)

    void on_step() override { frame = agachado == 0 ? 0 : 1; }
    bool standing() const { return static_cast<int>(frame) == 0; }
    virtual int side() const = 0;  // 1 red, 2 blue

protected:
    // The shadow of the weight `w` on the floor at his feet: it grows and
    // darkens as the weight comes down over `drop_height` px.
    void draw_weight_shadow(const zr::Entity* w, const char* sprite, double drop_height) const {
        if (!w) return;
        const double near = std::clamp((w->y - w->ystart) / drop_height, 0.0, 1.0);
        zr::draw_sprite_ext(sprite, 0, w->x, y + 2, 0.6 + 0.5 * near, 0.6 + 0.5 * near, 0, 0xFFFFFF,
                            0.25 + 0.45 * near);
    }
};

struct Player : DuckingPlayer {
    using Base = DuckingPlayer;

    void on_timer(int n) override;
    void on_draw() override;
    void struck_by(Weight& w);

private:
    Weight* own_weight() const;
};

struct obj_jugador1j5 : Player {
    ZR_ENTITY(obj_jugador1j5, Player)
    int side() const override { return 1; }
    void touch_weight(bola1_j5& w) { struck_by(w); }
};
struct obj_jugador2j5 : Player {
    ZR_ENTITY(obj_jugador2j5, Player)
    int side() const override { return 2; }
    void touch_weight(bola2_j5& w) { struck_by(w); }
};

// The buttons: a press ducks the player, if the last duck was long enough
// ago. Timer 0 ends the duck, timer 1 the cool-down. (The hammer game's
// buttons duck the same way.)
template <int Side, class PlayerN>
struct DuckButton : kit::PlayerButton<Side, PlayerN> {
    using Base = kit::PlayerButton<Side, PlayerN>;
    int puedoagacharme = 1;
    ZR_VARS(puedoagacharme)

    void on_press() override {
        PlayerN* p = this->player();
        if (!p || puedoagacharme != 1 || p->agachado != 0) return;
        p->agachado = 1;
        kit::sfx("snd_lanzarj2");
        this->set_timer(0, kDuckFrames);
        this->set_timer(1, kDuckCooldown);
        puedoagacharme = 0;
    }
    void on_timer(int n) override {
        if (n == 0) {
            if (PlayerN* p = this->player()) p->agachado = 0;
        } else if (n == 1) {
            puedoagacharme = 1;
        }
    }
};

struct obj_boton1j5 : DuckButton<1, obj_jugador1j5> {
    ZR_ENTITY(obj_boton1j5, kit::HoldButton1)
};
struct obj_boton2j5 : DuckButton<2, obj_jugador2j5> {
    ZR_ENTITY(obj_boton2j5, kit::HoldButton2)
};

}  // namespace game05

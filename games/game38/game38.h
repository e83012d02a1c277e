// Game 38, finger pinning duel: two big fingers over a table. Holding the
// button presses a finger down; pressing while the other finger is already
// down pins it, and the pinned finger loses life every frame. Pinning costs
// strength, pressing without pinning drains the other's strength and feeds
// one's own, and strength comes back when nobody presses. The scores are not
// counted up: each side's score is the other finger's lost life in steps of 20.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game38 {

inline constexpr kit::Scores kScores{38};

// ---- tuning ------------------------------------------------------------------
// Strength (per frame) and life.
constexpr double kStrengthFull = 100;
constexpr double kPressDrain = 2;  // a press that pins nothing: the other loses this
constexpr double kPressFeed = 2;   // ... and the presser gains this
constexpr double kPinCost = 4;     // holding a pin costs the pinner this
constexpr double kRecovery = 2;    // pinned, or nobody pressing
constexpr double kLifeFull = 100;
constexpr double kLifeLoss = 1;       // per frame of pin
constexpr double kLifePerPoint = 20;  // life lost for each point of the other side

// The screen shake while a finger is pinned: a new offset every frame.
constexpr double kShake = 10;

// Where a press leaves its tap mark, from the finger's position.
constexpr double kRedMarkDx = 96, kRedMarkDy = -296;
constexpr double kBlueMarkDx = -96, kBlueMarkDy = -196;
constexpr int kMarkFrames = 2;

// The bars, from their anchor (blue's mirrored, growing to the left).
constexpr double kStrengthBarDx = 39, kStrengthBarDy = 16, kStrengthBarScale = 3.66;
constexpr double kLifeBarDx = 34, kLifeBarDy = -35, kLifeBarScale = 3.98;

// Depths: a pinned finger lies under the one that pins it.
constexpr double kDepthFree = -2, kDepthPinned = -1;

// Physics: none. The fingers only change pictures and numbers, so the room
// has no physics world.

// ---- entity types ------------------------------------------------------------

// Anchors of the two sides' bars: round badges, no behaviour of their own.
struct obj_redondo1_dedos : zr::Entity {
    ZR_ENTITY(obj_redondo1_dedos, zr::Entity)
};
struct obj_redondo2_dedos : zr::Entity {
    ZR_ENTITY(obj_redondo2_dedos, zr::Entity)
};

// The short tap mark of a press; blue's behaves exactly as red's.
struct obj_rastro_dedos : zr::Entity {
    ZR_ENTITY(obj_rastro_dedos, zr::Entity)
    void on_create() override;
    void on_timer(int n) override;
};
struct obj_rastro_dedos2 : obj_rastro_dedos {
    ZR_ENTITY(obj_rastro_dedos2, obj_rastro_dedos)
};

// Both fingers behave alike; blue's is red's mirror with F2 for F1.
struct Finger : zr::Entity {
    using Base = zr::Entity;
    int posicion = 0;  // 0 up, 1 pressing down, 2 released while pinned
    int bloqueado = 0;
    int presione = 0;  // 2: the last press began while the other was down; 1: otherwise
    double fuerza = kStrengthFull;
    double vida = kLifeFull;
    int puedesonar = 1;
    int recuperarme = 0;
    double xx = 0, yy = 0;  // the camera's rest point
    ZR_VARS(posicion, bloqueado, presione, fuerza, vida, puedesonar, recuperarme, xx, yy)

    virtual int side() const = 0;  // 1 red, 2 blue
    int own_key() const { return side() == 1 ? zr::KEY_F1 : zr::KEY_F2; }
    int rival_key() const { return side() == 1 ? zr::KEY_F2 : zr::KEY_F1; }
    Finger* rival() const;
    static Finger* of_side(int side);

    // The opponent's score for a life: 0 at full life, 5 at none.
    static int points_for_life(double life);

    void on_create() override;
    void on_step() override;
    void on_key_pressed(int k) override;
    void on_key_held(int k) override;
    void on_key_released(int k) override;
    void on_draw() override;

private:
    void shake_camera() const;
    void draw_bars() const;
};

struct obj_dedoiz : Finger {
    ZR_ENTITY(obj_dedoiz, Finger)
    int side() const override { return 1; }
};
struct obj_dedoder : Finger {
    ZR_ENTITY(obj_dedoder, Finger)
    int side() const override { return 2; }
};

// The buttons only give the key regions: the fingers read the keys.
struct obj_boton1j38 : kit::HoldButton1 {
    ZR_ENTITY(obj_boton1j38, kit::HoldButton1)
};
struct obj_boton2j38 : kit::HoldButton2 {
    ZR_ENTITY(obj_boton2j38, kit::HoldButton2)
};

}  // namespace game38

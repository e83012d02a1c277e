// Game 28, martian shooting: two rockets glide along their lanes by
// themselves, red at the bottom, blue at the top, while martians of two kinds
// race across the middle from right to left. A press fires one shot straight
// across the martians' line (one shot in flight per player); any shot that
// bursts a martian scores for the side that kind belongs to, whoever fired.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "runtime/api.h"

namespace game28 {

inline constexpr kit::Scores kScores{28};

// ---- tuning ------------------------------------------------------------------
// Rockets: 8 px a frame along their lane, turning at its ends; shots leave
// 50 px ahead of the nose.
constexpr double kRocketStep = 8;
constexpr double kMuzzle = 50;

// Shots: 18 px a frame across the screen, turning 16 degrees a frame; gone
// past y -20 (red's, going up) or y 740 (blue's, going down).
constexpr double kShotStep = 18, kShotSpin = 16;
constexpr double kRedShotGoneY = -20, kBlueShotGoneY = 740;

// Martians: the first 90 frames in, then every 10..90 frames, entering at
// (1300, 288) at 18..22 px a frame, gone past x -100; animated at one of
// 0.21, 0.22, 0.23. A burst throws 20 particles.
constexpr int kFirstMartian = 90, kMartianGapMin = 10, kMartianGapMax = 90;
constexpr double kMartianEnterX = 1300, kMartianLine = 288;
constexpr double kMartianSpeedMin = 18, kMartianSpeedMax = 22;
constexpr double kMartianGoneX = -100;
constexpr int kBurst = 20;

// Stars: the first 30 frames in, then every 5..30, entering at x 1400, y
// 0..600, scaled 0.05..0.3, 1..5 px a frame; gone past x -50.
constexpr int kFirstStar = 30, kStarGapMin = 5, kStarGapMax = 30;
constexpr double kStarEnterX = 1400, kStarYMin = 0, kStarYMax = 600;
constexpr double kStarScaleMin = 0.05, kStarScaleMax = 0.3;
constexpr double kStarSpeedMin = 1, kStarSpeedMax = 5;
constexpr double kStarGoneX = -50;

// Physics: 50 px per metre and no gravity: every mover here is placed by
// hand each frame (rockets with fixed rotation, shots and martians), so the
// bodies serve only for the contacts. A shot (18 px a frame) and a martian
// (up to 22 px a frame) cross faster than their sizes would guarantee an
// overlap in some frame at every angle, so each frame also tests the boxes
// swept along both movements: a shot never passes through a martian between
// two frames.
constexpr double kPixelsPerMetre = 50;

// ---- entity types ------------------------------------------------------------

// The ends of the rockets' lanes.
struct obj_limite_izquierdo_new : zr::Entity {
    ZR_ENTITY(obj_limite_izquierdo_new, zr::Entity)
};
struct obj_limite_derecho_new : zr::Entity {
    ZR_ENTITY(obj_limite_derecho_new, zr::Entity)
};

// A mover placed by hand: it remembers where it was when the frame began,
// for the swept test.
struct Mover : zr::Entity {
    using Base = zr::Entity;
    double from_x = 0, from_y = 0;
    void on_create() override;
    void on_begin_step() override;
};

// A side's shot.
struct Shot : Mover {
    using Base = Mover;
    void on_create() override;
    void on_step() override;
    virtual int side() const = 0;
};
struct obj_tirorojo : Shot {
    ZR_ENTITY(obj_tirorojo, Shot)
    int side() const override { return 1; }
};
struct obj_tiroazul : Shot {
    ZR_ENTITY(obj_tiroazul, Shot)
    int side() const override { return 2; }
};

// A martian racing right to left; its kind is its picture.
struct obj_martian : Mover {
    ZR_ENTITY(obj_martian, Mover)
    double velocidad = 20;  // px per frame
    ZR_VARS(velocidad)
    void on_create() override;
    void on_step() override;
    void on_end_step() override;  // the swept test against every shot
    void touch_red(obj_tirorojo& s) { burst(s); }
    void touch_blue(obj_tiroazul& s) { burst(s); }
    // The side this martian's burst scores for: blue for spr_martian, red
    // for spr_martian2.
    int scores_for() const;
    void burst(Shot& s);
};

// Whether box b, moved by (dx, dy) in this frame relative to box a (both
// given where they are now), met a at some moment of the frame.
bool swept_overlap(const zr::Box& a, const zr::Box& b, double dx, double dy);

// A side's rocket.
struct Rocket : zr::Entity {
    using Base = zr::Entity;
    int sentido = 1;  // 1 moving right, 0 left
    ZR_VARS(sentido)
    void on_step() override;
    void touch_left(obj_limite_izquierdo_new&) { sentido = 1; }
    void touch_right(obj_limite_derecho_new&) { sentido = 0; }
    void button_pressed();  // fires, one shot in flight at a time
    virtual int side() const = 0;
    static Rocket* of_side(int side);

private:
    void glide();
    void turn_at_ends();
};
struct obj_p1j4_2_new : Rocket {
    ZR_ENTITY(obj_p1j4_2_new, Rocket)
    int side() const override { return 1; }
};
struct obj_p2j4_2_new : Rocket {
    ZR_ENTITY(obj_p2j4_2_new, Rocket)
    obj_p2j4_2_new() { sentido = 0; }
    int side() const override { return 2; }
};

// A star streaming past in the background.
struct obj_estrellasss : zr::Entity {
    ZR_ENTITY(obj_estrellasss, zr::Entity)
    double velocidad = 1;  // px per frame to the left
    ZR_VARS(velocidad)
    void on_create() override;
    void on_step() override;
};

// A planet, moon or comet of the background: one of five pictures.
struct obj_items_arr : zr::Entity {
    ZR_ENTITY(obj_items_arr, zr::Entity)
    void on_create() override;
};

// The buttons: a press fires. The red one also shows the card and sends the
// martians (timer 1) and the stars (timer 2).
struct obj_boton1j28 : kit::PlayerButton<1, Rocket> {
    ZR_ENTITY(obj_boton1j28, kit::HoldButton1)
    void on_button_create() override;
    void on_timer(int n) override;
};
struct obj_boton2j28 : kit::PlayerButton<2, Rocket> {
    ZR_ENTITY(obj_boton2j28, kit::HoldButton2)
};

// The instruction card is up.
bool card_up();

}  // namespace game28

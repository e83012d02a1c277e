// Game 9, tug of war: the two figures are tied together by a rope across a
// chalk line. Each tap of a player's button (on the release) yanks that
// player's figure away from the line; the counters show, in five steps, how
// close each figure has been dragged to it and fall again when it is pulled
// back. A figure that touches the line gives the other side 5 and the match.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game09 {

inline constexpr kit::Scores kScores{9};

// ---- tuning ------------------------------------------------------------------
// Pulling: the yank of one tap, at the figure's centre (N s), outwards.
constexpr double kYankImpulse = 100;
constexpr double kPullAnimSpeed = 1;  // the pull animation, sub-images per frame

// Progress: a figure's gap to the line (px) against the rival's counter. At
// or past the first step it reads 0; under the last one it keeps its value
// until the figure touches the line, which makes it 5.
constexpr double kStepGaps[] = {178, 142.5, 107, 71.5, 35.5};

// Drawing.
constexpr double kShadowOffsetX = 42, kShadowOffsetY = 40;  // outwards and down
constexpr double kShadowAlpha = 0.1;
constexpr double kRopeWidth = 5;
constexpr uint32_t kRopeColour = 0xFFFFFF;

// Layout: the line in the middle of the field, each figure 207 px from it
// (a counter of 0 for both at the start), hands at rope height.
constexpr double kLineX = 640, kRopeY = 400;
constexpr double kStartGap = 207;
constexpr double kFigureHalfWidth = 30;  // of the figure's collision box
constexpr double kLineHalfWidth = 8;

// Physics: 50 px per metre and no gravity; the figures only ever move along
// the rope, which the rigid distance joint keeps at its first length, so the
// pair slides as one body. Each figure is a 60 x 144 px box (1.2 x 2.88 m) of
// density 22: about 76 kg, 152 kg the pair. A yank of 100 N s gives the pair
// 0.66 m/s (0.55 px a frame); a linear damping of 3 /s (the feet digging into
// the grass) stops it again within a second, about 11 px further on. From the
// start 19 more taps than the rival drag him onto the line; a counter step is
// 3 to 4 taps. No friction or bounce: nothing else is touched.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 0;
constexpr double kFigureDensity = 22;
constexpr double kFigureDamping = 3;

// ---- entity types ------------------------------------------------------------

// The chalk line between the figures (no behaviour of its own).
struct obj_limitej9 : zr::Entity {
    ZR_ENTITY(obj_limitej9, zr::Entity)
};

// What both figures do; side 1 pulls to the left, side 2 to the right.
struct Figure : zr::Entity {
    using Base = zr::Entity;

    void on_step() override;
    void on_animation_end() override;
    void on_draw() override;
    void touch_line(obj_limitej9& line);

    // The hold button's hooks: the press starts the pull animation, the
    // release yanks.
    void button_pressed();
    void button_released();

    virtual int side() const = 0;  // 1 red, 2 blue
    static Figure* of_side(int side);

protected:
    void draw_shadow();
};

struct obj_jugador2j9;

struct obj_jugador1j9 : Figure {
    ZR_ENTITY(obj_jugador1j9, Figure)
    int pegados = 0;  // 1 once the rope exists
    ZR_VARS(pegados)

    int side() const override { return 1; }
    void on_step() override;
    void on_draw() override;
};

struct obj_jugador2j9 : Figure {
    ZR_ENTITY(obj_jugador2j9, Figure)
    int side() const override { return 2; }
};

struct obj_boton1j9 : kit::PlayerButton<1, Figure> {
    ZR_ENTITY(obj_boton1j9, kit::HoldButton1)
};
struct obj_boton2j9 : kit::PlayerButton<2, Figure> {
    ZR_ENTITY(obj_boton2j9, kit::HoldButton2)
};

}  // namespace game09

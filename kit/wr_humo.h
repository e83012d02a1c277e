// A small smoke puff with no physics, thrown out in a burst where something
// fires, lands or stamps: each puff flies 3 pixels a frame in a direction of
// its own and shrinks until it is gone (2 to 30 frames).
//
//   for (int i = 0; i < 20; ++i) {
//       const zr::Vec2 p = zr::random_point_in_box(foot);
//       zr::spawn<obj_wr_humo>(p.x, p.y);
//   }
//
// The picture is large and the puff is drawn at 1 to 15 % of it, so the
// smallest and the largest puffs both keep a clean outline.
#pragma once

#include "runtime/api.h"

namespace kit {

inline constexpr double kHumoSpeed = 3;  // px a frame
inline constexpr double kHumoScaleMin = 0.01, kHumoScaleMax = 0.15;
inline constexpr double kHumoShrink = 0.005;  // scale a frame

}  // namespace kit

struct obj_wr_humo : zr::Entity {
    ZR_ENTITY(obj_wr_humo, zr::Entity)
    double angulo = 0;  // travel direction, degrees
    ZR_VARS(angulo)
    void on_create() override;
    void on_step() override;
};

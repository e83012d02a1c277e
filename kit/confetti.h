// Confetti: one particle system per room, rebuilt by the persistent
// controller DemoControl at every room start and destroyed at room end, so a
// shower still falling when a room restarts vanishes with it.
#pragma once

#include "runtime/api.h"

struct DemoControl : zr::Entity {
    ZR_ENTITY(DemoControl, zr::Entity)
    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_game_end() override;
    void on_destroy() override;
};

namespace kit {

constexpr double kConfettiDepth = -1005;  // above the score display at -999
constexpr int kConfettiPoints = 7;        // along the top edge, 200 px apart
constexpr double kConfettiSpacing = 200;
constexpr double kConfettiAbove = 80;  // px above the top edge
constexpr int kBurstPerPoint = 16;     // 112 in all
constexpr int kDrizzlePerPoint = 4;    // 28 in all

// A shower over the whole width from just above the top edge of the 1280 x 720
// screen centred on (cx, cy): in a room drawn 1:1, (640, 360).
void confetti_burst(double cx = 640, double cy = 360);
void confetti_drizzle(double cx = 640, double cy = 360);

// Confetti particles alive in the current room's system.
int confetti_count();

}  // namespace kit

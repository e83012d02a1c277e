// The computer's firefighting plane: the button only lifts it, so the bot
// flies at a chosen height, holding while the plane would drop below it a
// moment from now. With an empty bucket it comes down over the lake so that
// the bucket, hanging below, drags through the water; with a full one it
// stays low on into its own house, whose wall the bucket runs into. Between
// times it cruises high, the bucket clear of the roofs. A hard one skims
// lower and starts down sooner.
#include <algorithm>

#include "games/game35/game35.h"
#include "kit/bot.h"

namespace game35 {

namespace {

constexpr double kCruise = 360;       // height to fly at, the bucket clear of the roofs
constexpr double kDip = 548;          // over the lake: the bucket in the water
constexpr double kDipHard = 556;      // a hard one skims lower
constexpr double kDouse = 540;        // a full bucket on into the house's wall
constexpr double kDescend = 200;      // px before the lake where the dive starts
constexpr double kDescendHard = 260;  // a hard one dives sooner
constexpr double kDouseReach = 360;   // px before its house where a full one stays low
constexpr double kClearance = 170;    // px before a house where the bucket must climb
constexpr double kLookAhead = 10;     // frames of drift beyond the reaction time

struct Plan {
    double error = 0;
    long next_error = 0;
};

// Pixels ahead of `from` in the side's flight direction (across the wrap) to x.
double ahead(int side, double from, double x) {
    double d = side == 1 ? x - from : from - x;
    while (d < 0) d += kArenaWidth;
    return d;
}

// The bucket at x is in the way of the house at hx, or will be soon.
bool house_in_the_way(int side, double x, double hx) {
    const double near = ahead(side, x, side == 1 ? hx - kHouseHalfWidth : hx + kHouseHalfWidth);
    const double far = ahead(side, x, side == 1 ? hx + kHouseHalfWidth : hx - kHouseHalfWidth);
    return far < near || near < kClearance;
}

bool play(kit::Bot& b) {
    const game11::Plane* me =
        static_cast<const game11::Plane*>(b.see<obj_avion1j11_new_new, obj_avion2j11_new_new>());
    if (!me) return false;
    Plan& p = b.memory<Plan>();
    if (zr::frame_number() >= p.next_error) {
        p.error = b.misjudge(14);
        p.next_error = zr::frame_number() + 90;
    }
    const int side = b.side;
    const bool red = side == 1;
    const zr::Entity* bucket = towed_bucket(side);
    const bool full = bucket && (red ? static_cast<const obj_tablaj11_new*>(bucket)->lleno
                                     : static_cast<const obj_tabla2j11_new*>(bucket)->lleno) == 1;
    const double bx = bucket ? bucket->x : me->x;
    const double own = red ? kHouseRedX : kHouseBlueX, other = red ? kHouseBlueX : kHouseRedX;
    // The lake's near and far shores ahead of the plane.
    const double lake_near = ahead(side, me->x, red ? kLakeX0 : kLakeX1);
    const double lake_far = ahead(side, me->x, red ? kLakeX1 : kLakeX0);
    const bool over_lake = lake_far < lake_near;

    double target = kCruise;
    if (full) {
        // On into its own house; over the other one.
        const double house_near =
            ahead(side, bx, red ? own - kHouseHalfWidth : own + kHouseHalfWidth);
        if (!house_in_the_way(side, bx, other) &&
            (house_near < kDouseReach || ahead(side, bx, own) < kHouseHalfWidth))
            target = kDouse;
    } else if (!house_in_the_way(side, bx, other) && !house_in_the_way(side, bx, own) &&
               (over_lake || lake_near < (b.tricks() ? kDescendHard : kDescend))) {
        target = b.tricks() ? kDipHard : kDip;
    }
    target = std::clamp(target + p.error, 80.0, kGroundY - 40);
    const double soon = me->y + me->vy() * (b.lead + kLookAhead);
    return soon > target;
}

}  // namespace

KIT_BOT(room_juego35, play);

}  // namespace game35

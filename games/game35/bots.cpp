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

constexpr double kCruise = 360;   // height to fly at, bucket clear of the roofs
constexpr double kDip = 548;      // over the lake: the bucket in the water
constexpr double kDipHard = 556;  // a hard one skims lower
constexpr double kDouse = 540;    // a full bucket on into the house's wall
constexpr double kDescend = 260;  // px before the lake where the dive starts
constexpr double kDescendHard = 320;
constexpr double kDouseReach = 420;  // px before the house where a full one comes down
constexpr double kLookAhead = 10;    // frames of drift beyond the reaction time

struct Plan {
    double error = 0;
    long next_error = 0;
};

// Pixels ahead of the plane (in its flight direction, across the wrap) to x.
double ahead(const game11::Plane& me, double x) {
    double d = me.side() == 1 ? x - me.x : me.x - x;
    while (d < 0) d += kArenaWidth;
    return d;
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
    const bool red = b.side == 1;
    const zr::Entity* bucket = towed_bucket(b.side);
    const bool full = bucket && (red ? static_cast<const obj_tablaj11_new*>(bucket)->lleno
                                     : static_cast<const obj_tabla2j11_new*>(bucket)->lleno) == 1;
    // The lake's near and far shores, and the own house's near wall, ahead.
    const double lake_near = ahead(*me, red ? kLakeX0 : kLakeX1);
    const double lake_far = ahead(*me, red ? kLakeX1 : kLakeX0);
    const double house_x = red ? kHouseRedX : kHouseBlueX;
    const double house_near =
        ahead(*me, red ? house_x - kHouseHalfWidth : house_x + kHouseHalfWidth);
    const bool over_lake = lake_far < lake_near;

    double target = kCruise;
    if (full) {
        if (house_near < kDouseReach || ahead(*me, house_x) < kHouseHalfWidth) target = kDouse;
    } else if (over_lake || lake_near < (b.tricks() ? kDescendHard : kDescend)) {
        target = b.tricks() ? kDipHard : kDip;
    }
    target = std::clamp(target + p.error, 80.0, kGroundY - 40);
    const double soon = me->y + me->vy() * (b.lead + kLookAhead);
    return soon > target;
}

}  // namespace

KIT_BOT(room_juego35, play);

}  // namespace game35

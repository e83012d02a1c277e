// The computer's leg. A kick with the foot on the floor throws the body over
// toward the rival's head, and a kick while the body leans over one's own
// head rights it; a press while one's own head hangs below one's foot lifts
// it. So the hard bot kicks whenever its foot stands on the floor and the
// body stands upright or leans its way, and whenever its head hangs low, and
// taps again as soon as a kick is over. A fair one sees the same moments but
// takes one in five of them and rests a while after each kick; an easy one
// kicks at random. None of them leaves a body lying still for long.
#include <cmath>

#include "games/game40/game40.h"
#include "kit/bot.h"

namespace game40 {

namespace {

constexpr long kTap = 2;              // frames a kick's key stays down
constexpr double kStands = 60;        // the foot this far below the torso...
constexpr double kStill = 1.5;        // ...and this slow (px a frame) stands on the floor
constexpr double kUpright = 10;       // degrees either way: a kick throws it over
constexpr double kLeaning = 5;        // degrees over one's own head: a kick rights it
constexpr double kFairTakes = 0.2;    // share of the good moments a fair bot takes
constexpr double kEasyKicks = 0.015;  // chance of a kick in any frame
constexpr double kRestSpread = 30;    // frames of rest a fair or easy bot adds
constexpr long kRestless = 60;        // frames a body lying still is left alone
constexpr double kStillBody = 0.2;    // px a frame

struct Plan {
    long rest = 0;  // frames to keep the key up after the last kick
};

bool play(kit::Bot& b) {
    const Head* mine = head(b.side);
    const zr::Entity* f = foot(b.side);
    const zr::Entity* torso = zr::first<obj_wr_torso>();
    if (!mine || !f || !torso) return false;
    if (b.down) return b.held < kTap;
    Plan& p = b.memory<Plan>();
    if (b.up < p.rest) return false;

    // Red's head is on the left: a body turned counterclockwise (a positive
    // drawn angle) leans over it; blue's the other way.
    const double tilt = std::remainder(torso->angle, 360.0);
    const double leaning_mine = b.side == 1 ? tilt : -tilt;
    const bool hanging = f->y < mine->y;
    const bool stands = f->y > torso->y + kStands && std::abs(f->vy()) < kStill;
    bool kick = hanging || (stands && (leaning_mine > kLeaning || std::abs(tilt) < kUpright));
    if (b.level == kit::kBotFair) kick = kick && b.chance(kFairTakes);
    // A body propped in a corner does not right itself: anyone kicks it loose.
    if (b.up > kRestless && torso->body_speed() < kStillBody) kick = true;
    if (b.level == kit::kBotEasy) kick = b.chance(kEasyKicks);
    if (kick)
        p.rest = b.level == kit::kBotHard
                     ? kKickFrames + 1
                     : kKickFrames + static_cast<long>(b.uniform(0, kRestSpread));
    return kick;
}

}  // namespace

KIT_BOT(room_juego40, play);
KIT_BOT(room_juego40_2, play);
KIT_BOT(room_juego40_3, play);

}  // namespace game40

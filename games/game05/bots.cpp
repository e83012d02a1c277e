// The computer's ducker: it ducks when it sees its weight start to fall,
// and, while the weight waits at the top, now and then ducks ahead of time.
// A hard one counts the wait: no weight falls sooner than its shortest wait
// after it left the bottom, so it keeps its ducks for the time it may come.
#include <cmath>

#include "games/game05/game05.h"
#include "kit/bot.h"

namespace game05 {

namespace {

struct Plan {
    double last_y = 0;
    bool seen = false;
    long frame = 0;         // frames seen this rally
    long left_bottom = -1;  // the frame the weight started to climb
    long last_press = -1000;
};

bool play(kit::Bot& b) {
    const zr::Entity* weight = b.side == 1 ? static_cast<const zr::Entity*>(zr::first<bola1_j5>())
                                           : static_cast<const zr::Entity*>(zr::first<bola2_j5>());
    if (!weight) return false;
    Plan& p = b.memory<Plan>();
    ++p.frame;
    const double dy = p.seen ? weight->y - p.last_y : 0;
    p.last_y = weight->y;
    p.seen = true;
    if (b.down) return b.held < 3;
    if (dy < 0 && p.left_bottom < 0) p.left_bottom = p.frame;
    if (dy > 0) p.left_bottom = -1;
    // Ducks come one per 45 frames: a press before that is lost.
    const bool ready = p.frame - p.last_press >= kDuckCooldown;
    if (!ready) return false;
    bool duck = false;
    if (dy > 0.5) {
        duck = true;  // it is coming down
    } else if (dy == 0 && p.left_bottom >= 0) {
        // Waiting at the top: it may drop any moment.
        const long since = p.frame - p.left_bottom;
        const double fps_scale = zr::fps() / 60.0;
        if (b.tricks())
            duck = since >= (kWaitMin - 5) * fps_scale - b.lead;
        else
            duck = b.chance(b.level == kit::kBotFair ? 0.03 : 0.012);
    }
    if (duck) p.last_press = p.frame + b.lead;
    return duck;
}

}  // namespace

KIT_BOT(room_juego5, play);

}  // namespace game05

// The computer's striker. A press both ducks it and drops the hammer over
// the rival, so it strikes when the rival stands under a resting hammer. A
// hard one counts the rival's duck: 30 frames down, then nothing until 45
// frames after that press, so it times its strike to land in that gap.
#include "games/game17/game17.h"
#include "kit/bot.h"

namespace game17 {

namespace {

constexpr int kFallFrames = 5;  // about how long a drop takes to land

struct Plan {
    long frame = 0;
    long last_press = -1000;    // the frame our last press was asked for
    long rival_ducked = -1000;  // the frame the rival was last seen to duck
    bool rival_was_down = false;
};

bool play(kit::Bot& b) {
    const auto* me = static_cast<const Player*>(b.see<obj_jugador1j5_new, obj_jugador2j5_new>());
    const auto* rival =
        static_cast<const Player*>(b.see_rival<obj_jugador1j5_new, obj_jugador2j5_new>());
    const auto* rival_hammer =
        static_cast<const Hammer*>(b.see_rival<bola1_j5_new, bola2_j5_new>());
    if (!me || !rival || !rival_hammer) return false;
    Plan& p = b.memory<Plan>();
    ++p.frame;
    const bool rival_down = rival->agachado == 1;
    if (rival_down && !p.rival_was_down) p.rival_ducked = p.frame;
    p.rival_was_down = rival_down;
    if (b.down) return b.held < 3;

    const bool loaded = rival_hammer->movimiento == 0;  // resting at the top
    bool strike = false;
    if (b.tricks()) {
        // Land the hammer after the rival stands up and before he can duck.
        const long lands = p.frame + b.lead + kFallFrames;
        const long since = lands - p.rival_ducked;
        const bool in_gap = since >= kDuckFrames + 1 && since < kDuckCooldown - 1;
        const bool idle = since >= kDuckCooldown + 20;  // not pressing at all
        strike = loaded && (in_gap || (idle && !rival_down && b.chance(0.05)));
    } else {
        strike = loaded && !rival_down && b.chance(b.level == kit::kBotFair ? 0.08 : 0.03);
    }
    // Keep a duck at hand: a press in the cool-down leaves nothing to duck
    // with when the rival strikes back, unless the strike cannot miss.
    const bool ready = p.frame - p.last_press >= kDuckCooldown;
    if (strike && (ready || b.tricks())) {
        p.last_press = p.frame + b.lead;
        return true;
    }
    return false;
}

}  // namespace

KIT_BOT(room_juego17, play);

}  // namespace game17

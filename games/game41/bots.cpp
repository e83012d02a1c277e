// The computer's spotter: it watches the stream for the giraffe and presses
// when it sees one that will still be on the screen when its press lands.
// An easy or fair one now and then fails to notice a giraffe; a hard one
// never does, and never presses too late.
#include "games/game41/game41.h"
#include "kit/bot.h"

namespace game41 {

namespace {

struct Plan {
    int seen_id = 0;       // the giraffe it has already judged
    bool noticed = false;  // whether it noticed that one
};

bool play(kit::Bot& b) {
    if (b.down) return false;  // a tap is enough
    if (held_back() || zr::global("inhabilitarjuego41").num() != 0) return false;
    Plan& p = b.memory<Plan>();
    for (const obj_animal_41* a : zr::all<obj_animal_41>()) {
        if (!a->giraffe()) continue;
        if (a->id() != p.seen_id) {
            p.seen_id = a->id();
            const double miss = b.level == kit::kBotEasy ? 0.3 : b.level == kit::kBotFair ? 0.1 : 0;
            p.noticed = !b.chance(miss);
        }
        if (!p.noticed) return false;
        // Gone behind the grass before the press lands: too late for it.
        const double margin = b.tricks() ? 0 : b.misjudge(60);
        return a->x - a->velocidad * (b.lead + 1) > kLeftEdge + margin;
    }
    return false;
}

}  // namespace

KIT_BOT(room_juego41, play);

}  // namespace game41

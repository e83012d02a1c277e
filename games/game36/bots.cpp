// The computer's fighter: it chops when it sees a log on the bench and keeps
// its hands still while an animal sits there. An easy one now and then
// chops at an animal all the same; a fair one seldom; a hard one never.
#include "games/game36/game36.h"
#include "kit/bot.h"

namespace game36 {

namespace {

struct Plan {
    int judged = 0;        // the item last looked at
    bool mistake = false;  // it takes this animal for a log
};

bool play(kit::Bot& b) {
    if (b.down) return false;  // a tap is a chop
    if (card_up()) return false;
    if (zr::exists<obj_tronco_box>()) return true;
    Plan& p = b.memory<Plan>();
    if (const obj_animalitos* a = zr::first<obj_animalitos>()) {
        if (a->id() != p.judged) {
            p.judged = a->id();
            const double slip = b.level == kit::kBotEasy   ? 0.25
                                : b.level == kit::kBotFair ? 0.06
                                                           : 0;
            p.mistake = b.chance(slip);
        }
        if (p.mistake && b.up > 5) {
            p.mistake = false;  // one slip, not a flurry
            return true;
        }
    }
    return false;
}

}  // namespace

KIT_BOT(room_juego36, play);

}  // namespace game36

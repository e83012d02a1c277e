#include "games/game40/game40.h"
#include "kit/bot.h"

namespace game40 {
namespace {
bool play(kit::Bot& b) {
    if (b.down) return b.held < 3;
    return b.up > 20;
}
}  // namespace
KIT_BOT(room_juego40, play);
KIT_BOT(room_juego40_2, play);
KIT_BOT(room_juego40_3, play);
}  // namespace game40

// The computer's spotter: it presses when it sees a happy face that nobody
// has claimed yet, a reaction time later. Now and then an easy or a fair one
// takes a turned-over frown for a smile and presses too soon; a hard one
// never does.
#include "games/game22/game22.h"
#include "kit/bot.h"
#include "screens/cards.h"

namespace game22 {

namespace {

// The chance of a false alarm in a rally, by level, and when it may come.
constexpr double kFalseAlarmChance[] = {0, 0.15, 0.05, 0};
constexpr double kFalseAlarmMin = 30, kFalseAlarmMax = 600;  // frames at 60 fps

struct Watch {
    bool looked = false;
    double alarm_at = -1;  // frames into the rally of the false alarm; < 0 none
    long watched = 0;
};

bool play(kit::Bot& b) {
    if (b.down) return b.held < 2;  // a tap
    if (zr::exists<obj_cartelduelo_new>()) return false;
    // A happy face still, not yet laughing, is one to claim.
    if (const obj_feliz* happy = zr::first<obj_feliz>()) return happy->anim_speed == 0;
    Watch& w = b.memory<Watch>();
    if (!w.looked) {
        w.looked = true;
        if (b.chance(kFalseAlarmChance[b.level]))
            w.alarm_at = b.uniform(kFalseAlarmMin, kFalseAlarmMax) * zr::fps() / 60.0;
    }
    ++w.watched;
    return w.alarm_at >= 0 && w.watched >= w.alarm_at;
}

}  // namespace

KIT_BOT(room_juego22, play);

}  // namespace game22

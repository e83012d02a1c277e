// The computer's gunslinger: it watches the marker sweep and taps when it
// judges the marker will be over the zone it wants by the time its finger
// lands, misjudging that moment by its level. It goes for head shots while
// they add points and for the wide yellow zone when any hit kills; the easy
// one always plays safe on the yellow zone.
#include <algorithm>
#include <cmath>

#include "games/game26/game26.h"
#include "kit/bot.h"

namespace game26 {

namespace {

constexpr double kCentre = 640;      // both zones are centred on the strip
constexpr double kGreenReach = 30;   // marker to zone centre for a head shot
constexpr double kYellowReach = 95;  // ... for a body shot
constexpr double kTimingError = 3;   // frames, a beginner's misjudgement
constexpr int kMaxAhead = 200;

struct Aim {
    double error = 0;  // this shot's misjudgement, frames
    bool fresh = true;
};

// Where the marker will be `ahead` frames from now, sweeping as it does.
double marker_ahead(const obj_mira_normal& m, int ahead) {
    double x = m.x;
    int right = m.sentido;
    for (int i = 0; i < ahead; ++i) {
        if (x <= m.puntomenorx) right = 1;
        if (x >= m.puntomayorx) right = 0;
        x += right == 1 ? m.velocidad : -m.velocidad;
    }
    return x;
}

bool play(kit::Bot& b) {
    if (b.down) return false;  // a tap: let go at once
    const Gunslinger* me = Gunslinger::of_side(b.side);
    const Cylinder* gun = Cylinder::of_side(b.side);
    const obj_mira_normal* m = zr::first<obj_mira_normal>();
    if (!me || !gun || !m || card_up() || someone_dead()) return false;
    if (!me->gun_drawn() || !gun->ready() || m->jugando != 1) return false;

    Aim& aim = b.memory<Aim>();
    if (aim.fresh) {
        aim.error = b.misjudge(kTimingError);
        aim.fresh = false;
    }
    const bool safe = kScores.of(b.side) >= 4 || b.level == kit::kBotEasy;
    const double reach = safe ? kYellowReach : kGreenReach;
    const int ahead = std::clamp(b.lead + static_cast<int>(std::lround(aim.error)), 0, kMaxAhead);
    if (std::fabs(marker_ahead(*m, ahead) - kCentre) > reach) return false;
    aim.fresh = true;
    return true;
}

}  // namespace

KIT_BOT(room_juego26, play);
KIT_BOT(room_juego26_2, play);
KIT_BOT(room_juego26_3, play);
KIT_BOT(room_juego26_4, play);
KIT_BOT(room_juego26_5, play);
KIT_BOT(room_juego26_6, play);

}  // namespace game26

// The computer's driver: it aims for the next corner of the track the way
// round (bottom-right, top-right, top-left, bottom-left, then the line),
// lets go to turn when the corner falls out of line and holds on once it
// faces it again. A hard one steers for the next corner before it reaches
// the one it drives at.
#include <cmath>

#include "games/game19/game19.h"
#include "kit/bot.h"

namespace game19 {

namespace {

struct Plan {
    kit::Turning turn;
    double aim_error = 0;
};

// The racing line's corners, the way round, in the middle of the lanes.
constexpr double kCorner[4][2] = {{1110, 490}, {1110, 100}, {170, 100}, {170, 490}};

bool play(kit::Bot& b) {
    const auto* me = static_cast<const Car*>(b.see<obj_jugador1j7_new, obj_jugador2j7_new>());
    if (!me) return false;
    Plan& p = b.memory<Plan>();
    const double facing = me->angle;
    p.turn.watch(b, facing, kTurnPerFrame);
    // The car waits as laid out until its first hold: off it goes.
    if (me->comenzo == 0) return true;

    // Which corner next: from the flags the car has and where it is.
    int next;
    if (me->listoderecha == 0)
        next = 0;
    else if (me->listoarriba == 0)
        next = 1;
    else if (me->listoizquierda == 0)
        next = 2;
    else
        next = 3;
    double tx = kCorner[next][0], ty = kCorner[next][1];
    // Past the last corner: down the straight and over the line.
    if (next == 3 && me->y > 400) tx = kFinishX + 80, ty = me->y;
    // Near the corner aimed for, a hard driver already turns for the next one.
    const double cut = b.tricks() ? 110 : 60;
    if (zr::point_distance(me->x, me->y, tx, ty) < cut && next < 3) {
        tx = kCorner[next + 1][0];
        ty = kCorner[next + 1][1];
    }
    const double want = kit::dir_to(me->x, me->y, tx, ty);
    if (!b.down && b.up <= 1) p.aim_error = b.misjudge(10);
    return kit::steer(b, p.turn, facing, want + p.aim_error, b.tricks() ? 30 : 22);
}

}  // namespace

KIT_BOT(room_juego19, play);

}  // namespace game19

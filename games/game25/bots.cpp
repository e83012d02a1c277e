// The computer's paintball figure: it turns until its gun bears on the rival
// and taps, so one paintball flies and it barely moves. With a bunker in the
// way it holds fire and runs to the nearest spot that sees the rival. A
// hard one leads a running rival.
#include <algorithm>
#include <cmath>

#include "games/game25/game25.h"
#include "kit/bot.h"

namespace game25 {

namespace {

constexpr double kShotSpeed = 20;  // px/frame, as the shot impulse gives it

struct Plan {
    kit::Turning turn;
    double aim_error = 0;
    double rx = 0, ry = 0;  // the rival last frame
    bool seen = false;
};

// A wall or cone whose box, grown by `grow`, lies on the way from a to b
// (looked at every 8 px along it), or nullptr; one whose grown box holds a
// is left out.
const zr::Entity* in_the_way(zr::Vec2 a, zr::Vec2 b, double grow) {
    const double len = zr::point_distance(a.x, a.y, b.x, b.y);
    const int steps = std::max(1, static_cast<int>(len / 8));
    auto hit = [&](const zr::Entity& e) {
        const zr::Box box = e.bbox();
        // One it stands against already does not stop it leaving.
        if (a.x > box.left - grow && a.x < box.right + grow && a.y > box.top - grow &&
            a.y < box.bottom + grow)
            return false;
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const double x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
            if (x > box.left - grow && x < box.right + grow && y > box.top - grow &&
                y < box.bottom + grow)
                return true;
        }
        return false;
    };
    for (const obj_solidoj25* w : zr::all<obj_solidoj25>())
        if (hit(*w)) return w;
    for (const obj_cono* c : zr::all<obj_cono>())
        if (hit(*c)) return c;
    return nullptr;
}

bool play(kit::Bot& b) {
    const zr::Entity* me = b.see<obj_jugadorj1_new_new, obj_jugador2j1_new_new>();
    const zr::Entity* rival = b.see_rival<obj_jugadorj1_new_new, obj_jugador2j1_new_new>();
    if (!me || !rival) return false;
    Plan& p = b.memory<Plan>();
    const double facing = me->angle;
    p.turn.watch(b, facing, b.side == 1 ? -game01::kTurnPerFrame : game01::kTurnPerFrame);

    // Where the rival will be when the shot gets there (a hard one leads it).
    const double vx = p.seen ? rival->x - p.rx : 0, vy = p.seen ? rival->y - p.ry : 0;
    p.rx = rival->x;
    p.ry = rival->y;
    p.seen = true;
    const double dist = zr::point_distance(me->x, me->y, rival->x, rival->y);
    const double ahead = b.tricks() ? dist / kShotSpeed + b.lead : 0;
    const zr::Vec2 aim{rival->x + vx * ahead, rival->y + vy * ahead};
    if (!b.down && b.up <= 1) p.aim_error = b.misjudge(8);

    const zr::Vec2 here{me->x, me->y};
    const zr::Entity* wall = in_the_way(here, aim, kPaintballRadius + 2);
    if (!wall) {
        // Clear: a tap when the gun bears on it.
        if (b.down) return b.held < 2;
        // Close by, the rival is a big target: a looser aim will do.
        return kit::steer(b, p.turn, facing, kit::dir_to(me->x, me->y, aim.x, aim.y) + p.aim_error,
                          10);
    }
    // A bunker in between: head for the nearest spot, reachable straight,
    // that sees the rival, and stop there; with none, for the reachable spot
    // nearest the rival, to look again from there.
    const zr::Vec2 them{rival->x, rival->y};
    double best = 1e18, nearest = 1e18;
    zr::Vec2 go = aim, closer = aim;
    for (double gx = kFloorLeft + 60; gx < kFloorRight - 40; gx += 80) {
        for (double gy = kFloorTop + 56; gy < kFloorBottom - 40; gy += 80) {
            const zr::Vec2 c{gx, gy};
            const double len = zr::point_distance(here.x, here.y, c.x, c.y);
            const double left = zr::point_distance(c.x, c.y, them.x, them.y);
            if (len >= best && (left >= nearest || len < 100)) continue;
            if (in_the_way(here, c, kFigureRadius - 6)) continue;
            if (len < best && !in_the_way(c, them, kPaintballRadius + 2)) {
                best = len;
                go = c;
            } else if (len >= 100 && left < nearest) {
                nearest = left;
                closer = c;
            }
        }
    }
    if (best > 1e17) go = closer;
    if (b.down && b.held > 20 && me->body_speed() < 1) return false;  // stuck on something
    const double to_go = zr::point_distance(me->x, me->y, go.x, go.y);
    if (b.down && to_go < 20 + me->body_speed() * b.lead) return false;
    return kit::steer(b, p.turn, facing, kit::dir_to(me->x, me->y, go.x, go.y) + p.aim_error, 25);
}

}  // namespace

KIT_BOT(room_juego25, play);
KIT_BOT(room_juego25_2, play);
KIT_BOT(room_juego25_3, play);
KIT_BOT(room_juego25_4, play);
KIT_BOT(room_juego25_5, play);
KIT_BOT(room_juego25_6, play);

}  // namespace game25

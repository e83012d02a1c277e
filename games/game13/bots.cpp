// The computer's runner: it turns until it faces the food (or the way round
// a wall in between), runs to it and turns again once the food is off its
// line. A fair one also takes a power-up that lies much closer than the
// food; a hard one takes one that is on its way and stops short of corners.
#include <algorithm>
#include <cmath>

#include "games/game13/game13.h"
#include "kit/bot.h"

namespace game13 {

namespace {

constexpr double kClearance = game01::kFootballerRadius + 6;  // a wall's reach on the way
constexpr double kRound = game01::kFootballerRadius + 40;     // corners taken this wide

struct Plan {
    kit::Turning turn;
    double aim_error = 0;
};

// The segment from a to b crosses the box grown by `grow` on every side.
bool crosses(zr::Vec2 a, zr::Vec2 b, const zr::Box& box, double grow) {
    const double l = box.left - grow, r = box.right + grow, t = box.top - grow,
                 d = box.bottom + grow;
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - l, r - a.x, a.y - t, d - a.y};
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(p[i]) < 1e-9) {
            if (q[i] < 0) return false;
            continue;
        }
        const double u = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, u);
        else
            t1 = std::min(t1, u);
        if (t0 > t1) return false;
    }
    return true;
}

bool blocked(zr::Vec2 a, zr::Vec2 b, const zr::Box* skip = nullptr) {
    for (const obj_solidoj13* w : zr::all<obj_solidoj13>()) {
        const zr::Box box = w->bbox();
        if (skip && box.left == skip->left && box.top == skip->top) continue;
        if (crosses(a, b, box, kClearance)) return true;
    }
    return false;
}

// Where to head for: the target itself, or the nearest way round the first
// wall in between.
zr::Vec2 waypoint(zr::Vec2 me, zr::Vec2 goal) {
    if (!blocked(me, goal)) return goal;
    double best = 1e18;
    zr::Vec2 out = goal;
    for (const obj_solidoj13* w : zr::all<obj_solidoj13>()) {
        const zr::Box box = w->bbox();
        if (!crosses(me, goal, box, kClearance)) continue;
        const zr::Vec2 corners[4] = {{box.left - kRound, box.top - kRound},
                                     {box.right + kRound, box.top - kRound},
                                     {box.left - kRound, box.bottom + kRound},
                                     {box.right + kRound, box.bottom + kRound}};
        for (zr::Vec2 c : corners) {
            c.x = std::clamp(c.x, kFloorLeft + kClearance, kFloorRight - kClearance);
            c.y = std::clamp(c.y, kFloorTop + kClearance, kFloorBottom - kClearance);
            if (blocked(me, c)) continue;
            const double len = zr::point_distance(me.x, me.y, c.x, c.y) +
                               zr::point_distance(c.x, c.y, goal.x, goal.y);
            if (len < best) best = len, out = c;
        }
    }
    return out;
}

bool play(kit::Bot& b) {
    const zr::Entity* me = b.see<obj_jugadorj1_new, obj_jugador2j1_new>();
    if (!me) return false;
    Plan& p = b.memory<Plan>();
    const double facing = me->angle + (b.side == 2 ? 180 : 0);
    p.turn.watch(b, facing, b.side == 1 ? -game01::kTurnPerFrame : game01::kTurnPerFrame);

    const zr::Entity* food = zr::first<obj_comidaj1>();
    const zr::Entity* power = zr::first<obj_poderj1>();
    const zr::Entity* target = food;
    if (power && b.level != kit::kBotEasy) {
        // Worth it only on the way: a hard one takes it when it costs little
        // more than the food's own run, a fair one when it lies much closer.
        const double to_power = zr::point_distance(me->x, me->y, power->x, power->y);
        const double to_food = food ? zr::point_distance(me->x, me->y, food->x, food->y) : 1e18;
        const double via =
            food ? to_power + zr::point_distance(power->x, power->y, food->x, food->y) : 0;
        if (b.tricks() ? via < to_food * 1.15 : to_power < to_food * 0.5) target = power;
    }
    if (!target) return false;  // the next piece comes in a frame or two

    const zr::Vec2 here{me->x, me->y};
    const zr::Vec2 goal{target->x, target->y};
    const zr::Vec2 w = waypoint(here, goal);
    const bool detour = w.x != goal.x || w.y != goal.y;
    const double want = kit::dir_to(me->x, me->y, w.x, w.y);
    if (!b.down && b.up <= 1) p.aim_error = b.misjudge(12);

    // A runner against a wall tries again.
    if (b.down && b.held > 20 && me->body_speed() < 1.5) return false;
    const double dist = zr::point_distance(me->x, me->y, w.x, w.y);
    if (detour && b.down) {
        // It stops a reaction time after it asks: ask that far before the corner.
        const double early = b.tricks() ? 1.0 : 0.6;
        if (dist < 20 + me->body_speed() * b.lead * early) return false;
    }
    // Close to it, a small miss of the aim still touches it.
    const double tol = !detour && dist < 150 ? 55 : 25;
    return kit::steer(b, p.turn, facing, want + p.aim_error, tol);
}

}  // namespace

KIT_BOT(room_juego13, play);
KIT_BOT(room_juego13_2, play);
KIT_BOT(room_juego13_3, play);
KIT_BOT(room_juego13_4, play);
KIT_BOT(room_juego13_5, play);
KIT_BOT(room_juego13_6, play);

}  // namespace game13

// The creatures: one base type, twelve stages that replace each other.
#include <algorithm>
#include <cmath>

#include "games/game04/game04.h"
#include "kit/shared.h"

namespace game04 {

namespace {

// What the stages differ in: art, size, and whether they eat.
void setup_stage(zr::TypeInfo& t, int side, int n) {
    static const char* const kSprites[2][kStageCount] = {
        {"spr_jugador1j4", "spr_jugador1j4_1", "spr_jugador1j4_2", "spr_jugador1j4_3",
         "spr_jugador1j4_4", "spr_jugador1j4_5"},
        {"spr_jugador2j4", "spr_jugador2j4_1", "spr_jugador2j4_2", "spr_jugador2j4_3",
         "spr_jugador2j4_4", "spr_jugador2j4_5"},
    };
    const double r = kRadius[n];
    const double area = zr::kPi * (r / kPixelsPerMetre) * (r / kPixelsPerMetre);
    t.sprite = kSprites[side - 1][n];
    t.mask = zr::Shape::circle(0, 0, r);
    t.body = zr::BodyDef{.density = kCreatureMass / area,
                         .friction = kFriction,
                         .restitution = kRestitution,
                         .linear_damping = kLinearDamping};
    // The last stage has no food handler: it passes through the food.
    if (n < kStageCount - 1) t.touch(&obj_padrecolisionador::touch_food);
}

}  // namespace

// ---- base type ----------------------------------------------------------------------

ZR_DEFINE(obj_padrecolisionador) {
    t.solid = true;  // food never appears on a creature
    t.anim_speed = 0;
    t.touch(&obj_padrecolisionador::touch_creature);
}

int obj_padrecolisionador::side() const {
    return kStageTypes.side_of(*this);
}

int obj_padrecolisionador::stage() const {
    return std::max(0, kStageTypes.stage_of(*this));
}

obj_padrecolisionador* creature(int side) {
    for (obj_padrecolisionador* c : zr::all<obj_padrecolisionador>())
        if (c->side() == side) return c;
    return nullptr;
}

void obj_padrecolisionador::on_timer(int n) {
    if (n == 0) puedesonar = 1;
}

void obj_padrecolisionador::on_step() {
    ++age;
    if (avanzando == 0) {
        // Spin on the spot; zeroing the velocity means a push never drifts it.
        // Kept within -180..180 so the angle never grows out of precision.
        set_body_angle(std::remainder(body_angle() + (side() == 2 ? -kTurn : kTurn), 360.0));
        set_velocity(0, 0);
    } else {
        set_fixed_rotation(true);
        // Red's art faces along its drawn angle, blue's the opposite way.
        const double heading = side() == 2 ? angle + 180 : angle;
        set_position(x + zr::lengthdir_x(kStep, heading), y + zr::lengthdir_y(kStep, heading));
    }
}

void obj_padrecolisionador::touch_creature(obj_padrecolisionador& /*other*/) {
    if (puedesonar == 1 && !zr::sound_playing("snd_grrrj4")) {
        kit::sfx("snd_grrrj4");
        puedesonar = 0;
        set_timer(0, alarmasonar);
    }
}

void obj_padrecolisionador::touch_food(obj_comidaj4& food) {
    const int l = side();
    const int n = stage();
    if (l == 0 || n >= kStageCount - 1) return;
    // The eater is always older than the food, so its handler runs first and
    // the food's own would never come: the food answers the bite before it goes.
    food.touch_eater(*this);

    zr::Entity* grown = zr::spawn(kStageTypes.type(l, n + 1), x, y);
    if (grown) {
        grown->set_body_angle(body_angle());
        grown->angle = angle;
        grown->set_velocity(vx(), vy());
    }
    kScores.point_for(l);
    food.destroy();
    destroy();
}

void obj_padrecolisionador::on_draw() {
    // A little pop as a new stage grows in, a slow breath while spinning and a
    // quick waddle while running. Drawing only: the body keeps its size.
    const double pop = age < 12 ? 1 + 0.22 * std::sin(age / 12.0 * zr::kPi) : 1;
    const double t = static_cast<double>(zr::frame_number());
    const double breath = avanzando ? 0.05 * std::sin(t * 0.9) : 0.025 * std::sin(t * 0.12);
    zr::draw_sprite_ext(sprite(), frame, x, y, xscale * pop * (1 + breath),
                        yscale * pop * (1 - breath), angle, blend, alpha);

    // Crumbs of the food it just ate fly off the new stage.
    if (stage() > 0 && age < 14) {
        const double u = age / 14.0;
        const double r = kRadius[stage()];
        for (int i = 0; i < 7; ++i) {
            const double d = angle + i * 360.0 / 7 + 20;
            const double cx = x + zr::lengthdir_x(r + 6 + 50 * u, d);
            const double cy = y + zr::lengthdir_y(r + 6 + 50 * u, d) + 30 * u * u;
            const double cr = 6.5 * (1 - u) + 1;
            zr::draw_circle(cx, cy, cr + 2, 0x1E1B2E, 1 - u * 0.6);
            zr::draw_circle(cx, cy, cr, i % 2 ? 0xFFC93C : 0xE0A100, 1 - u * 0.6);
        }
    }
}

// ---- the twelve stages ---------------------------------------------------------------

ZR_DEFINE(obj_jugador1j4) {
    setup_stage(t, 1, 0);
}
ZR_DEFINE(obj_jugador1j4_1) {
    setup_stage(t, 1, 1);
}
ZR_DEFINE(obj_jugador1j4_2) {
    setup_stage(t, 1, 2);
}
ZR_DEFINE(obj_jugador1j4_3) {
    setup_stage(t, 1, 3);
}
ZR_DEFINE(obj_jugador1j4_4) {
    setup_stage(t, 1, 4);
}
ZR_DEFINE(obj_jugador1j4_5) {
    setup_stage(t, 1, 5);
}
ZR_DEFINE(obj_jugador2j4) {
    setup_stage(t, 2, 0);
}
ZR_DEFINE(obj_jugador2j4_1) {
    setup_stage(t, 2, 1);
}
ZR_DEFINE(obj_jugador2j4_2) {
    setup_stage(t, 2, 2);
}
ZR_DEFINE(obj_jugador2j4_3) {
    setup_stage(t, 2, 3);
}
ZR_DEFINE(obj_jugador2j4_4) {
    setup_stage(t, 2, 4);
}
ZR_DEFINE(obj_jugador2j4_5) {
    setup_stage(t, 2, 5);
}

}  // namespace game04

// What the runners race for: the food, which scores, and the speed power-up.
#include <cmath>

#include "games/game13/game13.h"
#include "kit/particle_types.h"

namespace game13 {

namespace {

// Pops in with a little overshoot over its first 12 frames, then bobs.
double pop_scale(long age) {
    if (age >= 12) return 1;
    // u climbs from -1 at birth to 0 at frame 12, so the scale starts at 1 - 2.7 + 1.7 = 0, passes
    // 1.09 at frame 6 and meets the constant 1 without a jump.
    const double u = age / 12.0 - 1;
    return 1 + 2.7 * u * u * u + 1.7 * u * u;
}

}  // namespace

// ---- food ------------------------------------------------------------------------

void obj_comidaj1::on_create() {
    frame = zr::irandom_range(0, 3);
    // Holds the picture drawn above; a running animation would cycle through the others.
    anim_speed = 0;
    born = zr::frame_number();
}

void obj_comidaj1::on_draw() {
    const long age = zr::frame_number() - born;
    const double bob = kit::match_over() ? 0 : std::sin(age * 0.08);
    const double s = pop_scale(age);
    // The shadow shrinks as the food rises: at bob 1 the food sits 6 px up over a 0.92 shadow, at
    // bob -1 it is down at y over a 1.08 one.
    zr::draw_sprite_ext("spr_sombracomidaj13", 0, x + 4, y + 10, 1 - 0.08 * bob, 1 - 0.08 * bob, 0,
                        0xFFFFFF, 1);
    zr::draw_sprite_ext(sprite(), frame, x, y - 3 - 3 * bob, s, s, 0, 0xFFFFFF, 1);
}

// Whichever runner's handler runs first eats it; it is gone for the other.
void obj_comidaj1::touch_red(obj_jugadorj1_new&) {
    eaten_by(1);
}
void obj_comidaj1::touch_blue(obj_jugador2j1_new&) {
    eaten_by(2);
}

void obj_comidaj1::eaten_by(int side) {
    // Both runners can touch in the same frame; without this check the second would score too.
    if (!alive()) return;
    kScores.point_for(side);
    kit::sfx("snd_recarga1j2");
    destroy();
}

void obj_comidaj1::on_destroy() {
    for (int i = 0; i < kSparklesPerMeal; ++i) {
        const zr::Vec2 p = zr::random_point_in_box(*this);
        zr::spawn<obj_brillo>(p.x, p.y);
    }
}

ZR_DEFINE(obj_comidaj1) {
    t.sprite = "spr_comidaj1";
    t.depth = 10;  // on the floor, under the runners
    t.anim_speed = 0;
    t.mask = zr::Shape::circle(0, 0, kFoodRadius);
    t.touch(&obj_comidaj1::touch_red);
    t.touch(&obj_comidaj1::touch_blue);
}

// ---- power-up -----------------------------------------------------------------------

void obj_poderj1::on_create() {
    born = zr::frame_number();
    kit::sfx("snd_bien");
}

void obj_poderj1::on_draw() {
    const long age = zr::frame_number() - born;
    const bool still = kit::match_over();
    // Swings between 0.92 and 1.08 and multiplies the pop-in, so the picture still grows from
    // nothing.
    const double pulse = still ? 1 : 1 + 0.08 * std::sin(age * 0.2);
    const double s = pop_scale(age) * pulse;
    zr::draw_sprite_ext("spr_sombracomidaj13", 0, x + 4, y + 12, 1, 1, 0, 0xFFFFFF, 1);
    zr::draw_sprite_ext(sprite(), 0, x, y, s, s, still ? 0 : 8 * std::sin(age * 0.1), 0xFFFFFF, 1);
}

void obj_poderj1::touch_runner(Runner13& r) {
    // Keeps one power-up from boosting both runners when they reach it together.
    if (!alive()) return;
    r.boost();
    kit::sfx("snd_gotita");
    destroy();
}

ZR_DEFINE(obj_poderj1) {
    t.sprite = "spr_poderj1";
    // One nearer than the food, which it may overlap because the spawn probe avoids only solids.
    t.depth = 9;
    t.anim_speed = 0;
    t.mask = zr::Shape::circle(0, 0, kPowerUpRadius);
    t.touch(&obj_poderj1::touch_red);
    t.touch(&obj_poderj1::touch_blue);
}

}  // namespace game13

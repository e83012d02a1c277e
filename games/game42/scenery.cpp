// The ground and the lake, the clouds, the gulls, the drips of a rising
// platform and the drops of a splash.
#include <cmath>

#include "games/game42/game42.h"

namespace game42 {

ZR_DEFINE(obj_solido_42) {
    t.sprite = "spr_solido_42";
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = kPieceFriction};
}

ZR_DEFINE(obj_agua_42) {
    t.sprite = "spr_agua_42";
    t.depth = kWaterDepth;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

// The lake's front swells gently; its body stays put.
void obj_agua_42::on_draw() {
    // The sideways swing of 8 px repeats about every 251 frames (2π × 40), the 2 px rise and fall
    // about every 193, so the two drift out of step.
    const double t = zr::frame_number() / 40.0;
    zr::draw_sprite_ext("spr_agua_42", 0, x + 8 * std::sin(t), y + 2 * std::sin(t * 1.3), 1, 1, 0,
                        0xFFFFFF, 1);
}

ZR_DEFINE(obj_nube_42) {
    t.sprite = "spr_nube_42";
    t.depth = kCloudDepth;
}

void obj_nube_42::on_create() {
    depth = kCloudDepth;
    anim_speed = 0;
    frame = zr::choose({0, 1, 2});
    // The doubled 0 weights the draw: two clouds in three take the near branch of on_step.
    profundidad = zr::choose({0, 0, 1});
}

void obj_nube_42::on_step() {
    if (profundidad == 0) {
        x -= kCloudNear;
    } else {
        x -= kCloudFar;
        alpha = kCloudFarAlpha;
        // Replaces the depth set in on_create, which only the near clouds keep.
        depth = kCloudFarDepth;
    }
    if (x < kCloudGone) destroy();
}

ZR_DEFINE(obj_pajaro42) {
    t.sprite = "spr_pajaro42";
    t.depth = 10;
    t.body = zr::BodyDef{.density = 2, .friction = 0.8, .fixed_rotation = true};
    t.touch(&obj_pajaro42::touch_post);
}

void obj_pajaro42::on_create() {
    anim_speed = 0;
    if (x < 640) {
        sentido = 1;
    } else {
        sentido = 0;
        // Mirrors a gull placed in the right half, so the pair face opposite ways.
        xscale = -1;
    }
    set_fixed_rotation(true);
}

void obj_pajaro42::on_draw() {
    // Drawn before the gull so that it lies underneath.
    zr::draw_sprite_ext("spr_sombrapajaro42", 0, x, y + 26, 1, 1, 0, 0xFFFFFF, 1);
    draw_self();
}

ZR_DEFINE(obj_goteo_42) {
    t.sprite = "spr_goteo_42";
    t.depth = kDripDepth;
    t.touch(&obj_goteo_42::touch_water);
}

void obj_goteo_42::on_create() {
    xscale = 0.5;
    // A drip has no body, so it needs its own pull to fall.
    gravity = 0.25;
}

void obj_goteo_42::on_step() {
    alpha -= kFade;
    // A rising platform spawns a drip every step; fading out keeps them from piling up.
    if (alpha <= kFadeGone) destroy();
}

ZR_DEFINE(obj_gotaagua_42) {
    t.sprite = "spr_gotaagua_42";
    t.depth = kDropDepth;
    t.body = zr::BodyDef{.density = kDropDensity};
}

void obj_gotaagua_42::on_create() {
    const double a = zr::random_range(0, 360), b = zr::random_range(0, 360);
    // Separate angles make the two parts independent: a = 0 with b = 90 gives full kick both right
    // and up, a longer throw than one shared angle could.
    impulse(x, y, kDropKick * zr::dcos(a), -kDropKick * zr::dsin(b));
}

void obj_gotaagua_42::on_step() {
    alpha -= kFade;
    if (alpha <= kFadeGone) destroy();
}

}  // namespace game42

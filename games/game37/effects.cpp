// The effects of a strike: the sparks of a slap, the smoke of a strike on the
// table (which shakes the camera) and the two halves of a broken cage.
#include "games/game37/game37.h"

namespace game37 {

namespace {

// The hand a slap lands on: the defender's.
const Hand* slapped() {
    // Looked up afresh on each call; callers must handle a missing hand.
    return Hand::of_side(zr::global("atacante").num() == 2 ? 1 : 2);
}

}  // namespace

ZR_DEFINE(obj_efectogolpe) {
    t.sprite = "spr_efectogolpe";
    t.anim_speed = 0;
    t.depth = -5;
}

void obj_efectogolpe::on_create() {
    frame = zr::irandom_range(0, 2);
    xscale = yscale = zr::random_range(0.6, 1);
    if (const Hand* h = slapped()) angle = zr::point_direction(h->x, h->y, x, y);
    set_timer(0, kSparkFrames);
}

void obj_efectogolpe::on_step() {
    if (const Hand* h = slapped()) {
        // The spark runs straight away from the hand, 10 to 15 px a frame, so it covers 150 to 225
        // px in its 15 frames. With no hand it stays put until the timer removes it.
        const double dir = zr::point_direction(h->x, h->y, x, y);
        const double d = zr::random_range(kSparkSpeedMin, kSparkSpeedMax);
        x += zr::lengthdir_x(d, dir);
        y += zr::lengthdir_y(d, dir);
    }
}

void obj_efectogolpe::on_timer(int n) {
    if (n == 0) destroy();
}

ZR_DEFINE(obj_humo) {
    t.sprite = "spr_humo";
    t.anim_speed = 0;
    t.depth = -4;
}

void obj_humo::on_create() {
    rumbo = zr::random_range(0, 360);
    angle = zr::random_range(0, 360);
    xscale = yscale = zr::random_range(0.6, 1);
    zr::global("temblar") = 1;
    set_timer(0, kShakeFrames);
}

void obj_humo::on_step() {
    x += zr::lengthdir_x(kSmokeSpeed, rumbo);
    y += zr::lengthdir_y(kSmokeSpeed, rumbo);
    // The scale is also the puff's lifetime: one starting at 0.8 is gone after about 40 frames.
    xscale -= kSmokeShrink;
    yscale = xscale;
    if (xscale <= 0) destroy();
}

void obj_humo::on_timer(int n) {
    if (n != 0) return;
    // Clear the flag before settling: the controller moves the camera only while it is 1, so it
    // would neither undo the last offset by itself nor leave the camera at rest with the flag
    // still set.
    zr::global("temblar") = 0;
    if (const obj_madre_manitas* m = zr::first<obj_madre_manitas>()) m->settle_camera();
}

ZR_DEFINE(obj_medioprision1) {
    t.sprite = "spr_medioprision1";
    t.anim_speed = 0;
    t.depth = -3;
}
ZR_DEFINE(obj_medioprision2) {
    t.sprite = "spr_medioprision2";
    t.anim_speed = 0;
    t.depth = -3;
}

void CageHalf::on_create() {
    if (x > 640) xscale = -1;
    set_timer(0, kCageHalfFadeAfter);
}

void CageHalf::on_step() {
    y += rise() * kCageHalfSpeed;
    angle += rise() * kCageHalfTurn;
    // After 15 frames of full opacity, the fade takes about 20 more, by which time the half has
    // moved some 350 px.
    if (fading) alpha -= kCageHalfFade;
    if (alpha <= 0) destroy();
}

void CageHalf::on_timer(int n) {
    if (n == 0) fading = true;
}

}  // namespace game37

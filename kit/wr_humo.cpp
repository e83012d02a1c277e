/*
 * Picks a heading, rotation and size once at creation, then shrinks and moves the puff each step.
 */
#include "kit/wr_humo.h"

ZR_DEFINE(obj_wr_humo) {
    t.sprite = "spr_wr_humo";
    t.anim_speed = 0;
    t.depth = -25;  // over the bodies it comes from
}

void obj_wr_humo::on_create() {
    anim_speed = 0;
    angulo = zr::random_range(0, 360);
    angle = zr::random_range(0, 360);
    xscale = yscale = zr::random_range(kit::kHumoScaleMin, kit::kHumoScaleMax);
}

void obj_wr_humo::on_step() {
    xscale -= kit::kHumoShrink;
    yscale = xscale;
    // Tested before the move, so no puff lives on with a negative, mirrored scale.
    if (xscale <= 0) {
        destroy();
        return;
    }
    x += zr::lengthdir_x(kit::kHumoSpeed, angulo);
    y += zr::lengthdir_y(kit::kHumoSpeed, angulo);
}

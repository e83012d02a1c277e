// The pier and the harbour, the camera's target between the two gangsters
// and the cars on the road behind.
#include <algorithm>

#include "games/game44/game44.h"
#include "screens/cards.h"

namespace game44 {

ZR_DEFINE(obj_calle_44) {
    t.sprite = "spr_calle_44";
    t.solid = true;
    t.depth = kStreetDepth;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0.8};
}

ZR_DEFINE(obj_agua_44) {
    t.sprite = "spr_agua_44";
    t.depth = kWaterDepth;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

// ---- the camera ---------------------------------------------------------------------

ZR_DEFINE(obj_seguirview_44) {
    t.visible = false;
}

void obj_seguirview_44::on_create() {
    zr::camera_follow(this);
}

void obj_seguirview_44::on_step() {
    if (zr::exists<obj_cartelgangsters>()) return;  // the view holds still under the card
    const zr::Entity* a = zr::first<obj_jugador1_44>();
    const zr::Entity* b = zr::first<obj_jugador2_44>();
    if (a && b) {
        distancia = zr::point_distance(a->x, a->y, b->x, b->y);
        // Between the two, however they stand: the view keeps both.
        x = (a->x + b->x) / 2;
        y = (a->y + b->y) / 2;
    } else {
        distancia = 1280;
        x = 640;
        y = 400;
    }
    zr::Camera& c = zr::camera();
    const double step = distancia * kZoomPerDistance;
    if (distancia < kCloseDistance) {
        if (c.w > kViewNarrow) c.w = std::max(kViewNarrow, c.w - step);
    } else if (c.w < kViewWide) {
        c.w = std::min(kViewWide, c.w + step);
    }
    c.h = c.w * 720 / 1280;
}

// ---- the cars -----------------------------------------------------------------------

ZR_DEFINE(obj_autosvista_44) {
    t.sprite = "spr_autosvista_44";
    t.depth = kCarDepth;
}

void obj_autosvista_44::on_create() {
    anim_speed = 0;
    frame = zr::irandom(3);
}

void obj_autosvista_44::on_step() {
    x -= kCarSpeed;
    if (x < kCarGoneX) {
        zr::spawn<obj_autosvista_44>(x + kCarRecycle, y);
        destroy();
    }
}

void obj_autosvista_44::on_draw() {
    zr::draw_sprite_ext("spr_sombra43", 0, x, y + kCarShadowBelow, 1, 2, 0, 0xFFFFFF,
                        kCarShadowAlpha);
    draw_self();
}

}  // namespace game44

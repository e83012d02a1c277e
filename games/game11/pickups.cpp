// The ammunition box and the ring box, and the exhaust puffs and the ballast
// body, the arena's small pieces.
#include <algorithm>

#include "games/game11/game11.h"
#include "kit/wr_humo.h"

namespace game11 {

// ---- ammunition ------------------------------------------------------------------------

ZR_DEFINE(obj_munij11) {
    t.sprite = "spr_munij11";
    t.anim_speed = 0.2;
    t.depth = -5;
    t.solid = true;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

// The boxes of a match's first round appear silently.
void obj_munij11::on_create() {
    anim_speed = 0.2;
    if (!kit::match_over() && kScores.of(1) + kScores.of(2) != 0) kit::sfx("snd_recarga2j2");
}

void obj_munij11::on_step() {
    set_body_angle(body_angle() + kAmmoTurn);
}

// ---- the ring -----------------------------------------------------------------------------

ZR_DEFINE(obj_municmulti_j11) {
    t.sprite = "spr_municmulti_j11";
    t.anim_speed = 0;
    t.depth = -5;
    t.solid = true;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
    t.touch(&obj_municmulti_j11::touch_red);
    t.touch(&obj_municmulti_j11::touch_blue);
}

void obj_municmulti_j11::on_step() {
    set_body_angle(body_angle() + kRingBoxTurn);
}

// Once, for the first plane through it: sixteen heavy bullets pushed out
// from its centre (with a cloud of smoke when blue takes it); the box goes
// 4 frames later.
void obj_municmulti_j11::release(int taker) {
    if (creedisparos != 0) return;
    if (taker == 2) {
        const zr::SpriteInfo* s = zr::Sprites::get().find(sprite());
        const double w = s ? s->width * xscale : 0, h = s ? s->height * yscale : 0;
        for (int i = 0; i < kRingSmoke; ++i) {
            const double px = zr::random_range(x - w, x + w);
            const double py = zr::random_range(y - h, y + h);
            zr::spawn<obj_wr_humo>(px, py);
        }
    }
    for (double d : kRingDirections) {
        const double bx = x + zr::lengthdir_x(distancia, d);
        const double by = y + zr::lengthdir_y(distancia, d);
        if (zr::Entity* b = zr::spawn<obj_balacirc_j11>(bx, by))
            b->impulse(x, y, zr::lengthdir_x(kRingImpulse, d), zr::lengthdir_y(kRingImpulse, d));
    }
    kit::sfx("snd_disparo_pistola");
    set_timer(0, kRingEndFrames);
    creedisparos = 1;
}

void obj_municmulti_j11::on_timer(int n) {
    if (n == 0) destroy();
}

// ---- exhaust ---------------------------------------------------------------------------

ZR_DEFINE(obj_rastroavion) {
    t.sprite = "spr_humoj11a";
    t.anim_speed = 0;
    t.depth = -8;  // just behind the planes
}

void obj_rastroavion::on_create() {
    set_sprite(zr::choose({"spr_humoj11a", "spr_humoj11b"}));
    xscale = zr::random_range(kPuffScaleMin, kPuffScaleMax);
    yscale = zr::random_range(kPuffScaleMin, kPuffScaleMax);
}

void obj_rastroavion::on_step() {
    alpha -= kPuffFade;
    if (alpha <= 1e-9) destroy();
}

// ---- ballast -----------------------------------------------------------------------------

ZR_DEFINE(obj_masa1j11) {
    t.sprite = "spr_masa1j11";
    t.anim_speed = 0;
    t.depth = -6;
    t.mask = zr::Shape::box(-kMasaHalf, -kMasaHalf, kMasaHalf, kMasaHalf);
    const double side_m = 2 * kMasaHalf / kPixelsPerMetre;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic, .density = kMasaMass / (side_m * side_m)};
}

void obj_masa1j11::on_step() {
    set_body_angle(std::clamp(body_angle(), -kMasaTilt, kMasaTilt));
    if (avanzando == 1) impulse(x, y, kMasaPushX, kMasaPushY);
}

}  // namespace game11

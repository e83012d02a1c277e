// The gunslingers in their carts, the rail stops and the walls.
#include <algorithm>
#include <cmath>

#include "games/game06/game06.h"
#include "kit/shared.h"

namespace game06 {

namespace {

// The cart's body: the cowboy stands behind the origin and the gun points past
// it, so a bullet leaves the muzzle clear of its own shooter.
zr::Shape cuerpo(int lado) {
    return lado == 1 ? zr::Shape::box(-56, -64, 14, 40) : zr::Shape::box(-14, -64, 56, 40);
}

const char* sprite_normal(int lado) {
    return lado == 1 ? "spr_cow_boy_red" : "spr_cow_boy_blue";
}
const char* sprite_dano(int lado) {
    return lado == 1 ? "spr_jugador1j6dano" : "spr_jugador2j6dano";
}

void definir_pistolero(zr::TypeInfo& t, int lado) {
    t.sprite = sprite_normal(lado);
    t.anim_speed = 0.2;
    t.depth = -10;
    t.mask = cuerpo(lado);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kDensidadPistolero,
                         .friction = 0,
                         .restitution = 0,
                         .linear_damping = kAmortiguacionPistolero,
                         .angular_damping = kAmortiguacionPistolero};
    t.touch(&PistoleroJ6::tocar_tope_arriba);
    t.touch(&PistoleroJ6::tocar_tope_abajo);
    t.touch(&PistoleroJ6::tocar_bala1);
    t.touch(&PistoleroJ6::tocar_bala2);
}

}  // namespace

// ---- walls and stops ---------------------------------------------------------------

ZR_DEFINE(obj_solidoj6balas) {
    t.sprite = "spr_solidoj6balas";
    t.depth = 10;
    t.mask = zr::Shape::box(0, 0, 64, 32);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0, .restitution = 0};
}

void ParedMosaico::on_draw() {
    // Whole tiles, cut at the far edges of the wall's box.
    const zr::SpriteInfo* s = zr::Sprites::get().find(sprite());
    if (!s) return;
    const double ancho = s->width, alto = s->height;
    const zr::Box b = bbox();
    for (double ty = b.top; ty < b.bottom - 0.5; ty += alto)
        for (double tx = b.left; tx < b.right - 0.5; tx += ancho)
            zr::draw_sprite_part(sprite(), 0, 0, 0, std::min(ancho, b.right - tx),
                                 std::min(alto, b.bottom - ty), tx, ty);
    // One outline round the whole wall.
    constexpr uint32_t kContorno = 0x1E1B2E;
    const double l = b.left + 1.5, t = b.top + 1.5, r = b.right - 1.5, d = b.bottom - 1.5;
    zr::draw_line(l, t, r, t, 3, kContorno);
    zr::draw_line(r, t, r, d, 3, kContorno);
    zr::draw_line(r, d, l, d, 3, kContorno);
    zr::draw_line(l, d, l, t, 3, kContorno);
}

ZR_DEFINE(obj_topearribaj6) {
    t.sprite = "spr_topearribaj6";
    t.depth = 5;
    t.mask = zr::Shape::box(-24, -10, 24, 10);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

ZR_DEFINE(obj_topeabajoj6) {
    t.sprite = "spr_topeabajoj6";
    t.depth = 5;
    t.mask = zr::Shape::box(-24, -10, 24, 10);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

// ---- gunslingers ---------------------------------------------------------------------

ZR_DEFINE(obj_jugador1j6) {
    definir_pistolero(t, 1);
}
ZR_DEFINE(obj_jugador2j6) {
    definir_pistolero(t, 2);
}

void PistoleroJ6::on_create() {
    direccion = lado() == 1 ? 0 : 1;
    armado = 0;
    subim = 0;
    // The cart runs on its rail: a slider to the rail's top stop keeps it on
    // its vertical line and upright.
    if (obj_topearribaj6* riel = zr::nearest<obj_topearribaj6>(x, y)) {
        zr::joint_slider(*this, *riel, x, y,
                         zr::SliderOpts{.axis_x = 0, .axis_y = -100, .collide = true});
    }
    set_timer(0, kRecarga);
}

void PistoleroJ6::on_timer(int n) {
    if (n == 0) {
        // The first loading, a second after the arena starts.
        armado = 1;
        if (!kit::win_shown()) kit::sfx(lado() == 1 ? "snd_armado1j6" : "snd_armado2j6");
    } else if (n == 1) {
        set_sprite(sprite_normal(lado()));
    }
}

void PistoleroJ6::on_step() {
    // A paused world (the match is won) holds the carts where they are.
    if (zr::physics_paused()) return;
    set_position(x, direccion == 0 ? y - kPaso : y + kPaso);
}

void PistoleroJ6::golpe() {
    set_sprite(sprite_dano(lado()));
    set_timer(1, kDestello);
}

void PistoleroJ6::on_draw() {
    draw_self();
    const double dx = lado() == 1 ? x - 20 : x + 20;
    const double dy = y - 100;
    if (armado == 0) {
        subim = std::min(kSubimMax, subim + kSubimPaso);
        zr::draw_sprite("spr_circularbar", std::round(subim), dx, dy);
    } else {
        subim = 0;
        zr::draw_sprite(lado() == 1 ? "sprite329" : "sprite330", 0, dx, dy);
    }
}

}  // namespace game06

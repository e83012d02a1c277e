// The two spring jumpers: squeezed while the button is held on firm ground,
// launched up and to the right when it is let go.
#include <algorithm>

#include "games/game34/game34.h"

namespace game34 {

namespace {

// The body is the jumper's whole outline, from the spring's foot (the origin)
// up to the top of its head.
void define_jumper(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = 0;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kJumperDensity,
                         .friction = kJumperFriction,
                         .restitution = 0,
                         .fixed_rotation = true};
    t.touch(&Jumper::touch_ledge);
    t.touch(&Jumper::touch_door);
    t.touch(&Jumper::touch_lava);
    t.collide_with<obj_paredj34>();
}

}  // namespace

ZR_DEFINE(obj_agente_spring) {
    define_jumper(t, "spr_agente_spring");
}
ZR_DEFINE(obj_agente_spring2) {
    define_jumper(t, "spr_agente_spring2");
}

void Jumper::on_create() {
    mix = x;
    miy = y;
}

void Jumper::on_step() {
    const double vy = this->vy();
    if (vy < -kStillSpeed) {
        set_sprite(sprite_rising());
        sonarcaida = 1;
    } else if (vy > kStillSpeed) {
        set_sprite(sprite_falling());
    } else {
        set_sprite(sprite_standing());
    }
    yscale = altura;
}

bool Jumper::standing() const {
    return !zr::place_free(*this, x, y + kGroundProbe);
}

void Jumper::button_held() {
    if (kit::match_over()) return;
    if (standing() && altura > kSpringShortest) {
        altura = std::max(kSpringShortest, altura - kSpringStep);
        yscale = altura;
    }
}

void Jumper::button_released() {
    if (kit::match_over()) return;
    fuerza = kSpringFull - altura;
    if (altura >= kSpringFull) return;  // let go without a squeeze
    const zr::Box b = bbox();
    impulse((b.left + b.right) / 2, (b.top + b.bottom) / 2, kJumpX * fuerza, kJumpY * fuerza);
    kit::sfx(jump_sound());
    sonarcaida = 1;
    altura = kSpringFull;
    yscale = altura;
}

void Jumper::touch_ledge(obj_plataformaj34& p) {
    zr::global(kScores.name(side())) = p.puntaje;
    if (sonarcaida == 1 && vy() >= kLandingSpeed) {
        kit::sfx_unless_over("snd_paramotor");
        sonarcaida = 0;
    }
}

void Jumper::touch_door(obj_puerta_exit& d) {
    zr::global(kScores.name(side())) = d.puntaje;
}

void Jumper::touch_lava(obj_lavaj2_new& l) {
    zr::spawn(own_type(), mix, miy);
    zr::global(kScores.name(side())) = l.puntaje;
    kit::sfx_unless_over("snd_muertej8");
    destroy();
}

// A soft shadow on the ledge under the jumper, smaller and fainter the higher
// it flies; none over the lava.
void Jumper::on_draw() {
    double top = 1e9;
    for (obj_plataformaj34* p : zr::all<obj_plataformaj34>()) {
        const zr::Box b = p->bbox();
        if (x >= b.left && x <= b.right && b.top >= y - 1 && b.top < top) top = b.top;
    }
    if (top < 1e9) {
        const double near = std::clamp(1 - (top - y) / kShadowFade, 0.0, 1.0);
        zr::draw_sprite_ext("spr_sombraj34", 0, x, top, 0.5 + 0.5 * near, 0.5 + 0.5 * near, 0,
                            0xFFFFFF, 0.2 + 0.6 * near);
    }
    draw_self();
}

}  // namespace game34

// The ships: spin and thrust, the double shot, the exhaust, the bumps and the
// wrap-around.
#include <algorithm>

#include "games/game06/efectos.h"
#include "games/game06/game06.h"
#include "games/game07/game07.h"
#include "games/game08/game08.h"
#include "kit/shared.h"

namespace game08 {

namespace {

// A dart seen from above, nose to the right: 67 px long, 52 px across.
const zr::Shape& casco() {
    static const zr::Shape s = zr::Shape::polygon(
        {{36, 0}, {7, -19}, {-26, -26}, {-31, -10}, {-31, 10}, {-26, 26}, {7, 19}});
    return s;
}

double area_m2(const zr::Shape& s) {
    double a = 0;
    for (size_t i = 0; i < s.points.size(); ++i) {
        const zr::Vec2& p = s.points[i];
        const zr::Vec2& q = s.points[(i + 1) % s.points.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::abs(a) / 2 / (kPixelsPorMetro * kPixelsPorMetro);
}

void definir_nave(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = -20;
    t.solid = true;  // pick-ups are not spawned on a ship
    t.mask = zr::Shape::box(-31, -26, 36, 26);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kMasaNave / area_m2(casco()),
                         .friction = kFriccionNave,
                         .restitution = kRestitucionNave,
                         .linear_damping = kAmortiguacionNave,
                         .shapes = {casco()}};
    t.touch(&NaveJ8::tocar_doble);
    t.touch(&NaveJ8::tocar_piso);
}

}  // namespace

ZR_DEFINE(obj_pisoj8) {
    t.sprite = "spr_pisoj8";
    t.depth = 20;
    t.mask = zr::Shape::box(0, 0, 1280, 40);
    // Ships and bullets pass into it: its contact is the cue to wrap or end.
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

ZR_DEFINE(obj_jugador1j8) {
    definir_nave(t, "spr_jugador1j8");
    t.touch(&obj_jugador1j8::tocar_nave);
    t.touch(&obj_jugador1j8::tocar_bala);
}

ZR_DEFINE(obj_jugador2j8) {
    definir_nave(t, "spr_jugador2j8");
    t.touch(&obj_jugador2j8::tocar_bala);
}

void NaveJ8::on_create() {
    avanzando = 0;
    relojdisparando = 0;
    cree = 0;
    if (lado() == 2) set_body_angle(180);
    set_timer(5, kRastro);
    set_timer(0, kCadencia);
}

void NaveJ8::on_step() {
    // A paused world (the match is won) holds the ships as they are; only the
    // power-up runs out.
    if (zr::physics_paused()) {
        if (relojdisparando > 0) relojdisparando -= 1;
        anim_speed = 0;
        frame = 0;
        return;
    }
    if (avanzando == 0) {
        set_body_angle(body_angle() + (lado() == 1 ? kGiro : -kGiro));
    } else {
        set_fixed_rotation(true);
        const double a = -body_angle();
        impulse(x, y, zr::lengthdir_x(kEmpuje, a), zr::lengthdir_y(kEmpuje, a));
    }
    set_velocity(std::clamp(vx(), -kVelocidadMaxima, kVelocidadMaxima),
                 std::clamp(vy(), -kVelocidadMaxima, kVelocidadMaxima));
    if (relojdisparando > 0) relojdisparando -= 1;
    vigilar_choque();

    if (kit::win_shown()) {
        anim_speed = 0;
        frame = 0;
    } else if (relojdisparando > 0) {
        anim_speed = 0.8;
    } else {
        anim_speed = 0;
        frame = avanzando == 1 ? zr::irandom_range(3, 6) : 0;
    }
}

void NaveJ8::disparar_par() {
    const double a = -body_angle();
    for (double lado_bala : {a + 90, a - 90}) {
        const double bx = x + zr::lengthdir_x(kLadoBala, lado_bala);
        const double by = y + zr::lengthdir_y(kLadoBala, lado_bala);
        zr::Entity* b = lado() == 1 ? static_cast<zr::Entity*>(zr::spawn<obj_proyectilj8>(bx, by))
                                    : zr::spawn<obj_proyectil2j8>(bx, by);
        if (b)
            b->impulse(bx, by, zr::lengthdir_x(kImpulsoBala, a), zr::lengthdir_y(kImpulsoBala, a));
    }
}

void NaveJ8::on_timer(int n) {
    if (n == 0) {
        // Under the win overlay no more pairs are fired into the frozen scene.
        if (relojdisparando > 0 && !zr::physics_paused()) disparar_par();
        set_timer(0, kCadencia);
    } else if (n == 5) {
        if (avanzando == 1) {
            const double a = -body_angle();
            zr::spawn<obj_rastro>(
                x + zr::lengthdir_x(kDetras, a + 180),
                y + zr::lengthdir_y(kDetras, a + 180) + zr::random_range(-10, 10));
        }
        set_timer(5, kRastro);
    }
}

void NaveJ8::tocar_doble(obj_ganardisparos& g) {
    relojdisparando = kPoder;
    g.destroy();
}

void NaveJ8::estallar() {
    game06::esparcir<obj_particulas>(kParticulas, *this,
                                     {lado() == 1 ? game07::kEscombroRojo : game07::kEscombroAzul,
                                      game06::escombros::A, game06::escombros::D});
}

void obj_jugador1j8::vigilar_choque() {
    if (obj_jugador2j8* azul = zr::first<obj_jugador2j8>())
        if (zr::gap(*this, *azul) > kSeparacionSonido) puedosonar = 1;
}

void obj_jugador1j8::tocar_nave(obj_jugador2j8&) {
    if (puedosonar == 1) {
        kit::sfx("snd_impactonavesj8");
        puedosonar = 0;
    }
}

// ---- wrap-around ------------------------------------------------------------------------------

void NaveJ8::envolver(double nx, double ny) {
    zr::rt().replace_at(*this, nx, ny);
}

// The copy carries the motion (the runtime hands over angle and velocity) and
// the power-up on; the old ship is marked so it can never wrap twice.
void NaveJ8::take_over(zr::Entity& from) {
    NaveJ8& vieja = static_cast<NaveJ8&>(from);
    relojdisparando = vieja.relojdisparando;
    vieja.cree = 1;
}

void NaveJ8::tocar_piso(obj_pisoj8&) {
    if (vy() > 0 && cree == 0) envolver(x, 0);
}

void NaveJ8::on_outside_room() {
    if (cree != 0) return;
    if (x < 0)
        envolver(x + kAncho, y);
    else if (x > kAncho)
        envolver(x - kAncho, y);
    else if (y < 0)
        envolver(x, y + (lado() == 1 ? kBajadaRojo : kBajadaAzul));
}

void NaveJ8::on_destroy() {
    const char* propio = lado() == 1 ? "puntajej1j8" : "puntajej2j8";
    if (zr::global(propio).num() == 5) kit::sfx("snd_muertej8");
}

// ---- exhaust ---------------------------------------------------------------------------------

ZR_DEFINE(obj_rastro) {
    t.sprite = "spr_rastroj8";
    t.anim_speed = 0;
    t.depth = -15;
}

void obj_rastro::on_step() {
    alpha -= kDesfumado;
    if (alpha <= 0) destroy();
}

}  // namespace game08

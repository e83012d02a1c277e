// The rain: the pavement, the drops and the lightning.
#include "games/game12/game12.h"
#include "kit/particle_types.h"

namespace game12 {

ZR_DEFINE(obj_sueloj12) {
    // The pavement is painted in the background; the slab is only its body.
    t.visible = false;
    t.mask = zr::Shape::box(0, 0, 40, 40);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

// ---- drops ----------------------------------------------------------------------

ZR_DEFINE(obj_aguaj12) {
    t.sprite = "spr_aguaj12";
    t.anim_speed = 0;
    t.depth = 0;
    t.body = zr::BodyDef{.density = kDropDensity,
                         .restitution = kDropRestitution,
                         .linear_damping = kDropDamping,
                         .fixed_rotation = true,
                         .shapes = {zr::Shape::circle(0, 0, kDropRadius)}};
    t.touch(&obj_aguaj12::touch_ground);
    t.touch(&obj_aguaj12::touch_umbrella<obj_paraguas1j12>);
    t.touch(&obj_aguaj12::touch_umbrella<obj_paraguas2j12>);
    t.touch(&obj_aguaj12::touch_person<obj_jugador1j12>);
    t.touch(&obj_aguaj12::touch_person<obj_jugador2j12>);
}

void obj_aguaj12::on_step() {
    if (y > kDropBottom) destroy();
}

void obj_aguaj12::splash(bool kicked_up) {
    for (int i = 0; i < kSplashBits; ++i) {
        const zr::Vec2 p = zr::random_point_in_box(*this);
        obj_particulas* bit = zr::spawn<obj_particulas>(p.x, p.y);
        if (!bit) continue;
        bit->set_sprite("spr_part_blanca");
        // Pushed at the room's corner, far off to the side: it flies up spinning.
        if (kicked_up) bit->impulse(0, 0, 0, -kUmbrellaSplashKick);
    }
}

void obj_aguaj12::touch_ground(obj_sueloj12&) {
    if (!alive()) return;
    splash(false);
    destroy();
}

void obj_aguaj12::soak(Person& p) {
    if (!alive()) return;
    const int rival = kit::rival(p.side());
    kScores.point_for(rival);
    kit::sfx(p.side() == 2 ? "snd_aguaj2j12" : "snd_aguaj1j12");
    p.soak();
    splash(false);
    destroy();
}

// ---- lightning ------------------------------------------------------------------

ZR_DEFINE(obj_rayoj12) {
    t.sprite = "spr_rayoj12";
    t.anim_speed = 0;
    t.depth = -30;  // the flash covers the street, under the buttons and the score
}

void obj_rayoj12::on_create() {
    rayo = 1;
    frame = zr::irandom(frame_count() - 1);
    set_timer(0, kFlashFrames);
}

void obj_rayoj12::on_timer(int n) {
    if (n != 0) return;
    rayo = 0;
    kit::sfx_unless_over("snd_truenoj12");
    for (int i = 0; i < kBurstDrops; ++i) {
        const double dx = zr::random_range(0, 1280);
        const double dy = zr::random_range(kBurstTop, kBurstBottom);
        zr::spawn<obj_aguaj12>(dx, dy);
    }
    destroy();
}

void obj_rayoj12::on_draw() {
    // A little past the room's edges, so the picture's soft rim stays off screen.
    if (rayo == 1)
        zr::draw_sprite_stretched("spr_part_blanca", 0, -kFlashMargin, -kFlashMargin,
                                  1280 + 2 * kFlashMargin, 720 + 2 * kFlashMargin, 0xFFFFFF,
                                  kFlashAlpha);
    draw_self();
}

}  // namespace game12

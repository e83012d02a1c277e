// The arrows: flight along their motion, sticking, blood and fading.
#include <cmath>

#include "games/game15/game15.h"
#include "kit/particle_types.h"

namespace game15 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_flecharoja", "spr_flechaazul"};
constexpr kit::BySide<const char*> kShotSound{"snd_flecha", "snd_flecha2"};
constexpr const char* kHurtSounds[] = {"snd_quejidoj15_1", "snd_quejidoj15_2", "snd_quejidoj15_3"};

void define_arrow(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.depth = -2;
    // Fixed rotation keeps contacts from spinning the arrow, since on_step sets its angle. The
    // bullet flag has fast arrows checked along their path, so they don't skip through thin bodies
    // between frames.
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kArrowDensity,
                         .friction = kArrowFriction,
                         .restitution = kArrowRestitution,
                         .fixed_rotation = true,
                         .bullet = true};
    // Only the surfaces are handled here. Hits on an archer arrive through his own touch_arrow,
    // which calls hit_archer.
    t.touch(&Arrow::touch_catch);
    t.touch(&Arrow::touch_one_sided);
}

}  // namespace

ZR_DEFINE(obj_solidoj15) {
    t.sprite = "spr_solidoj15";
    t.visible = false;  // the arena's picture shows the surface
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}
ZR_DEFINE(obj_solidoladoj15) {
    t.sprite = "spr_solidoladoj15";
    t.visible = false;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

ZR_DEFINE(obj_flecharoja) {
    define_arrow(t, 1);
}
ZR_DEFINE(obj_flechaazul) {
    define_arrow(t, 2);
}

void Arrow::on_create() {
    kit::sfx(kShotSound[side()]);
    set_timer(0, kShowDelay);
    set_timer(1, kBloodEvery);
    set_timer(2, kFadeAfter);
}

void Arrow::on_step() {
    if (clavada == 0) {
        const double px = phy_prev_x(), py = phy_prev_y();
        // An arrow that has not moved has no direction, so it keeps its last angle.
        if (std::hypot(x - px, y - py) > 1e-6) {
            const double d = zr::point_direction(px, py, x, y);
            // Blue's picture points left at angle 0, so his angles are shifted by half a turn:
            // flying straight left, d is 180 and the angle becomes 0.
            set_body_angle(side() == 1 ? -d : -d + 180);
            angle = side() == 1 ? d : d - 180;
        }
    }
    if (destruirme == 1) {
        // From full alpha the fade takes about 50 frames (1 / 0.02), whether the arrow is stuck or
        // not.
        alpha -= kFadeStep;
        if (alpha <= 0 && removed_when_faded()) destroy();
    }
}

void Arrow::on_timer(int n) {
    if (n == 0) {
        dibujarme = 1;
    } else if (n == 1) {
        if (clavadaenemigo == 1) {
            if (zr::Entity* p = zr::spawn<obj_particulaslentas>(x, y))
                p->set_sprite("spr_part_sangre");
        }
        // This timer runs from creation and rearms itself even before a hit, so the first blood
        // comes at the next tick, up to 10 frames after the arrow strikes.
        set_timer(1, kBloodEvery);
    } else if (n == 2) {
        destruirme = 1;
    }
}

void Arrow::on_outside_room() {
    // Only arrows below the arena go; one that leaves over the top may still fall back in.
    if (y > kDropOutY) destroy();
}

void Arrow::on_draw() {
    if (dibujarme == 1) draw_self();
}

// The hinge's equal limits hold the angle, so the fixed rotation can be released. clavada ends the
// turning in on_step, and dano keeps later contacts from catching or scoring again.
void Arrow::stick(zr::Entity& body) {
    zr::joint_hinge(*this, body, x, y, zr::HingeOpts{.limit = true, .lower = 0, .upper = 0});
    set_fixed_rotation(false);
    clavada = 1;
    dano = 1;
}

void Arrow::touch_catch(obj_solidoj15& body) {
    if (dano != 0) return;
    stick(body);
    kit::sfx("snd_caepelota");
}

void Arrow::touch_one_sided(obj_solidoladoj15& body) {
    // Only the face towards this arrow's archer catches it.
    const bool facing = side() == 1 ? x < body.x : x > body.x;
    // For red, an arrow at x 580 sticks in a body at 640, but one at 700 does not.
    if (dano != 0 || !facing) return;
    stick(body);
    kit::sfx("snd_caepelota");
}

void Arrow::hit_archer(Archer& rival) {
    const bool front = side() == 1 ? x <= rival.x : x >= rival.x;
    if (front) {
        // Contact can be reported again while the arrow is stuck; dano, set by stick, keeps the
        // point to one per arrow.
        if (dano != 0) return;
        kScores.point_for(side());
        kit::sfx("snd_enelblancoj2");
        stick(rival);
        kit::sfx(kHurtSounds[zr::irandom(2)]);
        clavadaenemigo = 1;
    } else if (rebote == 0 && kit::sound_on()) {
        kit::sfx("snd_palo");
        rebote = 1;
    }
}

}  // namespace game15

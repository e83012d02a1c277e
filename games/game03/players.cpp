// The two lumberjacks: standing on the ground, jumping, struck by a log.
#include "games/game03/game03.h"
#include "kit/shared.h"

namespace game03 {

// ---- jumpers ----------------------------------------------------------------------

static void define_jumper(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = 0;
    // The body stands 1.5 px short of the drawn feet: resting on the ground
    // the feet touch it (gap 0) while the solver keeps its thin skin between.
    t.body = zr::BodyDef{.density = kJumperDensity,
                         .friction = kJumperFriction,
                         .restitution = kJumperRestitution,
                         .fixed_rotation = true,
                         .group = kGroundGroup,
                         .shapes = {zr::Shape::box(-28, -128, 28, -1.5)}};
}

ZR_DEFINE(obj_jugador1j3) {
    define_jumper(t, "spr_jugador1j3");
    t.touch(&obj_jugador1j3::touch_log);
}

ZR_DEFINE(obj_jugador2j3) {
    define_jumper(t, "spr_jugador2j3");
    t.touch(&obj_jugador2j3::touch_log);
}

void Jumper::on_create() {
    anim_speed = 0;
    if (obj_sueloj3* ground = zr::first<obj_sueloj3>())
        zr::joint_slider(*this, *ground, x, y,
                         zr::SliderOpts{.axis_x = 0, .axis_y = -100, .collide = true});
}

void Jumper::on_step() {
    const double g = zr::gap_to<obj_sueloj3>(*this);
    tocando = g <= kStandingGap ? 1 : 0;
    if (g > 0 && !kit::match_over()) {
        anim_speed = kJumpAnimSpeed;
    } else {
        anim_speed = 0;
        frame = 0;
    }
}

void Jumper::jump() {
    if (tocando != 1) return;
    kit::sfx("snd_saltarj3");
    impulse(x, y, 0, -kJumpImpulse);
}

void Jumper::struck() {
    set_sprite(sprite_hurt());
    frame = 0;
    set_timer(0, kHurtFrames);
}

void Jumper::on_timer(int n) {
    if (n == 0) set_sprite(sprite_standing());
}

}  // namespace game03

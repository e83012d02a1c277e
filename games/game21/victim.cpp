// The victim: strolls to the right until it nears the edge, then stands
// idling; once a zombie reaches it, it screams once and bleeds.
#include "games/game21/game21.h"
#include "kit/particle_types.h"

namespace game21 {

ZR_DEFINE(obj_victima) {
    t.sprite = "spr_victima";
    t.anim_speed = kVictimWalkAnim;
    t.depth = 0;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = 1,
                         .friction = 0,
                         .restitution = 0,
                         .linear_damping = 0,
                         .angular_damping = 0,
                         .fixed_rotation = true};
    t.touch(&obj_victima::touch_zombie);
}

void obj_victima::on_create() {
    // Only the x laid out in the room is replaced; y stays, which keeps the victim in its lane.
    set_position(zr::random_range(kVictimStartMin, kVictimStartMax), y);
}

void obj_victima::on_step() {
    if (muerto == 0) {
        // Tested before the step, so a fractional x may overshoot by under 1 px: 1149.5 becomes
        // 1150.5, then it stops.
        if (x < kVictimStopX) {
            set_position(x + kVictimWalk, y);
        } else if (sprite() != "spr_victimaquieta") {
            // Switched once only: resetting the frame on every step would hold the idling at its
            // first picture.
            set_sprite("spr_victimaquieta");
            frame = 0;
            anim_speed = kVictimIdleAnim;
        }
        return;
    }
    if (sprite() != "spr_victimamuerta") set_sprite("spr_victimamuerta");
    anim_speed = 0;
    frame = 0;
    if (!kit::match_over()) {
        if (zr::Entity* p = zr::spawn<obj_particulas>(x, y)) p->set_sprite("spr_part_sangre");
        if (zr::Entity* p = zr::spawn<obj_particulas>(x - kBloodOffset, y - kBloodOffset))
            p->set_sprite("spr_part_sangre");
    }
    // This branch runs on every step after the catch; the flag keeps the scream to one.
    if (sonidos == 0) {
        sonidos = 1;
        kit::sfx("snd_nonooo");
    }
}

// Repeated touches change nothing; on_step does the rest.
void obj_victima::touch_zombie(Zombie&) {
    muerto = 1;
}

void obj_victima::on_draw() {
    // Drawn before the figure so it lies beneath, at y 420 + 45 = 465.
    zr::draw_sprite_ext("spr_sombraj21", 0, x, y + kVictimFeet, 1, 1, 0, 0xFFFFFF, kShadowAlpha);
    draw_self();
}

}  // namespace game21

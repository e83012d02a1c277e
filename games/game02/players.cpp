// The two warriors: riding their platforms, charging, throwing, jumping.
#include "games/game02/game02.h"

namespace game02 {

// ---- warriors ------------------------------------------------------------------------

static void define_warrior(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0.2;
    t.depth = 0;
    t.body = zr::BodyDef{.density = kWarriorDensity,
                         .friction = kWarriorFriction,
                         .restitution = kWarriorRestitution,
                         .fixed_rotation = true};
}

ZR_DEFINE(obj_jugador1j2) {
    define_warrior(t, kWarriorSide[1].standing);
    t.touch(&obj_jugador1j2::touch_platform);
    t.touch(&obj_jugador1j2::touch_axe);
    t.touch(&obj_jugador1j2::touch_twin);
}

ZR_DEFINE(obj_jugador2j2) {
    define_warrior(t, kWarriorSide[2].standing);
    t.touch(&obj_jugador2j2::touch_platform);
    t.touch(&obj_jugador2j2::touch_axe);
    t.touch(&obj_jugador2j2::touch_twin);
}

// Found from the entity's type; the result indexes kWarriorSide, which counts from 1.
int Warrior::side() const {
    return kWarriorTypes.side_of(*this);
}

bool obj_jugador1j2::axe_in_play() const {
    return zr::exists<obj_proyectil1>();
}
bool obj_jugador2j2::axe_in_play() const {
    return zr::exists<obj_proyectil2>();
}
zr::Entity* obj_jugador1j2::own_platform() const {
    return zr::first<obj_plataforma1j2>();
}
zr::Entity* obj_jugador2j2::own_platform() const {
    return zr::first<obj_plataforma2j2>();
}
zr::Entity* obj_jugador1j2::new_axe() {
    return zr::spawn<obj_proyectil1>(x - 20, y - 20);
}
zr::Entity* obj_jugador2j2::new_axe() {
    return zr::spawn<obj_proyectil2>(x + 20, y - 20);
}

void Warrior::on_step() {
    // Ride the platform: a vertical slider keeps him over it and lets him jump.
    if (juntaplataforma == 0) {
        if (zr::Entity* p = own_platform()) {
            // Made once, where he stands. collide lets the joined bodies still touch, and land()
            // depends on that contact.
            zr::joint_slider(*this, *p, x, y,
                             zr::SliderOpts{.axis_x = 0, .axis_y = -100, .collide = true});
            juntaplataforma = 1;
        }
    }
}

void Warrior::charge() {
    if (armado != 1) return;
    // The power swings between 0 and 100 in steps of 5. At 95 it is not yet above kPowerHigh, so
    // it goes on to 100; the next call turns it back to 95. At 5 it still drops to 0, then turns
    // up.
    if (fuerza > kPowerHigh) masfuerza = 0;
    if (fuerza < kPowerLow) masfuerza = 1;
    fuerza += masfuerza == 1 ? kPowerStep : -kPowerStep;
}

bool Warrior::throw_axe() {
    if (armado != 1 || axe_in_play()) return false;
    kit::sfx("snd_lanzarj2");
    if (zr::Entity* axe = new_axe()) {
        const WarriorSide& me = kWarriorSide[side()];
        // Full power of 100 gives an impulse of 2, a power of 80 gives 1.6. At 0 the axe gets just
        // its spin and drops.
        const double l = kImpulsePerPower * fuerza;
        axe->impulse(axe->x, axe->y, zr::lengthdir_x(l, me.throw_direction),
                     zr::lengthdir_y(l, me.throw_direction));
        axe->torque(me.throw_torque);
    }
    // From here a press jumps instead of charging, until AxeButton sets armado back to 1.
    armado = 0;
    fuerza = 0;
    return true;
}

void Warrior::jump() {
    // salto stays 1 until land() accepts a contact, so he cannot jump again in the air.
    if (armado != 0 || salto >= 1) return;
    salto = 1;
    kit::sfx("snd_saltoj2");
    impulse(x, y, 0, -kJumpImpulse);
    set_sprite(kWarriorSide[side()].jumping);
    frame = 0;
}

void Warrior::land() {
    // At -4 he is still rising and the contact is ignored; at -0.5 or 0 he has landed.
    if (vy() < kLandingSpeed) return;
    salto = 0;
}

void Warrior::hurt() {
    set_sprite(kWarriorSide[side()].hurt);
    // Restarts the animation, whose end also brings back the standing picture.
    frame = 0;
    set_timer(0, kHurtFrames);
}

void Warrior::on_timer(int n) {
    if (n == 0) set_sprite(kWarriorSide[side()].standing);
}

void Warrior::on_animation_end() {
    set_sprite(kWarriorSide[side()].standing);
}

void Warrior::on_draw() {
    draw_self();
    // The power is the width of the bar in pixels, so 100 spans from x - 50 to x + 50.
    zr::draw_sprite_part("spr_barrafuerza1", 0, 0, 0, fuerza, 20, x - 50, y - 100);
    if (armado == 1) {
        // Red throws at 45 degrees and holds the axe on his left; blue throws at 135 and holds it
        // on his right.
        const double dx = kWarriorSide[side()].throw_direction < 90 ? -20 : 20;
        zr::draw_sprite(kWarriorSide[side()].axe, 0, x + dx, y - 20);
    }
    // The second drawing puts him in front of the axe and the bar.
    draw_self();
}

}  // namespace game02

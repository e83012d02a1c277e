/*
 * Runs a round of dodging logs: two timers on the wedge drop logs, and a log that touches a jumper
 * breaks into splinters and gives the other side a point. The scores are named globals, raised in
 * one place by the log itself. A jumper measures his gap to the ground each step and keeps the
 * result in tocando, which decides whether a jump is allowed. The ground must exist before the
 * jumpers, since they are jointed to it on creation. Once the win is shown, no more logs drop and
 * the jump animation rests.
 */
#include "games/game03/game03.h"

#include "kit/particle_types.h"
#include "kit/shared.h"

namespace game03 {

// ---- ground and wedge ----------------------------------------------------------

ZR_DEFINE(obj_sueloj3) {
    t.sprite = "spr_sueloj3";
    t.depth = 10;
    // The ground ends a little past both edges: logs that got by roll out of
    // sight and drop away there.
    t.mask = zr::Shape::box(-710, 0, 710, 140);
    // The mask reaches 710 px either way from x 640, so the ground spans -70 to 1350, 70 px past
    // each edge of a 1280 px room.
    t.body =
        zr::BodyDef{.kind = zr::BodyKind::Static, .friction = kFriccionSuelo, .group = kGrupoSuelo};
}

ZR_DEFINE(obj_trianguloj3) {
    t.sprite = "spr_trianguloj3";
    t.anim_speed = 0;
    t.depth = 5;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = kFriccionCuna};
}

// Both timers must be started here, as on_timer sets again only the one that fired. Separate
// random waits keep the two sides out of step.
void obj_trianguloj3::on_create() {
    set_timer(0, zr::irandom_range(kIntervaloMin, kIntervaloMax));
    set_timer(1, zr::irandom_range(kIntervaloMin, kIntervaloMax));
}

// Timer 0 drops to the left of the wedge and timer 1 to the right, from the top edge at y 0. The
// timer is set again even while the win is shown; moving that call inside the test would end the
// drops on that side for good.
void obj_trianguloj3::on_timer(int n) {
    if (n != 0 && n != 1) return;
    if (!kit::win_shown()) {
        const double lado = n == 0 ? -1 : 1;
        zr::spawn<obj_troncoj3>(x + lado * zr::random_range(kZonaCerca, kZonaLejos), 0);
    }
    set_timer(n, zr::irandom_range(kIntervaloMin, kIntervaloMax));
}

// ---- jumpers ----------------------------------------------------------------------

static void definir_jugador(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = 0;
    // The body stands 1.5 px short of the drawn feet: resting on the ground
    // the feet touch it (gap 0) while the solver keeps its thin skin between.
    t.body = zr::BodyDef{.density = kDensidadJugador,
                         .friction = kFriccionJugador,
                         .restitution = kRestitucionJugador,
                         .fixed_rotation = true,
                         .group = kGrupoSuelo,
                         .shapes = {zr::Shape::box(-28, -128, 28, -1.5)}};
}

ZR_DEFINE(obj_jugador1j3) {
    definir_jugador(t, "spr_jugador1j3");
    t.touch(&obj_jugador1j3::tocar_tronco);
}

ZR_DEFINE(obj_jugador2j3) {
    definir_jugador(t, "spr_jugador2j3");
    t.touch(&obj_jugador2j3::tocar_tronco);
}

// The slider's axis is vertical, so a log cannot push the jumper sideways. collide keeps contact
// between the two jointed bodies; without it he would have no ground to stand on. If there is no
// ground he is left unjointed.
void JugadorJ3::on_create() {
    anim_speed = 0;
    if (obj_sueloj3* suelo = zr::first<obj_sueloj3>())
        zr::joint_slider(*this, *suelo, x, y,
                         zr::SliderOpts{.axis_x = 0, .axis_y = -100, .collide = true});
}

// Two different limits apply: tocando allows a gap up to kPisando, while the animation starts at
// any gap above 0. A jumper hovering at half of kPisando may therefore jump although he already
// shows the jump animation.
void JugadorJ3::on_step() {
    const double g = zr::gap_to<obj_sueloj3>(*this);
    tocando = g <= kPisando ? 1 : 0;
    if (g > 0 && !kit::win_shown()) {
        anim_speed = kAnimSalto;
    } else {
        anim_speed = 0;
        frame = 0;
    }
}

// Relies on tocando from the latest on_step, so a press high in the air does nothing. The impulse
// is negative because y grows downward.
void JugadorJ3::saltar() {
    if (tocando != 1) return;
    kit::sfx("snd_saltarj3");
    impulse(x, y, 0, -kImpulsoSalto);
}

// The hurt picture lasts until timer 0 fires and on_timer puts the normal one back. Both pictures
// come from the player's own type.
void JugadorJ3::golpeado() {
    set_sprite(sprite_dano());
    frame = 0;
    set_timer(0, kDano);
}

void JugadorJ3::on_timer(int n) {
    if (n == 0) set_sprite(sprite_normal());
}

// ---- logs --------------------------------------------------------------------------

ZR_DEFINE(obj_troncoj3) {
    t.sprite = "spr_troncoj3";
    t.anim_speed = 0;
    t.depth = 1;
    t.body = zr::BodyDef{.density = kDensidadTronco,
                         .friction = kFriccionTronco,
                         .restitution = kRestitucionTronco,
                         .linear_damping = kAmortiguacionTronco,
                         .angular_damping = kGiroTronco,
                         .group = kGrupoSuelo};
    t.touch(&obj_troncoj3::tocar_rojo);
    t.touch(&obj_troncoj3::tocar_azul);
    t.touch(&obj_troncoj3::tocar_cuna);
}

void obj_troncoj3::on_create() {
    set_body_angle(zr::random_range(0, 360));
}

// puntaje names the global that gains the point, not the player who was hit. The splinters are
// scattered over the log's own box, so destroy comes last; a splinter that fails to spawn is
// skipped.
void obj_troncoj3::romper(const char* puntaje) {
    zr::global(puntaje) += 1;
    kit::sfx("snd_tocoj3");
    for (int i = 0; i < kAstillas; ++i) {
        const zr::Vec2 p = zr::random_point_in_box(*this);
        if (zr::Entity* a = zr::spawn<obj_particulas>(p.x, p.y))
            a->set_sprite(zr::choose({"spr_astilla1j3", "spr_astilla2j3"}));
    }
    destroy();
}

// The names cross over on purpose: a hit on jumper 1 raises puntajej2j3, say from 1 to 2, and a
// hit on jumper 2 raises puntajej1j3.
void obj_troncoj3::tocar_rojo(obj_jugador1j3&) {
    romper("puntajej2j3");
}
void obj_troncoj3::tocar_azul(obj_jugador2j3&) {
    romper("puntajej1j3");
}

// sone limits the click to one per log, however often it bounces on the wedge. It is set only when
// the click plays, so a touch with sound off leaves it unused.
void obj_troncoj3::tocar_cuna(obj_trianguloj3&) {
    if (sone == 0 && kit::sound_on()) {
        zr::play_sound("snd_click");
        sone = 1;
    }
}

// ---- clouds ------------------------------------------------------------------------

ZR_DEFINE(obj_nube1) {
    t.sprite = "spr_nube1j3";
    t.anim_speed = 0;
    t.depth = 50;
}
// Clouds have no body, so x is moved directly, by a fixed amount per frame.
void obj_nube1::on_step() {
    x += kNube1;
}

ZR_DEFINE(obj_nube2) {
    t.sprite = "spr_nube2j3";
    t.anim_speed = 0;
    t.depth = 50;
}
void obj_nube2::on_step() {
    x += kNube2;
}

// ---- buttons -----------------------------------------------------------------------

ZR_DEFINE(obj_boton1j3) {}
// Neither button adds settings here; the press handling comes from the kit's button base.
ZR_DEFINE(obj_boton2j3) {}

}  // namespace game03

/*
 * Drives the duel frame by frame: platforms and rocks shuttle between marker entities, warriors
 * charge, throw and jump, and axes fly, wear out and score. cargar() builds up fuerza, lanzar()
 * turns it into the impulse of a new axe, and armado decides which moves are open: at 1 a warrior
 * can charge and throw, at 0 he can jump. Once clear of its thrower, an axe spawns an unseen twin
 * and copies its own motion onto it every frame. Hits by either one add a point to a named global
 * score and end the axe; the twin then finds no axe of its side and removes itself.
 */
#include "games/game02/game02.h"

#include "kit/particle_types.h"

namespace game02 {

namespace {

// Scatters up to n entities of type T over the box of `en`, each with its own random pick from
// `sprites`. Callers run it before they destroy `en`, or from its on_destroy(), because it reads
// that box.
template <class T>
void particulas(const zr::Entity& en, int n, std::initializer_list<const char*> sprites) {
    for (int i = 0; i < n; ++i) {
        const zr::Vec2 p = zr::random_point_in_box(en);
        if (zr::Entity* e = zr::spawn<T>(p.x, p.y)) e->set_sprite(zr::choose(sprites));
    }
}

}  // namespace

// ---- markers and walls -------------------------------------------------------------

// Markers are static bodies with no contact response; the platforms and rocks
// are kinematic, so they meet the markers by their boxes, tested every frame.
static void definir_marcador(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = 20;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

// The four platform markers look alike but are separate types, because each platform searches for
// its own two by type: 1 and 2 turn the first platform, 3 and 4 the second.
ZR_DEFINE(obj_sensor1j2) {
    definir_marcador(t, "spr_sensorplataformaj2");
}
ZR_DEFINE(obj_sensor2j2) {
    definir_marcador(t, "spr_sensorplataformaj2");
}
ZR_DEFINE(obj_sensor3j2) {
    definir_marcador(t, "spr_sensorplataformaj2");
}
ZR_DEFINE(obj_sensor4j2) {
    definir_marcador(t, "spr_sensorplataformaj2");
}
// Both rocks share this pair of markers: the first sends a rock down, the second sends it up.
ZR_DEFINE(obj_sensor1asteroid) {
    definir_marcador(t, "spr_sensorrocaj2");
}
ZR_DEFINE(obj_sensor2asteroid) {
    definir_marcador(t, "spr_sensorrocaj2");
}

ZR_DEFINE(obj_paredj2) {
    t.sprite = "spr_paredj2";
    t.anim_speed = 0;
    t.depth = 30;
    // Not a sensor, unlike the markers, so axes rebound from it.
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .restitution = kRestitucionPared};
}

// ---- platforms ---------------------------------------------------------------------

static void definir_plataforma(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.depth = 8;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Kinematic, .friction = kFriccionPlataforma};
}

ZR_DEFINE(obj_plataforma1j2) {
    definir_plataforma(t, "spr_plataforma1j2");
    t.touch(&obj_plataforma1j2::tocar_izquierda);
    t.touch(&obj_plataforma1j2::tocar_derecha);
}

ZR_DEFINE(obj_plataforma2j2) {
    definir_plataforma(t, "spr_plataforma2j2");
    t.touch(&obj_plataforma2j2::tocar_derecha);
    t.touch(&obj_plataforma2j2::tocar_izquierda);
}

// Accelerate towards `signo` (1 right, -1 left) up to the platform speed.
static void acelerar_x(zr::Entity& e, double signo) {
    // The limit is tested before the step is added, and a turn is gradual. With a limit of 5 and a
    // step of 0.5, a platform moving right at 5 needs 10 frames to stop and 10 more to reach 5 to
    // the left, so it runs on past the marker that turned it.
    if (signo > 0 && e.vx() < kVelPlataforma) e.set_vx(e.vx() + kAccPlataforma);
    if (signo < 0 && e.vx() > -kVelPlataforma) e.set_vx(e.vx() - kAccPlataforma);
}

void obj_plataforma1j2::on_step() {
    // A gap of 0 means the boxes meet. reversa keeps its value between markers, so the platform
    // holds its course until it reaches the other one; if both met at once, the second test would
    // win.
    if (zr::gap_to<obj_sensor2j2>(*this) == 0) reversa = 1;
    if (zr::gap_to<obj_sensor1j2>(*this) == 0) reversa = 0;
    acelerar_x(*this, reversa == 0 ? 1 : -1);
    // A new animation speed each frame makes the picture flicker unevenly; it has no effect on the
    // movement.
    anim_speed = zr::random_range(kAnimPlataformaMin, kAnimPlataformaMax);
}

void obj_plataforma2j2::on_step() {
    if (zr::gap_to<obj_sensor4j2>(*this) == 0) reversa = 1;
    if (zr::gap_to<obj_sensor3j2>(*this) == 0) reversa = 0;
    // Mirror of the first platform: here reversa 0 means left, so marker 4 is the left end and
    // marker 3 the right end.
    acelerar_x(*this, reversa == 0 ? -1 : 1);
    anim_speed = zr::random_range(kAnimPlataformaMin, kAnimPlataformaMax);
}

// ---- rocks -------------------------------------------------------------------------

static void definir_roca(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = 6;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Kinematic, .restitution = kRestitucionRoca};
}

ZR_DEFINE(obj_asteroid1j2) {
    definir_roca(t, "spr_asteroid1j2");
    t.touch(&RocaJ2::tocar_arriba);
    t.touch(&RocaJ2::tocar_abajo);
}

ZR_DEFINE(obj_asteroid2j2) {
    definir_roca(t, "spr_asteroid2j2");
    t.touch(&RocaJ2::tocar_arriba);
    t.touch(&RocaJ2::tocar_abajo);
}

// y grows downwards, so a rock heading up gains negative vy. As with the platforms, it brakes
// through zero after a marker instead of reversing at once.
void RocaJ2::on_step() {
    if (zr::gap_to<obj_sensor1asteroid>(*this) == 0) haciaarriba = 0;
    if (zr::gap_to<obj_sensor2asteroid>(*this) == 0) haciaarriba = 1;
    if (haciaarriba == 1) {
        if (vy() > -kVelRoca) set_vy(vy() - kAccRoca);
    } else {
        if (vy() < kVelRoca) set_vy(vy() + kAccRoca);
    }
}

// ---- lava ----------------------------------------------------------------------------

ZR_DEFINE(obj_lavaj2) {
    t.sprite = "spr_lavaj2";
    t.anim_speed = 0.2;
    t.depth = -5;  // the lake's front edge covers what sinks into it
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

void obj_lavaj2::on_create() {
    set_timer(0, 10);
}

void obj_lavaj2::on_timer(int n) {
    if (n != 0) return;
    // Bubbles appear anywhere across 0 to 1280, 80 px above the lava's own y.
    zr::spawn<obj_lava_sube>(zr::random_range(0, 1280), y - 80);
    // The timer has to be set again after each bubble or the stream would stop. A wait of 1 to 3
    // frames gives a bubble about every second frame.
    set_timer(0, zr::irandom_range(1, 3));
}

// Bubbles have no body, so they meet nothing and move by changing y directly. Their depth of -6
// puts them in front of the lava at -5.
ZR_DEFINE(obj_lava_sube) {
    t.sprite = "spr_burbuja1j2";
    t.anim_speed = 0;
    t.depth = -6;
}

void obj_lava_sube::on_create() {
    angle = zr::random_range(0, 360);
    xscale = yscale = zr::random_range(0.7, 1.2);
    // The sprite in the type is just a starting value; each bubble picks one of two here.
    set_sprite(zr::choose({"spr_burbuja1j2", "spr_burbuja2j2"}));
}

void obj_lava_sube::on_step() {
    y -= zr::random_range(1, 2);
    // From an alpha of 1 the fade takes about 50 frames, in which the bubble rises 50 to 100 px.
    alpha -= 0.02;
    if (alpha <= 0) destroy();
}

// ---- warriors ------------------------------------------------------------------------

static void definir_jugador(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0.2;
    t.depth = 0;
    // The fixed rotation keeps him upright when axes or the platform push him off centre.
    t.body = zr::BodyDef{.density = kDensidadJugador,
                         .friction = kFriccionJugador,
                         .restitution = kRestitucionJugador,
                         .fixed_rotation = true};
}

ZR_DEFINE(obj_jugador1j2) {
    definir_jugador(t, "spr_jugador1j2");
    t.touch(&obj_jugador1j2::tocar_plataforma);
    t.touch(&obj_jugador1j2::tocar_hacha);
    t.touch(&obj_jugador1j2::tocar_gemela);
}

ZR_DEFINE(obj_jugador2j2) {
    definir_jugador(t, "spr_jugador2j2");
    t.touch(&obj_jugador2j2::tocar_plataforma);
    t.touch(&obj_jugador2j2::tocar_hacha);
    t.touch(&obj_jugador2j2::tocar_gemela);
}

// Looks for the axe by type, so each side has its own check. lanzar() refuses while one exists,
// which keeps a warrior to one axe at a time.
bool obj_jugador1j2::hacha_en_juego() const {
    return zr::exists<obj_proyectil1>();
}
bool obj_jugador2j2::hacha_en_juego() const {
    return zr::exists<obj_proyectil2>();
}
zr::Entity* obj_jugador1j2::mi_plataforma() const {
    return zr::first<obj_plataforma1j2>();
}
zr::Entity* obj_jugador2j2::mi_plataforma() const {
    return zr::first<obj_plataforma2j2>();
}
zr::Entity* obj_jugador1j2::nueva_hacha() {
    // The axe starts behind him, on the side away from the throw, and on_draw() shows the held axe
    // at the same offset.
    return zr::spawn<obj_proyectil1>(x - 20, y - 20);
}
zr::Entity* obj_jugador2j2::nueva_hacha() {
    return zr::spawn<obj_proyectil2>(x + 20, y - 20);
}

void JugadorJ2::on_step() {
    // Ride the platform: a vertical slider keeps him over it and lets him jump.
    if (juntaplataforma == 0) {
        // Without a platform yet, the flag stays 0 and the next frame tries again; once it is 1,
        // no second joint is made.
        if (zr::Entity* p = mi_plataforma()) {
            zr::joint_slider(*this, *p, x, y,
                             zr::SliderOpts{.axis_x = 0, .axis_y = -100, .collide = true});
            juntaplataforma = 1;
        }
    }
}

void JugadorJ2::cargar() {
    if (armado != 1) return;
    // Turns the swing around at either end. masfuerza keeps the direction between calls, so the
    // power climbs past kFuerzaAlta, falls below kFuerzaBaja and climbs again for as long as the
    // button is held.
    if (fuerza > kFuerzaAlta) masfuerza = 0;
    if (fuerza < kFuerzaBaja) masfuerza = 1;
    fuerza += masfuerza == 1 ? kPasoFuerza : -kPasoFuerza;
}

bool JugadorJ2::lanzar() {
    if (armado != 1 || hacha_en_juego()) return false;
    kit::sfx("snd_lanzarj2");
    if (zr::Entity* hacha = nueva_hacha()) {
        const double l = kImpulsoPorFuerza * fuerza;
        hacha->impulse(hacha->x, hacha->y, zr::lengthdir_x(l, direccion_tiro()),
                       zr::lengthdir_y(l, direccion_tiro()));
        hacha->torque(torque_tiro());
    }
    // Disarmed even if no axe could be spawned. The true result tells the button to start its
    // reload timer, which arms him again later.
    armado = 0;
    fuerza = 0;
    return true;
}

void JugadorJ2::saltar() {
    // A jump needs an empty hand, and salto blocks a second one until aterrizar() clears it.
    if (armado != 0 || salto >= 1) return;
    salto = 1;
    kit::sfx("snd_saltoj2");
    impulse(x, y, 0, -kImpulsoSalto);
    set_sprite(sprite_salto());
    frame = 0;
}

void JugadorJ2::aterrizar() {
    // Contact while he is still moving up fast is the take-off, not a landing; clearing salto then
    // would allow another jump in mid-air.
    if (vy() < kVelAterrizaje) return;
    salto = 0;
}

void JugadorJ2::herido() {
    set_sprite(sprite_dano());
    frame = 0;
    set_timer(0, kDano);
}

void JugadorJ2::on_timer(int n) {
    // Ends the hurt picture after kDano frames, unless its animation ran out first.
    if (n == 0) set_sprite(sprite_normal());
}

void JugadorJ2::on_animation_end() {
    set_sprite(sprite_normal());
}

void JugadorJ2::on_draw() {
    draw_self();
    zr::draw_sprite_part("spr_barrafuerza1", 0, 0, 0, fuerza, 20, x - 50, y - 100);
    if (armado == 1) {
        const double dx = direccion_tiro() < 90 ? -20 : 20;
        zr::draw_sprite(sprite_hacha(), 0, x + dx, y - 20);
    }
    draw_self();
}

// ---- axes ----------------------------------------------------------------------------

static void definir_hacha(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = -2;
    // The bullet flag asks the physics for continuous collision, so a fast axe does not pass
    // through a thin body between two steps.
    t.body = zr::BodyDef{.density = kDensidadHacha,
                         .friction = kFriccionHacha,
                         .restitution = kRestitucionHacha,
                         .linear_damping = kAmortiguacionHacha,
                         .angular_damping = kGiroHacha,
                         .bullet = true};
}

ZR_DEFINE(obj_proyectil1) {
    definir_hacha(t, "spr_proyectil1");
    t.touch(&obj_proyectil1::tocar_rival);
    t.touch(&obj_proyectil1::tocar_hacha);
    t.touch(&obj_proyectil1::tocar_plat1);
    t.touch(&obj_proyectil1::tocar_plat2);
    t.touch(&obj_proyectil1::tocar_roca1);
    t.touch(&obj_proyectil1::tocar_roca2);
    t.touch(&obj_proyectil1::tocar_pared);
    t.touch(&obj_proyectil1::tocar_lava);
}

ZR_DEFINE(obj_proyectil2) {
    definir_hacha(t, "spr_proyectil2");
    t.touch(&obj_proyectil2::tocar_rival);
    t.touch(&obj_proyectil2::tocar_hacha);
    t.touch(&obj_proyectil2::tocar_plat1);
    t.touch(&obj_proyectil2::tocar_plat2);
    t.touch(&obj_proyectil2::tocar_roca1);
    t.touch(&obj_proyectil2::tocar_roca2);
    t.touch(&obj_proyectil2::tocar_pared);
    t.touch(&obj_proyectil2::tocar_lava);
}

zr::Entity* obj_proyectil1::lanzador() const {
    return zr::first<obj_jugador1j2>();
}
zr::Entity* obj_proyectil2::lanzador() const {
    return zr::first<obj_jugador2j2>();
}
zr::Entity* obj_proyectil1::nueva_gemela() {
    return zr::spawn<obj_proyectil1_inv>(x, y);
}
zr::Entity* obj_proyectil2::nueva_gemela() {
    return zr::spawn<obj_proyectil2_inv>(x, y);
}

void HachaJ2::on_step() {
    if (cree == 0) {
        zr::Entity* l = lanzador();
        // The twin waits until the axe has left the thrower's hand area, or it would hit him at
        // the moment of the throw. If the thrower no longer exists there is nobody to clear, and
        // the twin comes at once.
        if (!l || zr::gap(*this, *l) > kDistanciaGemela) {
            invisible = nueva_gemela();
            cree = 1;
        }
    }
    if (cree == 1) {
        // The twin may be gone or may not have been spawned, so the reference is checked every
        // frame.
        if (zr::Entity* g = invisible.get()) {
            // The twin has a body of its own that the physics also moves. Copying place, angle and
            // both speeds each frame keeps it from drifting off the axe.
            g->set_position(x, y);
            g->set_body_angle(body_angle());
            g->set_velocity(vx(), vy());
            g->set_angular_velocity(angular_velocity());
        }
    }
    // Worn out by knocks. The return keeps a destroyed axe from leaving more trail.
    if (golpes >= kGolpesMax) {
        destroy();
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const double px = x + zr::random_range(-kEstela, kEstela);
        const double py = y + zr::random_range(-kEstela, kEstela);
        if (zr::Entity* p = zr::spawn<obj_particulas_sinfisica>(px, py))
            p->set_sprite(zr::choose({"spr_estela1j2", "spr_estela2j2", "spr_estela3j2"}));
    }
}

void HachaJ2::on_end_step() {
    if (romper) destroy();
}

// Splinters and the breaking sound belong here so that the different ways an axe ends share them.
void HachaJ2::on_destroy() {
    particulas<obj_particulasmaslentas>(*this, kParticulasRotura,
                                        {"spr_astilla1j2", "spr_astilla2j2", "spr_astilla3j2"});
    kit::sfx("snd_hachasedestruye");
}

// Counts towards kGolpesMax, which on_step() checks. tocar_pared() plays its sound without
// counting, so wall bounces do not wear the axe out.
void HachaJ2::sonar_golpe(const char* sonido) {
    kit::sfx(sonido);
    golpes += 1;
}

void HachaJ2::tocar_pared() {
    kit::sfx("snd_hachapared");
}

void HachaJ2::tocar_lava() {
    kit::sfx("snd_hachasedestruye");
    for (int i = 0; i < kBurbujasHacha; ++i) {
        // Bubbles rise from where the axe went in, so they are placed while it still has a box.
        const zr::Vec2 p = zr::random_point_in_box(*this);
        zr::spawn<obj_lava_sube>(p.x, p.y);
    }
    destroy();
}

// `puntaje` is the name of the global score that gets the point.
void HachaJ2::en_el_blanco(const char* puntaje) {
    zr::global(puntaje) += 1;
    kit::sfx("snd_enelblancoj2");
    particulas<obj_particulas>(*this, kParticulasBlanco,
                               {"spr_golpe1j2", "spr_golpe2j2", "spr_golpe3j2"});
    destroy();
}

// The red axe gives way to the blue one only away from both warriors; the
// blue axe always breaks when they meet.
void obj_proyectil1::tocar_hacha(obj_proyectil2&) {
    zr::Entity* rojo = zr::first<obj_jugador1j2>();
    zr::Entity* azul = zr::first<obj_jugador2j2>();
    // A missing warrior counts as far away. A gap of exactly kDistanciaGemela still counts as
    // near, and being near either warrior is enough to spare this axe.
    const bool lejos_rojo = !rojo || zr::gap(*this, *rojo) > kDistanciaGemela;
    const bool lejos_azul = !azul || zr::gap(*this, *azul) > kDistanciaGemela;
    if (lejos_rojo && lejos_azul) romper = true;
}

// ---- twins ---------------------------------------------------------------------------

static void definir_gemela(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.visible = false;
    t.anim_speed = 0;
    // Same density, friction and bounce as the axe but no damping, since its speeds are
    // overwritten from the axe each frame.
    t.body = zr::BodyDef{.density = kDensidadHacha,
                         .friction = kFriccionHacha,
                         .restitution = kRestitucionHacha,
                         .bullet = true};
}

ZR_DEFINE(obj_proyectil1_inv) {
    definir_gemela(t, "spr_proyectil1");
    t.touch(&obj_proyectil1_inv::tocar_dueno);
}

ZR_DEFINE(obj_proyectil2_inv) {
    definir_gemela(t, "spr_proyectil2");
    t.touch(&obj_proyectil2_inv::tocar_dueno);
}

void GemelaJ2::on_step() {
    // The axe does not remove its twin, so the twin checks for itself every frame.
    if (!hacha_en_juego()) destroy();
}

// A twin whose axe broke earlier in the same frame is only waiting to go.
void GemelaJ2::golpe_propio(const char* puntaje) {
    if (!hacha_en_juego()) return;
    zr::global(puntaje) += 1;
    kit::sfx("snd_enelblancoj2");
    particulas<obj_particulas>(*this, kParticulasBlanco,
                               {"spr_golpe1j2", "spr_golpe2j2", "spr_golpe3j2"});
    // Ends the axe, not this twin, which goes at its next on_step().
    destruir_hacha();
}

// ---- buttons -----------------------------------------------------------------------

ZR_DEFINE(obj_boton1j2) {}
ZR_DEFINE(obj_boton2j2) {}

}  // namespace game02

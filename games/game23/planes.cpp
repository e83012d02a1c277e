// The towing planes and their boards: level flight, thrust at 45 degrees,
// larger near the ground, the rope, and the wrap that sends a new plane in
// at the other side while the old board flies on.
#include "games/game23/game23.h"

namespace game23 {

namespace {

void define_board(zr::TypeInfo& t, const char* sprite, int group) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = -9;
    t.solid = true;  // no man is dropped onto a board
    const zr::Shape s = zr::Shape::box(-34, -6, 34, 6);
    const double area = (68.0 / kPixelsPerMetre) * (12.0 / kPixelsPerMetre);
    t.mask = s;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kBoardMass / area,
                         .friction = 0.6,
                         .restitution = 0.1,
                         .linear_damping = kBoardDamping,
                         .angular_damping = 1,
                         .group = group,
                         .shapes = {s}};
    t.collide_with<obj_suelo_j23>();
}

// The dogfight's plane made lighter; it rests on the meadow instead of
// crashing into it.
void define_towing(zr::TypeInfo& t) {
    t.body->density *= kPlaneMass / game11::kPlaneMass;
    t.body->linear_damping = kPlaneDamping;
    t.collide_with<obj_suelo_j23>();
    t.collide_with<obj_techo_j23>();
}

}  // namespace

ZR_DEFINE(obj_avion1j11_new) {
    define_towing(t);
}
ZR_DEFINE(obj_avion2j11_new) {
    define_towing(t);
    t.touch(&obj_avion2j11_new::touch_red);
}
ZR_DEFINE(obj_tablaj11) {
    define_board(t, "spr_tablaj11", kRedBoards);
}
ZR_DEFINE(obj_tabla2j11) {
    define_board(t, "spr_tabla2j11", kBlueBoards);
}

template <class PlaneBase>
zr::TypeInfo& TowingPlane<PlaneBase>::board_type() const {
    return this->side() == 1 ? obj_tablaj11::type_info() : obj_tabla2j11::type_info();
}

template <class PlaneBase>
double TowingPlane<PlaneBase>::scale_for(double gap) {
    return gap < kNearGround ? kScaleAtGround - gap * kScalePerPx : 1;
}

// As a dogfight plane, and with a board of its own on a rope.
template <class PlaneBase>
void TowingPlane<PlaneBase>::on_create() {
    PlaneBase::on_create();
    tabla = 0;
    distancia = 0;
    if (zr::Entity* board = zr::spawn(board_type(), this->x, this->y)) {
        tabla = board->id();
        zr::joint_rope(*this, *board, this->x, this->y, board->x, board->y, kRopeLength, true);
    }
}

template <class PlaneBase>
void TowingPlane<PlaneBase>::on_step() {
    if (const obj_suelo_j23* ground = zr::first<obj_suelo_j23>()) {
        distancia = zr::gap(*this, *ground);
        this->xscale = this->yscale = scale_for(distancia);
    }
    const bool red = this->side() == 1;
    if (this->avanzando == 1) this->thrust(red ? kClimbAngle : 180 - kClimbAngle);
    this->spin_propeller();
    this->set_engine_gap(kEngineIdle);
    if (this->avanzando == 1) this->puff(red ? 190 : -10);
    this->set_body_angle(0);
    this->set_fixed_rotation(true);
}

// A new plane at the other side, with the motion and the armed state of this
// one; this one goes, and its board, no longer tied to anything, flies on.
template <class PlaneBase>
void TowingPlane<PlaneBase>::on_outside_room() {
    if (this->x < 0)
        zr::replace_at(*this, this->x + kArenaWidth, this->y);
    else if (this->x > kArenaWidth)
        zr::replace_at(*this, this->x - kArenaWidth, this->y);
}

template <class PlaneBase>
void TowingPlane<PlaneBase>::take_over(zr::Entity& from) {
    auto& old = static_cast<TowingPlane&>(from);
    this->angle = old.angle;
    this->disparando = old.disparando;
    this->avanzando = old.avanzando;
    // The arming keeps its own clock across the wrap.
    this->timer[1] = old.timer[1];
    this->timer[2] = old.timer[2];
}

template <class PlaneBase>
void TowingPlane<PlaneBase>::on_draw() {
    this->draw_self();
    if (zr::Entity* board = zr::find(tabla))
        zr::draw_line(this->x, this->y + kRopeFromBelly * this->yscale, board->x, board->y,
                      kRopeWidth, kRopeColour);
}

template struct TowingPlane<game11::obj_avion1j11>;
template struct TowingPlane<game11::obj_avion2j11>;

// ---- blue's bump ------------------------------------------------------------------------

void obj_avion2j11_new::on_create() {
    TowingPlane::on_create();
    sueno = 1;
}

void obj_avion2j11_new::touch_red(game11::obj_avion1j11&) {
    if (sueno == 1) {
        kit::sfx("snd_bordespelota");
        sueno = 0;
        set_timer(4, kBumpSoundRest);
    }
}

void obj_avion2j11_new::on_rest_timer(int n) {
    if (n == 4) sueno = 1;
}

// ---- boards ------------------------------------------------------------------------------

void Board::on_step() {
    if (!game11::Plane::of_side(side())) {
        destroy();
        return;
    }
    quieto = !towed() && body_speed() < kStillSpeed ? quieto + 1 : 0;
    if (quieto >= kStillFrames) destroy();
}

bool Board::towed() const {
    if (side() == 1) {
        const obj_avion1j11_new* p = zr::first<obj_avion1j11_new>();
        return p && p->tabla == id();
    }
    const obj_avion2j11_new* p = zr::first<obj_avion2j11_new>();
    return p && p->tabla == id();
}

void Board::on_outside_room() {
    if (!towed()) destroy();
}

}  // namespace game23

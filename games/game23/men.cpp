// The little men: they wave from the meadow until a board sweeps into one,
// then hang from it; carried out of the arena each is a point for the
// board's side, dragged through the brambles he is lost.
#include "games/game23/game23.h"

namespace game23 {

namespace {

// A little man standing, 32 x 56 px.
const zr::Shape& figure() {
    static const zr::Shape s = zr::Shape::box(-14, -26, 14, 28);
    return s;
}

}  // namespace

ZR_DEFINE(obj_hombrecito) {
    t.sprite = "spr_hombrecito";
    t.anim_speed = kManAnim;
    t.depth = -7;
    t.solid = true;  // the next man is dropped clear of him
    t.mask = figure();
    const double area = (28.0 / kPixelsPerMetre) * (54.0 / kPixelsPerMetre);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kManMass / area,
                         .friction = 0.8,
                         .restitution = 0,
                         .linear_damping = kManDamping,
                         .fixed_rotation = true,
                         .shapes = {figure()}};
    t.touch(&obj_hombrecito::touch_red_board);
    t.touch(&obj_hombrecito::touch_blue_board);
    t.touch(&obj_hombrecito::touch_hazard);
    t.touch(&obj_hombrecito::touch_ground);
}

ZR_DEFINE(obj_suelo_j23) {
    t.sprite = "spr_suelo_j23";
    t.anim_speed = 0;
    t.depth = 20;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0.7};
}

// The dogfight's cloud bank.
ZR_DEFINE(obj_techo_j23) {
    t.sprite = "spr_techo_j11";
    t.anim_speed = 0;
    t.depth = 20;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0.1};
}

ZR_DEFINE(obj_zarzal_j23) {
    t.sprite = "spr_zarzal_j23";
    t.anim_speed = 0;
    t.depth = 10;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

void obj_hombrecito::on_create() {
    anim_speed = kManAnim;
    joint = 0;
    melleva = 0;
    tabla = 0;
}

void obj_hombrecito::on_step() {
    if (const obj_suelo_j23* ground = zr::first<obj_suelo_j23>()) {
        distancia = zr::gap(*this, *ground);
        xscale = yscale = distancia < kNearGround ? kScaleAtGround - distancia * kScalePerPx : 1;
    }
    // His board gone while he was still in the arena: he lets go.
    if (joint == 1 && !zr::find(tabla)) {
        joint = 0;
        melleva = 0;
        tabla = 0;
        set_group(0);
        anim_speed = kManAnim;
    }
    if (joint == 1) {
        anim_speed = 0;
        frame = kHangingFrame;
    }
}

// Held by a hinge locked at 0 where he is: he goes where the board goes.
void obj_hombrecito::grab(Board& board, int side) {
    if (joint != 0) return;
    zr::joint_hinge(*this, board, x, y, zr::HingeOpts{.limit = true, .lower = 0, .upper = 0});
    set_group(side == 1 ? kBlueBoards : kRedBoards);
    kit::sfx("snd_yeah");
    melleva = side;
    joint = 1;
    tabla = board.id();
    anim_speed = 0;
    frame = kHangingFrame;
}

void obj_hombrecito::touch_hazard(obj_zarzal_j23&) {
    destroy();
}

// Two men on one board can leave in the same frame: once one of them has
// made the winning point, the other leaves without scoring.
void obj_hombrecito::on_outside_room() {
    if (melleva == 1 && !kScores.decided()) {
        kScores.point_for(1);
        kit::sfx("snd_rescate1");
    } else if (melleva == 2 && !kScores.decided()) {
        kScores.point_for(2);
        kit::sfx("snd_rescate2");
    }
    // One who left the arena any other way is gone too: a man out of sight
    // would hold his place for ever.
    destroy();
}

}  // namespace game23

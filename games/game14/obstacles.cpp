// The arena: its solid ground, the round and square obstacles and the
// hanging chains that carry a round one.
#include <vector>

#include "games/game14/game14.h"

namespace game14 {

// ---- the arena -----------------------------------------------------------------------

ZR_DEFINE(obj_solidoj14) {
    t.sprite = "spr_solidoj14";
    t.visible = false;
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kArenaFriction, .restitution = kArenaRestitution};
}

// ---- round obstacle ------------------------------------------------------------------

ZR_DEFINE(obj_obst_circ) {
    t.sprite = "spr_obst_circ";
    t.anim_speed = 0;
    t.depth = 1;
    // Fixed is the starting state for every round obstacle; the ball of a hanging chain has this
    // body replaced in make_swinging().
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kBallFriction, .restitution = kBallRestitution};
    t.touch(&obj_obst_circ::touch_other);
}

void obj_obst_circ::on_create() {
    anim_speed = 0;
    if (zr::room() == "room_juego14_5") set_sprite("spr_obst_circ_n");
}

// The fixed body has to go before the moving one is made. Call this before hinging anything to the
// obstacle, since a joint belongs to the body it was made on.
void obj_obst_circ::make_swinging() {
    remove_body();
    make_body(zr::BodyDef{.density = kBallDensity,
                          .friction = kBallFriction,
                          .restitution = kBallRestitution,
                          .linear_damping = kBallDamping,
                          .angular_damping = kBallAngularDamping});
}

// There is no quiet time in here: flail heads call it on every touch, while touch_other keeps its
// own pause.
void obj_obst_circ::thud() {
    kit::sfx(zr::choose({"snd_golpe1j14", "snd_golpe2j14"}));
}

void obj_obst_circ::touch_other(obj_obst_circ&) {
    // A ball resting or rubbing against another would otherwise thud over and over. After a thud
    // at frame 100, touches stay silent until timer 0 sets puedosonar back at about frame 130.
    if (puedosonar != 1) return;
    thud();
    puedosonar = 0;
    set_timer(0, kThudPause);
}

void obj_obst_circ::on_timer(int n) {
    if (n == 0) puedosonar = 1;
}

// ---- square obstacle -----------------------------------------------------------------

ZR_DEFINE(obj_obst_cuad) {
    t.sprite = "spr_obst_cuad";
    t.anim_speed = 0;
    t.depth = 1;
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kArenaFriction, .restitution = kArenaRestitution};
}

// The quiet flag and its timer live on the head, not on the obstacle. A head rattling between two
// squares is held back by either, while a second head striking the same square still sounds.
void obj_obst_cuad::struck(Flail& head) {
    if (head.sonar != 1) return;
    kit::sfx("snd_golpepelota");
    head.sonar = 0;
    head.set_timer(0, kKnockPause);
}

// ---- hanging chain -------------------------------------------------------------------

ZR_DEFINE(obj_eslabonvik_condens) {
    t.sprite = "spr_eslabonvik_condens";
    t.anim_speed = 0;
    t.depth = 2;
    t.body = zr::BodyDef{.density = kChainLinkDensity,
                         .linear_damping = kBallDamping,
                         .angular_damping = kBallAngularDamping};
}

ZR_DEFINE(obj_eslabonvik_1) {
    t.sprite = "spr_eslabonvik_1";
    t.anim_speed = 0;
    t.depth = 2;
    // The anchor does not move, so it bears the weight of the links and ball hinged below it.
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

// With the anchor at y 100 the links go to 175, 250, 325, 400 and 475 and the ball to 625, so the
// last stretch is 150 px, twice the others.
void obj_eslabonvik_1::on_create() {
    int* links[5] = {&eslabon1, &eslabon2, &eslabon3, &eslabon4, &eslabon5};
    std::vector<zr::Entity*> chain{this};
    for (int i = 0; i < 5; ++i) {
        zr::Entity* l = zr::spawn<obj_eslabonvik_condens>(x, y + kChainStep * (i + 1));
        if (!l) return;
        *links[i] = l->id();
        chain.push_back(l);
    }
    auto* ball = zr::spawn<obj_obst_circ>(x, y + kChainBall);
    if (!ball) return;
    ball->make_swinging();
    bola = ball->id();
    // The anchor and five links give five hinges, in order from the top. The ball is kept out of
    // this list because its joint, unlike these, is locked at angle 0.
    const std::vector<int> j = zr::joint_chain(chain, zr::HingeOpts{.collide = true});
    int* joints[5] = {&joint1, &joint2, &joint3, &joint4, &joint5};
    for (size_t i = 0; i < j.size() && i < 5; ++i) *joints[i] = j[i];
    // The ball hangs rigidly from the last link.
    joint6 = zr::joint_hinge(*chain.back(), *ball, ball->x, ball->y,
                             zr::HingeOpts{.limit = true, .lower = 0, .upper = 0, .collide = true});
}

// The chain is drawn from the anchor down to the ball, under the links.
void obj_eslabonvik_1::on_draw() {
    // px, py hold the lower end of the stretch just drawn, so each line starts where the last one
    // ended. The ids must run from top to bottom, and drawing stops at the first part that is
    // gone.
    double px = x, py = y;
    for (int id : {eslabon1, eslabon2, eslabon3, eslabon4, eslabon5, bola}) {
        const zr::Entity* e = zr::find(id);
        if (!e) break;
        // The 2 px line lies over the 6 px one, which leaves an edge of 2 px showing on both
        // sides.
        zr::draw_line(px, py, e->x, e->y, 6, 0x1E1B2E, 1);
        zr::draw_line(px, py, e->x, e->y, 2, 0x7D788F, 1);
        if (e->id() == bola) {
            // Two more links down to the ball's rim.
            const double d = zr::point_direction(px, py, e->x, e->y);
            // These two are pictures without bodies, filling the long last stretch at 75 px and at
            // 150 - 36 = 114 px from the fifth link. Hanging straight down, d is 270 and the
            // picture turns by 360, so it stands upright; as the ball swings, it tilts along the
            // line.
            for (double along : {kChainStep, 2 * kChainStep - kBallRadius})
                zr::draw_sprite_ext("spr_eslabonvik_condens", 0, px + zr::lengthdir_x(along, d),
                                    py + zr::lengthdir_y(along, d), 1, 1, d + 90, 0xFFFFFF, 1);
        }
        px = e->x;
        py = e->y;
    }
    // Drawn last so that the anchor covers the top end of the line.
    draw_self();
}

}  // namespace game14

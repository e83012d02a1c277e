// The balloons: they drift down through the middle and pop on an arrow.
#include "games/game27/game27.h"
#include "kit/particle_types.h"

namespace game27 {

namespace {

constexpr const char* kSparks[] = {"spr_part_amarilla", "spr_part_verdeclaro", "spr_part_violeta"};

}  // namespace

ZR_DEFINE(obj_globorojo) {
    t.sprite = "spr_globorojo";
    t.anim_speed = 0;
    t.depth = -1;
    t.solid = true;  // no balloon is dropped onto another
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kBalloonDensity,
                         .linear_damping = kBalloonDamping,
                         .fixed_rotation = true,
                         .sensor = true};
    t.touch(&obj_globorojo::touch_red);
    t.touch(&obj_globorojo::touch_blue);
}

void obj_globorojo::on_create() {
    frame = zr::irandom(2);
}

void obj_globorojo::on_step() {
    if (y > kBalloonGoneY) destroy();
}

void obj_globorojo::pop(const Arrow& a) {
    if (!alive()) return;  // two arrows in one frame pop it once
    kScores.point_for(a.side());
    const zr::Box b = bbox();
    const int colour = static_cast<int>(frame);
    for (int i = 0; i < kPopSparks; ++i) {
        if (zr::Entity* p = zr::spawn<obj_particulasfondo>(zr::random_range(b.left, b.right),
                                                           zr::random_range(b.top, b.bottom)))
            p->set_sprite(kSparks[colour < 0 || colour > 2 ? 0 : colour]);
    }
    kit::sfx("sndglobopum");
    destroy();
}

}  // namespace game27

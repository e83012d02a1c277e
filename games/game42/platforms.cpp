// The platforms: five kinds on one behaviour. Each rises out of the water
// carrying its wedges, blocks and hole on locked hinges, stops at its height,
// and sinks once its hole has taken a ball.
#include <cmath>

#include "games/game42/game42.h"
#include "kit/shared.h"

namespace game42 {

namespace {

using zr::Shape;

// The platforms' bodies: their tops with a notch under the hole. Kinds 1 to
// 3 have their top 44 px above their position, kinds 4 and 5 59 px.
zr::BodyDef platform_body(std::vector<Shape> shapes) {
    return zr::BodyDef{
        .kind = zr::BodyKind::Kinematic, .friction = kPieceFriction, .shapes = std::move(shapes)};
}

std::vector<Shape> flat_top(double half) {
    return {Shape::box(-half, -44, -23, 60), Shape::box(21, -44, half, 60),
            Shape::box(-23, -20, 21, 60)};
}

// The pieces keep their angle themselves, so the hinge holding one far out
// on its platform does not sag under its weight.
zr::BodyDef piece_body(bool sensor = false) {
    return zr::BodyDef{.density = kPieceDensity,
                       .friction = kPieceFriction,
                       .fixed_rotation = true,
                       .sensor = sensor};
}

}  // namespace

ZR_DEFINE(obj_plataforma1_42) {
    t.sprite = "spr_plataforma1_42";
    t.depth = kPlatformDepth;
    t.body = platform_body(flat_top(130));
}
ZR_DEFINE(obj_plataforma2_42) {
    t.sprite = "spr_plataforma2_42";
    t.body = platform_body(flat_top(96));
}
ZR_DEFINE(obj_plataforma3_42) {
    t.sprite = "spr_plataforma3_42";
    t.body = platform_body(flat_top(190));
}
ZR_DEFINE(obj_plataforma4_42) {
    // A rock pillar: a small top with the hole a little right of centre.
    t.sprite = "spr_plataforma4_42";
    t.body = platform_body(
        {Shape::box(-62, -59, -20, 60), Shape::box(22, -59, 64, 60), Shape::box(-20, -35, 22, 60)});
}
ZR_DEFINE(obj_plataforma5_42) {
    // A mound: its shoulders fall away from the hole.
    t.sprite = "spr_plataforma5_42";
    t.body =
        platform_body({Shape::polygon({{-120, 60}, {-120, -22}, {-64, -50}, {-25, -59}, {-25, 60}}),
                       Shape::polygon({{17, -59}, {56, -50}, {112, -22}, {112, 60}, {17, 60}}),
                       Shape::box(-25, -35, 17, 60)});
}

zr::TypeInfo& platform_type(int kind) {
    switch (kind) {
        case 2:
            return obj_plataforma2_42::type_info();
        case 3:
            return obj_plataforma3_42::type_info();
        case 4:
            return obj_plataforma4_42::type_info();
        case 5:
            return obj_plataforma5_42::type_info();
        default:
            return obj_plataforma1_42::type_info();
    }
}

zr::Entity* obj_plataforma1_42::carry(zr::TypeInfo& type, double dx, double dy) {
    zr::Entity* c = zr::spawn(type, x + dx, y + dy);
    if (c) zr::joint_hinge(*this, *c, x, y, zr::HingeOpts{.limit = true, .lower = 0, .upper = 0});
    return c;
}

void obj_plataforma1_42::on_create() {
    struct Wedges {
        double dx, dy;
    };
    const int k = kind();
    constexpr Wedges kWedges[6] = {{0, 0}, {66, -64}, {44, -64}, {70, -64}, {0, 0}, {0, 0}};
    if (k <= 3) {
        const Wedges w = kWedges[k];
        if (zr::Entity* c = carry(obj_solidoplat_42::type_info(), -w.dx, w.dy))
            carried_.push_back(c->id());
        if (zr::Entity* c = carry(obj_solidoplat2_42::type_info(), w.dx, w.dy))
            carried_.push_back(c->id());
    }
    if (k == 3)
        for (double dx : {-166.0, 166.0})
            if (zr::Entity* c = carry(obj_solidoplat3_42::type_info(), dx, -62))
                carried_.push_back(c->id());
    carry(obj_hoyo_42::type_info(), kHoleSpot[k].dx, kHoleSpot[k].dy);

    movimiento = 1;
    miyfinal = std::round(zr::random_range(kRiseTopMin, kRiseTopMax));
    llegueatope = 0;
    sonar = 0;
    const zr::SpriteInfo* s = zr::Sprites::get().find(sprite());
    miancho = s ? s->width : 0;
    zr::global("bajar") = 0;
}

void obj_plataforma1_42::on_step() {
    depth = kPlatformDepth;
    if (y > miyfinal) movimiento = 1;
    if (y <= miyfinal && llegueatope == 0) {
        movimiento = 0;
        llegueatope = 1;  // it stops once and never rises again
    }
    if (zr::global("bajar").num() == 1) movimiento = 2;
    set_velocity(0, movimiento == 1 ? -kPlatformSpeed : movimiento == 2 ? kPlatformSpeed : 0);
    if (y > kPlatformGone) {
        destroy();
        return;
    }
    zr::global("temblar") = movimiento != 0 ? 1 : 0;

    // The rumble: once rising, once more sinking; quiet while it stands.
    if (movimiento == 1 && sonar == 0) {
        kit::sfx_unless_over("snd_terr42");
        sonar = 1;
    } else if (movimiento == 2 && sonar == 1) {
        kit::sfx_unless_over("snd_terr42");
        sonar = 2;
    }
    if ((movimiento == 0 || kit::match_over()) && zr::sound_playing("snd_terr42"))
        zr::stop_sound("snd_terr42");

    if (movimiento == 1 && !kit::match_over())
        zr::spawn<obj_goteo_42>(zr::random_range(x - miancho / 2, x + miancho / 2),
                                zr::random_range(y - kDripAbove, y + kDripBelow));
}

void obj_plataforma1_42::on_destroy() {
    for (int id : carried_)
        if (zr::Entity* c = zr::find(id)) c->destroy();
    carried_.clear();
}

ZR_DEFINE(obj_solidoplat_42) {
    t.sprite = "spr_solidoplat_42";
    t.depth = kCompanionDepth;
    t.body = piece_body();
}
ZR_DEFINE(obj_solidoplat2_42) {
    t.sprite = "spr_solidoplat2_42";
    t.depth = kCompanionDepth;
    t.body = piece_body();
}
ZR_DEFINE(obj_solidoplat3_42) {
    t.sprite = "spr_solidoplat3_42";
    t.depth = kCompanionDepth;
    t.body = piece_body();
}

ZR_DEFINE(obj_hoyo_42) {
    t.sprite = "spr_hoyo_42";
    t.depth = kCompanionDepth - 1;
    t.body = piece_body(true);
}

// The cup, and its flag while it waits for a ball; a used hole is just a cup.
void obj_hoyo_42::on_draw() {
    if (entro == 0)
        zr::draw_sprite_ext("spr_bandera_42", std::fmod(zr::frame_number() / 8.0, 3), x, y, 1, 1,
                            angle, 0xFFFFFF, 1);
    draw_self();
}

// A used hole left behind by its platform goes once it is out of sight.
void obj_hoyo_42::on_outside_room() {
    if (y > 720) destroy();
}

}  // namespace game42

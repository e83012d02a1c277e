// The beach: the sand of both slopes with the arms' slots and the tent over
// the holes, the holes' floors, the sea walls, the roof, the tent's pole, the
// net and the anchor of the arms' sliders.
#include <algorithm>

#include "games/game33/game33.h"
#include "kit/walls.h"

namespace game33 {

namespace {

// A point of red's half and its mirror on blue's.
zr::Vec2 red(double x, double y) {
    return {x, y};
}
zr::Vec2 blue(double x, double y) {
    return {1280 - x, y};
}

// One half of the beach: the slope from the sea wall to the slot, the lip
// from the slot to the hole, and that half of the tent (the sand's bodies
// reach below the screen, out of the way of nothing).
std::vector<zr::Shape> sand(zr::Vec2 (*at)(double, double)) {
    constexpr double kBottom = 760;
    const double slot_l = kArmX[1] - kSlotHalfWidth, slot_r = kArmX[1] + kSlotHalfWidth;
    return {zr::Shape::polygon({at(kWallInnerX, sand_y(kWallInnerX)), at(slot_l, sand_y(slot_l)),
                                at(slot_l, kBottom), at(kWallInnerX, kBottom)}),
            zr::Shape::polygon({at(slot_r, sand_y(slot_r)), at(kHoleX, sand_y(kHoleX)),
                                at(kHoleX, kBottom), at(slot_r, kBottom)}),
            zr::Shape::polygon({at(kTentEdgeX, kTentEdgeY), at(640, kTentPeakY),
                                at(640, kTentPeakY + kTentThickness),
                                at(kTentEdgeX, kTentEdgeY + kTentThickness)})};
}

}  // namespace

// The holes' floors are boxes the layout sizes; the pad is drawn to the box.
void obj_zona1j33::on_draw() {
    const zr::Box b = bbox();
    zr::draw_sprite_stretched(sprite(), 0, b.left, b.top, b.right - b.left, b.bottom - b.top);
}
void obj_zona2j33::on_draw() {
    const zr::Box b = bbox();
    zr::draw_sprite_stretched(sprite(), 0, b.left, b.top, b.right - b.left, b.bottom - b.top);
}

// Whole tiles of the wall's picture in its trim (the entity's frame), cut at
// the far edges of its box, and one dark outline round it.
void obj_paredj33::on_draw() {
    const zr::SpriteInfo* s = zr::Sprites::get().find(sprite());
    if (!s) return;
    const double w = s->width, h = s->height;
    const zr::Box b = bbox();
    for (double ty = b.top; ty < b.bottom - 0.5; ty += h)
        for (double tx = b.left; tx < b.right - 0.5; tx += w)
            zr::draw_sprite_part(sprite(), frame, 0, 0, std::min(w, b.right - tx),
                                 std::min(h, b.bottom - ty), tx, ty);
    const double half = kit::kWallOutlineWidth / 2;
    const double l = b.left + half, t = b.top + half, r = b.right - half, d = b.bottom - half;
    zr::draw_line(l, t, r, t, kit::kWallOutlineWidth, kit::kWallOutline);
    zr::draw_line(r, t, r, d, kit::kWallOutlineWidth, kit::kWallOutline);
    zr::draw_line(r, d, l, d, kit::kWallOutlineWidth, kit::kWallOutline);
    zr::draw_line(l, d, l, t, kit::kWallOutlineWidth, kit::kWallOutline);
}

ZR_DEFINE(obj_zona1j33) {
    t.sprite = "spr_zona1j33";
    t.anim_speed = 0;
    t.depth = 5;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0.8, .restitution = 0};
}
ZR_DEFINE(obj_zona2j33) {
    t.sprite = "spr_zona2j33";
    t.anim_speed = 0;
    t.depth = 5;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = 0.8, .restitution = 0};
}

ZR_DEFINE(obj_arenaj33) {
    t.sprite = "spr_arenaj33";
    t.anim_speed = 0;
    t.depth = -20;  // over the arms' lower ends
    std::vector<zr::Shape> shapes = sand(red);
    for (const zr::Shape& s : sand(blue)) shapes.push_back(s);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static,
                         .friction = kSandFriction,
                         .restitution = kSandRestitution,
                         .shapes = shapes};
    t.collide_with<obj_bola>();
}

ZR_DEFINE(obj_paredj33) {
    t.sprite = "spr_paredj33";
    t.anim_speed = 0;
    t.depth = -25;
    t.mask = zr::Shape::box(0, 0, 64, 64);
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static, .friction = kSandFriction, .restitution = kSandRestitution};
    t.collide_with<obj_bola>();
}

// The net: a post up from the tent's peak with a pointed cap, whose 45 degree
// faces throw a served ball off sideways, well out onto a slope.
ZR_DEFINE(obj_redj33) {
    t.sprite = "spr_redj33";
    t.anim_speed = 0;
    t.depth = -5;
    const double h = kTentPeakY - kNetTop;
    t.body = zr::BodyDef{
        .kind = zr::BodyKind::Static,
        .friction = kSandFriction,
        .restitution = kCapRestitution,
        .shapes = {zr::Shape::box(-kNetHalfWidth, -h, kNetHalfWidth, 20),
                   zr::Shape::polygon({{-kNetCap, -h}, {0, -h - kNetCap}, {kNetCap, -h}})}};
    t.collide_with<obj_bola>();
}

// Below the sand, out of sight; nothing collides with it.
ZR_DEFINE(obj_anclaj33) {
    t.sprite = "";
    t.visible = false;
    t.mask = zr::Shape::box(-8, -8, 8, 8);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

}  // namespace game33

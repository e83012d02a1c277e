// Walls of any size: placed from a box in the room layout, and a wall that
// tiles its picture over that box instead of stretching it.
//
//   // games/gameNN/gameNN.h
//   struct obj_paredjNN : kit::TiledWall {     // optional: tiled picture
//       ZR_ENTITY(obj_paredjNN, zr::Entity)
//   };
//
//   // games/gameNN/room.cpp: the wall's collision shape fills each box
//   kit::place_box(r, "obj_paredjNN", 0, 0, 1280, 56);
//   kit::place_box(r, "obj_paredjNN", 0, 584, 1280, 608);
#pragma once

#include <string>

#include "runtime/api.h"

namespace kit {

// An entity of `type` scaled (and moved) on creation so that its collision
// shape covers the box from (x0, y0) to (x1, y1), whatever the shape's size
// and origin.
inline zr::Placement& place_box(zr::RoomDef& r, const std::string& type, double x0, double y0,
                                double x1, double y1) {
    return r.place_box(type, x0, y0, x1, y1);
}

// A wall scaled to any size draws whole tiles of its picture (one tile is the
// sprite's own size), cut at the far edges of its box, and one dark outline
// round the whole box.
struct TiledWall : zr::Entity {
    void on_draw() override;
};

inline constexpr uint32_t kWallOutline = 0x1E1B2E;
inline constexpr double kWallOutlineWidth = 3;

}  // namespace kit

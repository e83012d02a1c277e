// Rooms: a layout of entities, a size, a frame rate on entry, physics and camera.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/shape.h"

namespace zr {

struct Placement {
    std::string type;
    double x = 0, y = 0;
    std::optional<double> xscale, yscale, angle, alpha, frame, depth;
    std::map<std::string, double> vars;  // set after the type's defaults, before on_create
    // Scaled and moved on creation so that the type's collision shape covers
    // this box exactly (see RoomDef::place_box).
    std::optional<Box> fit;

    Placement& scale(double xs, double ys) {
        xscale = xs;
        yscale = ys;
        return *this;
    }
    Placement& rotate(double a) {
        angle = a;
        return *this;
    }
    Placement& with_alpha(double a) {
        alpha = a;
        return *this;
    }
    Placement& with_frame(double f) {
        frame = f;
        return *this;
    }
    Placement& with_depth(double d) {
        depth = d;
        return *this;
    }
    Placement& var(const std::string& name, double v) {
        vars[name] = v;
        return *this;
    }
};

struct PhysicsSettings {
    bool enabled = true;
    double pixels_per_metre = 50;         // keeps 60 px/frame under Box2D's 2 m/step cap
    double gravity_x = 0, gravity_y = 0;  // metres per second squared, y down
};

struct CameraSettings {
    bool enabled = false;  // off: the room is drawn 1:1
    double x = 0, y = 0, w = 1280, h = 720;
    std::string follow;  // type name of an entity to keep centred, or empty
};

struct RoomDef {
    std::string name;
    double width = 1280, height = 720;
    std::optional<int> fps;          // frame rate set on entry
    uint32_t background = 0x000000;  // clear colour
    std::string background_sprite;   // drawn stretched behind everything, or empty
    PhysicsSettings physics;
    CameraSettings camera;
    std::vector<Placement> layout;

    Placement& place(const std::string& type, double x, double y) {
        layout.push_back(Placement{type, x, y, {}, {}, {}, {}, {}, {}, {}});
        return layout.back();
    }
    // An entity whose collision shape, scaled, fills the box from (x0, y0) to
    // (x1, y1): walls of any size from one type, whatever its shape's size
    // and origin. The scale is worked out when the room is entered, from the
    // shape the type has then.
    Placement& place_box(const std::string& type, double x0, double y0, double x1, double y1) {
        Placement& p = place(type, x0, y0);
        p.fit = Box{x0, y0, x1, y1};
        return p;
    }
};

// All room definitions by name, and the game's room order.
class RoomRegistry {
public:
    static RoomRegistry& get();
    void define(RoomDef def);  // replaces a definition of the same name
    void set_order(std::vector<std::string> order);
    const std::vector<std::string>& order() const { return order_; }
    // The definition, or an empty placeholder when the room is in the order
    // but not built; nullptr for an unknown name.
    const RoomDef* find(const std::string& name);
    bool known(const std::string& name);
    bool defined(const std::string& name) const { return defs_.count(name) != 0; }
    std::string next_of(const std::string& name) const;  // "" at the end
    // A frame rate set on entering the room, before its layout is created
    // (for rooms whose definition lives elsewhere).
    // The one entity an unbuilt room's placeholder holds (at the centre).
    void set_placeholder_type(const std::string& type) { placeholder_type_ = type; }
    void set_entry_fps(const std::string& name, int fps) { entry_fps_[name] = fps; }
    int entry_fps(const std::string& name) const {
        auto it = entry_fps_.find(name);
        return it == entry_fps_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, RoomDef> defs_;
    std::map<std::string, RoomDef> placeholders_;
    std::vector<std::string> order_;
    std::map<std::string, int> entry_fps_;
    std::string placeholder_type_;
};

struct RoomRegistrar {
    RoomRegistrar(void (*fn)(RoomDef&), const char* name) {
        RoomDef d;
        d.name = name;
        fn(d);
        RoomRegistry::get().define(std::move(d));
    }
};

}  // namespace zr

// ZR_ROOM(room_juego1) { r.place("obj_pelota", 640, 360); }
#define ZR_ROOM(NAME)                                                     \
    static void zr_room_##NAME(::zr::RoomDef& r);                         \
    static ::zr::RoomRegistrar zr_room_reg_##NAME(zr_room_##NAME, #NAME); \
    static void zr_room_##NAME([[maybe_unused]] ::zr::RoomDef& r)

// Entities and entity types.
//
// An entity type is a C++ class derived from zr::Entity (or from another entity
// type, its base type). Handlers are virtual member functions: a specialisation
// inherits every handler it does not override. The type's defaults (sprite,
// depth, body) and its touch partners are declared in one ZR_DEFINE block in
// the type's .cpp file:
//
//   struct obj_pelota : zr::Entity {
//       ZR_ENTITY(obj_pelota, zr::Entity)
//       double alto = 0;
//       ZR_VARS(alto)
//       void on_step() override;
//       void touch_pared(obj_pared& p);
//   };
//
//   ZR_DEFINE(obj_pelota) {
//       t.sprite = "spr_pelota";
//       t.body = zr::BodyDef{.density = 0.5};
//       t.touch(&obj_pelota::touch_pared);
//   }
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/shape.h"

namespace zr {

class Entity;
class TypeInfo;
struct BodyRec;

// Key codes. Letters are their upper-case ASCII codes ('A'..'Z').
enum Key : int {
    KEY_BACK = 8,
    KEY_ENTER = 13,
    KEY_SPACE = 32,
    KEY_F1 = 112,
    KEY_F2 = 113,
};

// Visits an entity's own variables by name (dump, tests, the input script).
class VarVisitor {
public:
    virtual ~VarVisitor() = default;
    virtual void visit(const char* name, double& v) = 0;
    virtual void visit(const char* name, int& v) = 0;
    virtual void visit(const char* name, bool& v) = 0;
    virtual void visit(const char* name, std::string& v) = 0;
};

enum class BodyKind { Dynamic, Static, Kinematic };

// How an entity's physics body is made. Units: density, friction and
// restitution as Box2D takes them; damping per second as Box2D takes it.
struct BodyDef {
    BodyKind kind = BodyKind::Dynamic;
    double density = 1.0;
    double friction = 0.2;
    double restitution = 0.0;
    double linear_damping = 0.0;
    double angular_damping = 0.0;
    bool fixed_rotation = false;
    bool bullet = false;
    bool sensor = false;
    int group = 0;  // same positive group: always collide; same negative: never
    // Shapes in sprite-local pixels (relative to the origin, unscaled). Empty:
    // the entity's collision shape is used.
    std::vector<Shape> shapes;
};

using TouchFn = std::function<void(Entity& self, Entity& other)>;

struct TouchHandler {
    TypeInfo& (*target)();  // resolved lazily so two types may name each other
    TouchFn fn;
};

class TypeInfo {
public:
    using Setup = void (*)(TypeInfo&);

    TypeInfo(std::string name, TypeInfo* base, std::function<Entity*()> factory, Setup setup)
        : name(std::move(name)), base(base), factory(std::move(factory)), setup_(setup) {}

    std::string name;
    TypeInfo* base;
    std::function<Entity*()> factory;

    // Defaults given to every new entity of the type (inherited from the base
    // type unless the type's own setup changes them).
    std::string sprite;
    double depth = 0;
    bool persistent = false;
    bool solid = false;
    bool visible = true;
    bool gui = false;  // drawn in the GUI layer: the pointer hits it on the screen
    double anim_speed = 1;
    std::optional<Shape> mask;    // collision shape; default: from the sprite
    std::optional<BodyDef> body;  // a physics body made on creation
    std::vector<TouchHandler> touches;

    // Collides physically with these types though no touch handler names them.
    std::vector<TypeInfo& (*)()> collides_with;

    bool is_a(const TypeInfo& t) const {
        for (const TypeInfo* p = this; p; p = p->base)
            if (p == &t) return true;
        return false;
    }

    // Register a touch handler: `void Self::fn(Other& other)`.
    template <class Self, class Other>
    void touch(void (Self::*fn)(Other&)) {
        touches.push_back({&Other::type_info, [fn](Entity& self, Entity& other) {
                               (static_cast<Self&>(self).*fn)(static_cast<Other&>(other));
                           }});
    }
    template <class Other>
    void collide_with() {
        collides_with.push_back(&Other::type_info);
    }

    // True when this type (or a base) has a touch handler for `other` (or a
    // base of it), or declares that it collides with it.
    bool handles(const TypeInfo& other) const;

    void finalize();  // runs the setup (base first); called once by the registry
    bool finalized() const { return finalized_; }

private:
    Setup setup_;
    bool finalized_ = false;
};

// All entity types by name, in registration order.
class TypeRegistry {
public:
    static TypeRegistry& get();
    void add(TypeInfo& (*fn)());
    void finalize_all();
    TypeInfo* find(const std::string& name);
    const std::vector<TypeInfo*>& all();

private:
    std::vector<TypeInfo& (*)()> pending_;
    std::vector<TypeInfo*> types_;
};

struct TypeRegistrar {
    explicit TypeRegistrar(TypeInfo& (*fn)()) { TypeRegistry::get().add(fn); }
};

class Entity {
public:
    Entity() = default;
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    static TypeInfo& type_info();
    using Base = void;
    using zr_type = Entity;  // the nearest entity type (see ZR_ENTITY)

    // ---- state -----------------------------------------------------------
    double x = 0, y = 0;
    double xstart = 0, ystart = 0;
    double xprevious = 0, yprevious = 0;
    double frame = 0;       // sub-image, a real number
    double anim_speed = 1;  // sub-images per frame
    double xscale = 1, yscale = 1;
    double angle = 0;  // drawn angle, degrees counterclockwise
    double alpha = 1;
    uint32_t blend = 0xFFFFFF;  // colour tint #RRGGBB
    double depth = 0;
    bool visible = true;
    bool persistent = false;
    bool solid = false;
    // Drawn in the GUI layer (on_draw_gui at x, y on the screen): pointer
    // handlers test its shape against the screen point, not through the camera.
    bool gui = false;

    // Motion applied by the runtime (non-physics entities): pixels per frame.
    double hspeed = 0, vspeed = 0;
    double gravity = 0, gravity_direction = 270;
    double friction = 0;
    double speed() const;
    double direction() const;
    void set_speed(double s);
    void set_direction(double d);
    void motion_set(double dir, double spd);
    void motion_add(double dir, double spd);

    // Timers 0..11: set to K, fires after floor(K) frames; 0 or less cancels.
    std::array<int, 12> timer{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    void set_timer(int n, double frames);

    // Sprite by name (spr_...). Empty: no sprite.
    const std::string& sprite() const { return sprite_; }
    void set_sprite(const std::string& name);
    int frame_count() const;  // sub-images of the sprite (1 without sprite)

    int id() const { return id_; }
    const TypeInfo& type() const { return *type_; }
    bool alive() const { return alive_; }
    template <class T>
    bool is() const {
        return type_->is_a(T::type_info());
    }
    bool is(const TypeInfo& t) const { return type_->is_a(t); }

    // Remove this entity: runs on_destroy now, gone at once from every query.
    void destroy();

    // Collision shape in room coordinates (sprite or mask, scaled, rotated).
    WorldShape shape() const;
    WorldShape shape_at(double px, double py) const;
    Box bbox() const;
    std::optional<Shape> mask;  // per-entity override of the type's mask

    // ---- physics (only when the entity has a body) --------------------------
    bool has_body() const { return body_ != nullptr; }
    void make_body(const BodyDef& def);
    void remove_body();
    void impulse(double px, double py, double ix, double iy);  // at a world point
    void force(double fx, double fy);                          // at the centre
    void force_at(double px, double py, double fx, double fy);
    void torque(double t);
    void set_position(double nx, double ny);  // moves the body (or the entity)
    void set_velocity(double vx, double vy);  // pixels per frame
    void set_vx(double vx);
    void set_vy(double vy);
    double vx() const;
    double vy() const;
    double body_speed() const;    // pixels per frame
    double motion_angle() const;  // direction of the motion, degrees ccw
    double body_angle() const;    // degrees, clockwise on screen
    void set_body_angle(double deg);
    double angular_velocity() const;  // degrees per frame, clockwise
    void set_angular_velocity(double degs);
    void set_fixed_rotation(bool on);
    void set_bullet(bool on);
    void set_group(int group);
    void set_awake(bool awake);
    double mass() const;
    double phy_prev_x() const;  // body position before the last step
    double phy_prev_y() const;
    BodyRec* body_rec() const { return body_; }

    // ---- handlers ------------------------------------------------------------
    virtual void on_create() {}
    virtual void on_begin_step() {}
    virtual void on_step() {}
    virtual void on_end_step() {}
    virtual void on_timer(int /*n*/) {}
    virtual void on_key_held(int /*key*/) {}
    virtual void on_key_pressed(int /*key*/) {}
    virtual void on_key_released(int /*key*/) {}
    virtual void on_pointer_pressed() {}   // pressed on it
    virtual void on_pointer_released() {}  // released on it
    virtual void on_pointer_left() {}      // the pointer left it
    virtual void on_pointer_held() {}      // held down on it, every frame
    virtual void on_pointer_pressed_anywhere() {}
    virtual void on_draw();  // default: draw_self()
    virtual void on_draw_gui() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_animation_end() {}
    virtual void on_outside_room() {}
    virtual void on_destroy() {}
    virtual void on_game_end() {}

    // Wrap-around: the named state to take over from the entity this one
    // replaces. Called once, after on_create of the replacement.
    virtual void take_over(Entity& /*from*/) {}

    // Own variables by name.
    virtual void vars(VarVisitor& /*v*/) {}
    bool set_var(const std::string& name, double value);
    std::optional<double> get_var(const std::string& name);

    void draw_self();

private:
    friend class Runtime;
    friend class Physics;
    int id_ = 0;
    TypeInfo* type_ = nullptr;
    bool alive_ = true;
    bool pointer_inside_ = false;
    std::string sprite_;
    BodyRec* body_ = nullptr;
};

}  // namespace zr

// ---- declaration macros ------------------------------------------------------

// The declared base type must be the nearest entity type among the C++ bases
// (a plain helper class in between, such as a shared player class, is not a
// type of its own): otherwise queries and touch handlers would see another
// family tree than the handlers inherit.
#define ZR_ENTITY(NAME, BASE)                                               \
public:                                                                     \
    using Base = BASE;                                                      \
    using zr_cpp_base_type = typename NAME::zr_type;                        \
    using zr_type = NAME;                                                   \
    static_assert(std::is_same_v<zr_cpp_base_type, typename BASE::zr_type>, \
                  "ZR_ENTITY(" #NAME ", " #BASE                             \
                  "): the declared base type is not "                       \
                  "the nearest entity type among the C++ bases of " #NAME); \
    static ::zr::TypeInfo& type_info();                                     \
    static constexpr const char* type_name = #NAME;

#define ZR_DEFINE(NAME)                                                              \
    static void zr_setup_##NAME(::zr::TypeInfo& t);                                  \
    ::zr::TypeInfo& NAME::type_info() {                                              \
        static ::zr::TypeInfo ti(                                                    \
            #NAME, &NAME::Base::type_info(),                                         \
            [] { return static_cast<::zr::Entity*>(new NAME()); }, zr_setup_##NAME); \
        return ti;                                                                   \
    }                                                                                \
    static ::zr::TypeRegistrar zr_registrar_##NAME(&NAME::type_info);                \
    static void zr_setup_##NAME([[maybe_unused]] ::zr::TypeInfo& t)

// A type with no behaviour of its own beyond its defaults.
#define ZR_SIMPLE_TYPE(NAME, BASE) \
    struct NAME : BASE {           \
        ZR_ENTITY(NAME, BASE)      \
    }

// ZR_VARS(a, b, c): the type's own variables, by name, after its base's.
#define ZR_VAR_VISIT_(v) zr_visitor.visit(#v, v);
#define ZR_EXPAND_(x) x
#define ZR_FE_1(m, a) m(a)
#define ZR_FE_2(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_1(m, __VA_ARGS__))
#define ZR_FE_3(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_2(m, __VA_ARGS__))
#define ZR_FE_4(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_3(m, __VA_ARGS__))
#define ZR_FE_5(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_4(m, __VA_ARGS__))
#define ZR_FE_6(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_5(m, __VA_ARGS__))
#define ZR_FE_7(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_6(m, __VA_ARGS__))
#define ZR_FE_8(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_7(m, __VA_ARGS__))
#define ZR_FE_9(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_8(m, __VA_ARGS__))
#define ZR_FE_10(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_9(m, __VA_ARGS__))
#define ZR_FE_11(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_10(m, __VA_ARGS__))
#define ZR_FE_12(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_11(m, __VA_ARGS__))
#define ZR_FE_13(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_12(m, __VA_ARGS__))
#define ZR_FE_14(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_13(m, __VA_ARGS__))
#define ZR_FE_15(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_14(m, __VA_ARGS__))
#define ZR_FE_16(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_15(m, __VA_ARGS__))
#define ZR_FE_17(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_16(m, __VA_ARGS__))
#define ZR_FE_18(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_17(m, __VA_ARGS__))
#define ZR_FE_19(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_18(m, __VA_ARGS__))
#define ZR_FE_20(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_19(m, __VA_ARGS__))
#define ZR_FE_21(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_20(m, __VA_ARGS__))
#define ZR_FE_22(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_21(m, __VA_ARGS__))
#define ZR_FE_23(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_22(m, __VA_ARGS__))
#define ZR_FE_24(m, a, ...) m(a) ZR_EXPAND_(ZR_FE_23(m, __VA_ARGS__))
#define ZR_FE_N_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, \
                 _19, _20, _21, _22, _23, _24, N, ...)                                            \
    N
#define ZR_FOR_EACH_(m, ...)                                                                      \
    ZR_EXPAND_(ZR_FE_N_(__VA_ARGS__, ZR_FE_24, ZR_FE_23, ZR_FE_22, ZR_FE_21, ZR_FE_20, ZR_FE_19,  \
                        ZR_FE_18, ZR_FE_17, ZR_FE_16, ZR_FE_15, ZR_FE_14, ZR_FE_13, ZR_FE_12,     \
                        ZR_FE_11, ZR_FE_10, ZR_FE_9, ZR_FE_8, ZR_FE_7, ZR_FE_6, ZR_FE_5, ZR_FE_4, \
                        ZR_FE_3, ZR_FE_2, ZR_FE_1)(m, __VA_ARGS__))

#define ZR_VARS(...)                                   \
    void vars(::zr::VarVisitor& zr_visitor) override { \
        Base::vars(zr_visitor);                        \
        ZR_FOR_EACH_(ZR_VAR_VISIT_, __VA_ARGS__)       \
    }

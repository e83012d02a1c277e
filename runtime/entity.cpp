/*
 * Implements what entities rely on: type setup, motion, collision shapes, variables by name,
 * sprite and room lookup, and drawing calls. Type functions queue up in the registry, and
 * finalize_all, run directly or by the next lookup, builds the types and sets up a base before the
 * types derived from it. Shape queries run from bbox through shape to shape_at, and default
 * drawing runs from on_draw through draw_self to the free drawing functions, which do nothing
 * without a renderer. Angles of motion are counterclockwise degrees while y grows downward, hence
 * the negated vertical terms.
 */
#include "runtime/entity.h"

#include <cmath>

#include "runtime/api.h"
#include "runtime/render.h"
#include "runtime/runtime.h"
#include "runtime/sprites.h"

namespace zr {

// ---- types --------------------------------------------------------------------

TypeInfo& Entity::type_info() {
    // The null base ends the chains that is_a and handles walk. The factory yields null, so
    // callers cannot get a bare Entity from it.
    static TypeInfo ti(
        "entity", nullptr, [] { return static_cast<Entity*>(nullptr); }, nullptr);
    return ti;
}

// The loop climbs this type's bases while is_a climbs those of the other, so a handler between two
// base types also covers their derived types. The test goes one way only: handlers that the other
// type has for this one are not looked at.
bool TypeInfo::handles(const TypeInfo& other) const {
    for (const TypeInfo* p = this; p; p = p->base) {
        for (const TouchHandler& h : p->touches)
            if (other.is_a(h.target())) return true;
        for (auto fn : p->collides_with)
            if (other.is_a(fn())) return true;
    }
    return false;
}

void TypeInfo::finalize() {
    if (finalized_) return;
    finalized_ = true;
    if (base) {
        // The base must be finished before the copy, since its own setup may change these
        // defaults. touches and collides_with are not copied; handles() finds them by walking the
        // bases.
        base->finalize();
        sprite = base->sprite;
        depth = base->depth;
        persistent = base->persistent;
        solid = base->solid;
        visible = base->visible;
        gui = base->gui;
        anim_speed = base->anim_speed;
        mask = base->mask;
        body = base->body;
    }
    // Runs after the copy so that the type's own values win over the inherited ones.
    if (setup_) setup_(*this);
}

TypeRegistry& TypeRegistry::get() {
    // Built on first use, so registrars in other source files can call get() during static
    // initialisation, whatever order those files come in.
    static TypeRegistry r;
    return r;
}

void TypeRegistry::add(TypeInfo& (*fn)()) {
    pending_.push_back(fn);
}

void TypeRegistry::finalize_all() {
    for (auto fn : pending_) {
        TypeInfo& t = fn();
        bool known = false;
        // A type queued twice still gets one entry, at its first position.
        for (TypeInfo* k : types_)
            if (k == &t) known = true;
        if (!known) types_.push_back(&t);
    }
    // Emptied before the setups run, so a setup that calls find() or all() does not start
    // finalize_all again.
    pending_.clear();
    for (TypeInfo* t : types_) t->finalize();
}

TypeInfo* TypeRegistry::find(const std::string& name) {
    if (!pending_.empty()) finalize_all();
    for (TypeInfo* t : types_)
        if (t->name == name) return t;
    return nullptr;
}

const std::vector<TypeInfo*>& TypeRegistry::all() {
    if (!pending_.empty()) finalize_all();
    return types_;
}

// ---- entity state ------------------------------------------------------------------

Entity::~Entity() = default;

double Entity::speed() const {
    return std::sqrt(hspeed * hspeed + vspeed * vspeed);
}

// An entity at rest reports 0, so set_speed sends it to the right, and set_direction leaves it at
// rest without remembering the angle. Moving straight up, with hspeed 0 and vspeed -3, gives 90.
double Entity::direction() const {
    if (hspeed == 0 && vspeed == 0) return 0;
    double d = std::atan2(-vspeed, hspeed) * 180.0 / M_PI;
    return d < 0 ? d + 360 : d;
}

void Entity::set_speed(double s) {
    motion_set(direction(), s);
}
void Entity::set_direction(double d) {
    motion_set(d, speed());
}

// Direction 90 at speed 4 gives a vspeed of -4, which is up on the screen.
void Entity::motion_set(double dir, double spd) {
    hspeed = spd * std::cos(dir * M_PI / 180.0);
    vspeed = -spd * std::sin(dir * M_PI / 180.0);
}

void Entity::motion_add(double dir, double spd) {
    hspeed += spd * std::cos(dir * M_PI / 180.0);
    vspeed -= spd * std::sin(dir * M_PI / 180.0);
}

// A number outside 0..11 is ignored. Frames are floored first, so 2.7 stores 2, while 0.5 becomes
// 0 and stores -1, which cancels the timer.
void Entity::set_timer(int n, double frames) {
    if (n < 0 || n >= 12) return;
    const int k = static_cast<int>(std::floor(frames));
    timer[static_cast<size_t>(n)] = k > 0 ? k : -1;
}

void Entity::set_sprite(const std::string& name) {
    sprite_ = name;
}

int Entity::frame_count() const {
    const SpriteInfo* s = Sprites::get().find(sprite_);
    // An unknown sprite, or one that lists no frames, counts as 1, so the result is never 0.
    return s ? std::max(1, s->frames) : 1;
}

void Entity::destroy() {
    Runtime::get().destroy(*this);
}

// The entity's own mask comes first, then its type's, then the sprite's shape. With none of them
// the result is an empty shape.
WorldShape Entity::shape_at(double px, double py) const {
    const Shape* local = nullptr;
    // Declared outside the branches because local may point at it until place_shape has run.
    Shape from_sprite;
    if (mask)
        local = &*mask;
    else if (type_ && type_->mask)
        local = &*type_->mask;
    else if (const SpriteInfo* s = Sprites::get().find(sprite_)) {
        if (s->no_shape) return {};
        from_sprite = s->collision_shape();
        local = &from_sprite;
    }
    if (!local) return {};
    return place_shape(*local, px, py, xscale, yscale, angle);
}

WorldShape Entity::shape() const {
    return shape_at(x, y);
}

Box Entity::bbox() const {
    const WorldShape s = shape();
    // An empty shape still gives a box of zero size at the entity's position, so gap() measures
    // from that point.
    if (s.empty) return {x, y, x, y};
    return s.bbox();
}

void Entity::on_draw() {
    draw_self();
}

void Entity::draw_self() {
    if (sprite_.empty()) return;
    draw_sprite_ext(sprite_, frame, x, y, xscale, yscale, angle, blend, alpha);
}

// ---- variables by name ------------------------------------------------------------

namespace {
// Writes to every variable whose name matches, so a name used in both a base and a derived type
// sets both. Ints drop the fraction (2.9 becomes 2), and strings are skipped, which makes set_var
// return false for them.
class SetVisitor : public VarVisitor {
public:
    SetVisitor(const std::string& n, double v) : name(n), value(v) {}
    void visit(const char* n, double& v) override {
        if (name == n) v = value, found = true;
    }
    void visit(const char* n, int& v) override {
        if (name == n) v = static_cast<int>(value), found = true;
    }
    void visit(const char* n, bool& v) override {
        if (name == n) v = value != 0, found = true;
    }
    void visit(const char*, std::string&) override {}
    const std::string& name;
    double value;
    bool found = false;
};

// On a repeated name the last visit wins, which under ZR_VARS is the derived type's variable.
// Strings leave the value empty.
class GetVisitor : public VarVisitor {
public:
    explicit GetVisitor(const std::string& n) : name(n) {}
    void visit(const char* n, double& v) override {
        if (name == n) value = v;
    }
    void visit(const char* n, int& v) override {
        if (name == n) value = v;
    }
    void visit(const char* n, bool& v) override {
        if (name == n) value = v ? 1 : 0;
    }
    void visit(const char*, std::string&) override {}
    // A reference, so the visitor must not outlive the caller's string.
    const std::string& name;
    std::optional<double> value;
};
}  // namespace

bool Entity::set_var(const std::string& name, double value) {
    SetVisitor v(name, value);
    vars(v);
    return v.found;
}

std::optional<double> Entity::get_var(const std::string& name) {
    GetVisitor v(name);
    vars(v);
    return v.value;
}

// ---- geometry helpers ---------------------------------------------------------------

double gap(const Entity& a, const Entity& b) {
    return box_gap(a.bbox(), b.bbox());
}

bool place_free(const Entity& e, double x, double y) {
    return rt().place_free(e, x, y);
}

bool point_in(const Entity& e, double px, double py) {
    return e.shape().contains(px, py);
}

// Picks from the bounding box, so the point can lie outside a round or rotated shape.
Vec2 random_point_in_box(const Entity& e) {
    const Box b = e.bbox();
    return {rt().random_range(b.left, b.right), rt().random_range(b.top, b.bottom)};
}

// Tries random positions for the shape, unscaled and unrotated, until it overlaps no living solid
// entity. Only the shape's origin is kept inside the box, so its edges may stick out. Gives
// nullopt once the tries run out.
std::optional<Vec2> free_spot(const Shape& shape, const Box& box, int tries) {
    for (int i = 0; i < tries; ++i) {
        const double x = rt().random_range(box.left, box.right);
        const double y = rt().random_range(box.top, box.bottom);
        const WorldShape s = place_shape(shape, x, y, 1, 1, 0);
        bool free = true;
        for (const Entity* o : rt().entities())
            if (o->alive() && o->solid && s.overlaps(o->shape())) {
                free = false;
                break;
            }
        if (free) return Vec2{x, y};
    }
    return std::nullopt;
}

// From (0, 0) to (0, 10), straight down, atan2 gives -90, which becomes 270.
double point_direction(double x1, double y1, double x2, double y2) {
    double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / M_PI;
    return d < 0 ? d + 360 : d;
}

double point_distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// The shortest turn from b to a, within -180..180: for a = 10 and b = 350, fmod leaves -340, which
// becomes 20.
double angle_difference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// ---- sprites --------------------------------------------------------------------------

Sprites& Sprites::get() {
    static Sprites s;
    return s;
}

void Sprites::add(SpriteInfo info) {
    // std::move is only a cast here, so info.name is still whole when it serves as the key. A
    // sprite of the same name is replaced.
    sprites_[info.name] = std::move(info);
}

const SpriteInfo* Sprites::find(const std::string& name) const {
    if (name.empty()) return nullptr;
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

// ---- rooms ----------------------------------------------------------------------------

RoomRegistry& RoomRegistry::get() {
    static RoomRegistry r;
    return r;
}

void RoomRegistry::define(RoomDef def) {
    // Copied first because def is moved from on the next line.
    const std::string name = def.name;
    defs_[name] = std::move(def);
}

void RoomRegistry::set_order(std::vector<std::string> order) {
    order_ = std::move(order);
}

const RoomDef* RoomRegistry::find(const std::string& name) {
    auto it = defs_.find(name);
    if (it != defs_.end()) return &it->second;
    for (const auto& n : order_)
        if (n == name) {
            RoomDef& p = placeholders_[name];
            // An empty name marks an entry just created by the line above, so later lookups do not
            // place the object again.
            if (p.name.empty()) {
                p.name = name;
                if (!placeholder_type_.empty()) p.place(placeholder_type_, 640, 360);
            }
            return &p;
        }
    return nullptr;
}

bool RoomRegistry::known(const std::string& name) {
    return find(name) != nullptr;
}

std::string RoomRegistry::next_of(const std::string& name) const {
    // Writing i + 1 < size() avoids the wrap-around that size() - 1 would have on an empty order.
    // The last room and unknown names give an empty string.
    for (size_t i = 0; i + 1 < order_.size(); ++i)
        if (order_[i] == name) return order_[i + 1];
    return {};
}

// ---- drawing calls ----------------------------------------------------------------------

static Renderer* R() {
    return Runtime::get().renderer();
}

// The sub-image is floored rather than cast directly, so 2.9 picks 2 and -0.25 picks -1 instead of
// 0.
void draw_sprite(const std::string& name, double sub, double x, double y) {
    if (Renderer* r = R())
        r->sprite(name, static_cast<int>(std::floor(sub)), x, y, 1, 1, 0, 0xFFFFFF, 1);
}
void draw_sprite_ext(const std::string& name, double sub, double x, double y, double xs, double ys,
                     double angle, uint32_t blend, double alpha) {
    if (Renderer* r = R())
        r->sprite(name, static_cast<int>(std::floor(sub)), x, y, xs, ys, angle, blend, alpha);
}
void draw_sprite_stretched(const std::string& name, double sub, double x, double y, double w,
                           double h, uint32_t blend, double alpha) {
    if (Renderer* r = R())
        r->sprite_stretched(name, static_cast<int>(std::floor(sub)), x, y, w, h, blend, alpha);
}
void draw_sprite_part(const std::string& name, double sub, double left, double top, double w,
                      double h, double x, double y, double xs, double ys, uint32_t blend,
                      double alpha) {
    if (Renderer* r = R())
        r->sprite_part(name, static_cast<int>(std::floor(sub)), left, top, w, h, x, y, xs, ys,
                       blend, alpha);
}
void draw_line(double x1, double y1, double x2, double y2, double width, uint32_t color,
               double alpha) {
    if (Renderer* r = R()) r->line(x1, y1, x2, y2, width, color, alpha);
}
void draw_rect(double x1, double y1, double x2, double y2, uint32_t color, double alpha,
               bool outline) {
    if (Renderer* r = R()) r->rect(x1, y1, x2, y2, color, alpha, outline);
}
void draw_circle(double x, double y, double r, uint32_t color, double alpha, bool outline) {
    if (Renderer* rr = R()) rr->circle(x, y, r, color, alpha, outline);
}
void draw_text(const std::string& s, double x, double y, const TextStyle& st) {
    if (Renderer* r = R()) r->text(s, x, y, st);
}

}  // namespace zr

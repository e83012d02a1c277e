/*
 * Runs a Box2D world behind the entities and converts between its units and the game's: pixels and
 * degrees per frame outside, metres, radians and seconds inside. create_body() ties an entity to a
 * body through a BodyRec, step() advances the world, and sync_entities() copies positions and
 * angles back. Filter decides which bodies may meet, and Listener counts contacts for
 * touching_pairs(). Joints are handed out as numbers, looked up in a map that also drops them when
 * Box2D destroys them along with a body.
 */
#include "runtime/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "runtime/api.h"
#include "runtime/runtime.h"
#include "runtime/sprites.h"

namespace zr {

// Links a body and its entity: the body's user data and the entity's body_ both point at it.
// create_body() allocates it and destroy_body() deletes it. The entity is kept as an id and looked
// up when needed, so one that is gone is noticed.
struct BodyRec {
    b2Body* body = nullptr;
    int entity = 0;
    int group = 0;
    // Position in pixels before the latest step.
    double prev_x = 0, prev_y = 0;
};

namespace {
constexpr double kDeg = M_PI / 180.0;
// Every frame steps the world by the same time, whatever the frame rate: a
// body covers as many pixels per frame, and an impulse or force changes its
// speed in pixels per frame by as much, at 30, 40 and 60 fps.
constexpr double kStepsPerSecond = 60;

// Asked by Box2D whether two bodies whose boxes overlap should get a contact at all.
class Filter : public b2ContactFilter {
public:
    explicit Filter(Runtime& rt) : rt_(rt) {}
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        auto* ra = reinterpret_cast<BodyRec*>(fa->GetBody()->GetUserData().pointer);
        auto* rb = reinterpret_cast<BodyRec*>(fb->GetBody()->GetUserData().pointer);
        if (!ra || !rb || ra == rb) return false;
        // Bodies sharing a group collide when it is positive and pass through each other when it
        // is negative. With group 0 or two different groups the entity types decide.
        if (ra->group != 0 && ra->group == rb->group) return ra->group > 0;
        Entity* a = rt_.find(ra->entity);
        Entity* b = rt_.find(rb->entity);
        if (!a || !b) return false;
        // One side having a handler for the other is enough. Without a handler on either side the
        // bodies pass through each other.
        return a->type().handles(b->type()) || b->type().handles(a->type());
    }

private:
    Runtime& rt_;
};

// Counts contacts per pair of entities, as bodies with several shapes can touch in several places
// at once.
class Listener : public b2ContactListener {
public:
    std::map<std::pair<int, int>, int> touching;
    void BeginContact(b2Contact* c) override { add(c, 1); }
    void EndContact(b2Contact* c) override { add(c, -1); }

private:
    void add(b2Contact* c, int d) {
        auto* ra = reinterpret_cast<BodyRec*>(c->GetFixtureA()->GetBody()->GetUserData().pointer);
        auto* rb = reinterpret_cast<BodyRec*>(c->GetFixtureB()->GetBody()->GetUserData().pointer);
        if (!ra || !rb) return;
        // The smaller id goes first, so (7, 3) and (3, 7) share one entry. If two shapes touch,
        // the count is 2, and the pair stays until both contacts have ended.
        const std::pair<int, int> key{std::min(ra->entity, rb->entity),
                                      std::max(ra->entity, rb->entity)};
        int& n = touching[key];
        n += d;
        if (n <= 0) touching.erase(key);
    }
};
}  // namespace

// Holds the world and what hangs on it. It is also the world's destruction listener, which keeps
// the joint map true.
struct Physics::Impl : b2DestructionListener {
    Runtime* rt = nullptr;
    std::unique_ptr<b2World> world;
    std::unique_ptr<Filter> filter;
    Listener listener;
    // The world owns the joints; the map only finds them by number.
    std::map<int, b2Joint*> joints;
    int next_joint = 1;
    double ppm = 50;

    // Box2D calls this for joints that go because one of their bodies is destroyed, but not for an
    // explicit DestroyJoint().
    void SayGoodbye(b2Joint* j) override {
        joints.erase(static_cast<int>(j->GetUserData().pointer));
    }
    void SayGoodbye(b2Fixture*) override {}

    // Scales without turning y round, so y points down in the world too and a positive body angle
    // turns clockwise on screen.
    b2Vec2 m(double px, double py) const { return b2Vec2(float(px / ppm), float(py / ppm)); }
    static double step_seconds() { return 1.0 / kStepsPerSecond; }
    // At 50 pixels per metre, 5 pixels per frame are 5 * 60 / 50 = 6 metres per second.
    double vel_to_b2(double pxf) const { return pxf * kStepsPerSecond / ppm; }
    double vel_from_b2(double ms) const { return ms * ppm / kStepsPerSecond; }
    // 3 degrees per frame are 180 degrees, or pi radians, per second.
    static double ang_to_b2(double deg_per_frame) { return deg_per_frame * kDeg * kStepsPerSecond; }
    static double ang_from_b2(double rad_s) { return rad_s / kDeg / kStepsPerSecond; }
};

// The filter must exist before reset(), which hands it to the new world.
Physics::Physics(Runtime& rt) : rt_(rt), impl_(std::make_unique<Impl>()) {
    impl_->rt = &rt;
    impl_->filter = std::make_unique<Filter>(rt);
    reset({});
}

Physics::~Physics() {
    impl_->joints.clear();
    // The world goes first, while the filter and listener it points to still exist.
    impl_->world.reset();
}

// Replaces the world and with it the bodies and joints. Entities must have given up their bodies
// before, or their body_ would point into the old world. next_joint goes on counting, so an old
// joint number stays unknown.
void Physics::reset(const PhysicsSettings& s) {
    impl_->joints.clear();
    impl_->listener.touching.clear();
    settings_ = s;
    paused_ = false;
    // A scale of 0 or less falls back to 50, since every conversion divides or multiplies by it.
    impl_->ppm = s.pixels_per_metre > 0 ? s.pixels_per_metre : 50;
    impl_->world = std::make_unique<b2World>(b2Vec2(float(s.gravity_x), float(s.gravity_y)));
    impl_->world->SetContactFilter(impl_->filter.get());
    impl_->world->SetContactListener(&impl_->listener);
    impl_->world->SetDestructionListener(impl_.get());
}

// Notes where the bodies are before moving them, for sync_entities() and phy_prev_x/y(). It
// doesn't touch the entities.
void Physics::step() {
    for (b2Body* b = impl_->world->GetBodyList(); b; b = b->GetNext()) {
        auto* r = reinterpret_cast<BodyRec*>(b->GetUserData().pointer);
        r->prev_x = b->GetPosition().x * impl_->ppm;
        r->prev_y = b->GetPosition().y * impl_->ppm;
    }
    // 8 rounds for velocities and 3 for positions: more make stacks and joints stiffer but cost
    // time.
    impl_->world->Step(float(Impl::step_seconds()), 8, 3);
}

// Overwrites x, y and angle of entities with a body, so plain writes to these are lost;
// set_position() and set_body_angle() move the body as well.
void Physics::sync_entities() {
    for (b2Body* b = impl_->world->GetBodyList(); b; b = b->GetNext()) {
        auto* r = reinterpret_cast<BodyRec*>(b->GetUserData().pointer);
        Entity* e = rt_.find(r->entity);
        if (!e) continue;
        e->xprevious = r->prev_x;
        e->yprevious = r->prev_y;
        e->x = b->GetPosition().x * impl_->ppm;
        e->y = b->GetPosition().y * impl_->ppm;
        // Entity angles run opposite to body angles: a body at 90 degrees gives -90.
        e->angle = -b->GetAngle() / kDeg;
    }
}

// Adds one fixture, with the shape scaled by the entity's scale at this moment. Changing the scale
// later doesn't alter the fixture.
static void add_shape(b2Body* body, const Shape& s, const Entity& e, const BodyDef& def,
                      double ppm) {
    b2FixtureDef fd;
    fd.density = float(def.density);
    fd.friction = float(def.friction);
    fd.restitution = float(def.restitution);
    fd.isSensor = def.sensor;
    const double xs = e.xscale, ys = e.yscale;
    if (s.kind == Shape::Circle) {
        b2CircleShape c;
        c.m_p.Set(float(s.cx * xs / ppm), float(s.cy * ys / ppm));
        // A circle can't become an ellipse, so the larger scale counts. Radius 10 with scales 2
        // and -3 gives 30 pixels, 0.6 metres at 50 per metre. The floor of half a pixel keeps the
        // radius above zero.
        c.m_radius = float(std::max(0.5, s.r * std::max(std::fabs(xs), std::fabs(ys))) / ppm);
        fd.shape = &c;
        body->CreateFixture(&fd);
        return;
    }
    b2Vec2 pts[b2_maxPolygonVertices];
    // Points beyond Box2D's limit are left out.
    const int n = std::min<int>(int(s.points.size()), b2_maxPolygonVertices);
    if (n < 3) return;
    for (int i = 0; i < n; ++i)
        pts[i].Set(float(s.points[size_t(i)].x * xs / ppm),
                   float(s.points[size_t(i)].y * ys / ppm));
    // Box2D asserts on a degenerate polygon: skip it rather than abort.
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const b2Vec2& a = pts[i];
        const b2Vec2& b = pts[(i + 1) % n];
        // The sum is twice the signed area. A mirrored scale reverses the winding and its sign,
        // hence fabs() below.
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    // With Box2D's usual slop of 0.005 the limit is 0.0001 square metres, a quarter of a square
    // pixel at 50 per metre.
    if (std::fabs(area) * 0.5 < 4.0 * b2_linearSlop * b2_linearSlop) return;
    b2PolygonShape p;
    // Set() builds the convex hull, so dents in the outline are filled.
    p.Set(pts, n);
    fd.shape = &p;
    body->CreateFixture(&fd);
}

// Replaces an existing body, which also ends that body's joints. Like destroy_body(), it must not
// run inside step(): Box2D forbids changes to the world while it is stepping.
void Physics::create_body(Entity& e, const BodyDef& def) {
    if (e.body_) destroy_body(e);
    b2BodyDef bd;
    bd.type = def.kind == BodyKind::Static      ? b2_staticBody
              : def.kind == BodyKind::Kinematic ? b2_kinematicBody
                                                : b2_dynamicBody;
    bd.position = impl_->m(e.x, e.y);
    bd.angle = float(-e.angle * kDeg);
    bd.linearDamping = float(def.linear_damping);
    bd.angularDamping = float(def.angular_damping);
    bd.fixedRotation = def.fixed_rotation;
    bd.bullet = def.bullet;
    // step() and sync_entities() read the record of every body without a null test, so bodies in
    // this world must be created with one.
    auto* rec = new BodyRec;
    rec->entity = e.id();
    rec->group = def.group;
    rec->prev_x = e.x;
    rec->prev_y = e.y;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(rec);
    b2Body* body = impl_->world->CreateBody(&bd);
    rec->body = body;
    e.body_ = rec;
    if (!def.shapes.empty()) {
        for (const Shape& s : def.shapes) add_shape(body, s, e, def, impl_->ppm);
    } else {
        Shape s;
        // Without shapes in the definition the first of these is used: the entity's own mask, its
        // type's mask, the sprite's collision shape, a small box around the origin.
        if (e.mask)
            s = *e.mask;
        else if (e.type().mask)
            s = *e.type().mask;
        else if (const SpriteInfo* si = Sprites::get().find(e.sprite()))
            s = si->collision_shape();
        else
            s = Shape::box(-8, -8, 8, 8);
        add_shape(body, s, e, def, impl_->ppm);
    }
}

// Does nothing without a body, so calling it twice is harmless.
void Physics::destroy_body(Entity& e) {
    BodyRec* rec = e.body_;
    if (!rec) return;
    e.body_ = nullptr;
    // Ends the body's contacts and joints. Box2D calls EndContact() and SayGoodbye() from here,
    // and the listener still reads the record, so it is deleted last.
    if (rec->body && impl_->world) impl_->world->DestroyBody(rec->body);
    // Contacts of the body are gone with it.
    for (auto it = impl_->listener.touching.begin(); it != impl_->listener.touching.end();)
        it = (it->first.first == rec->entity || it->first.second == rec->entity)
                 ? impl_->listener.touching.erase(it)
                 : std::next(it);
    delete rec;
}

// Box2D remembers a filter decision for as long as a contact lasts. This marks the present
// contacts to be asked about again in the next step.
void Physics::refilter(Entity& e) {
    if (!e.body_) return;
    for (b2Fixture* f = e.body_->body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

// Lists each touching pair once, smaller id first, sensors included.
std::vector<std::pair<int, int>> Physics::touching_pairs() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& [k, n] : impl_->listener.touching)
        if (n > 0) out.push_back(k);
    return out;
}

// ---- entity physics calls --------------------------------------------------------------

static Physics::Impl& P() {
    return Runtime::get().physics().impl();
}

void Entity::make_body(const BodyDef& def) {
    Runtime::get().physics().create_body(*this, def);
}
void Entity::remove_body() {
    Runtime::get().physics().destroy_body(*this);
}

// Changes the velocity at once. The point is in canvas pixels, but the impulse is in Box2D's own
// units; away from the centre of mass it also adds spin.
void Entity::impulse(double px, double py, double ix, double iy) {
    if (!body_) return;
    body_->body->ApplyLinearImpulse(b2Vec2(float(ix), float(iy)), P().m(px, py), true);
}

// Works during the next step only, so a lasting push needs a call every frame. Force 60 on mass 1
// adds 60 / 60 = 1 metre per second per step.
void Entity::force(double fx, double fy) {
    if (!body_) return;
    body_->body->ApplyForceToCenter(b2Vec2(float(fx), float(fy)), true);
}

void Entity::force_at(double px, double py, double fx, double fy) {
    if (!body_) return;
    body_->body->ApplyForce(b2Vec2(float(fx), float(fy)), P().m(px, py), true);
}

// A positive torque turns clockwise on screen, which lowers the entity's angle.
void Entity::torque(double t) {
    if (body_) body_->body->ApplyTorque(float(t), true);
}

// Jumps there without a path between, keeping the velocity. SetTransform() doesn't wake a sleeping
// body, which would then hang where it was put.
void Entity::set_position(double nx, double ny) {
    x = nx;
    y = ny;
    if (body_) {
        body_->body->SetTransform(P().m(nx, ny), body_->body->GetAngle());
        body_->body->SetAwake(true);
    }
}

// In pixels per frame. Without a body the values go to hspeed and vspeed, so callers needn't know
// which kind of entity they have.
void Entity::set_velocity(double vx_, double vy_) {
    if (!body_) {
        hspeed = vx_;
        vspeed = vy_;
        return;
    }
    body_->body->SetLinearVelocity(b2Vec2(float(P().vel_to_b2(vx_)), float(P().vel_to_b2(vy_))));
    // Box2D wakes a body by itself only for a velocity other than zero.
    body_->body->SetAwake(true);
}

// Passes the other component through vy(), so only one axis changes.
void Entity::set_vx(double v) {
    set_velocity(v, vy());
}
void Entity::set_vy(double v) {
    set_velocity(vx(), v);
}

double Entity::vx() const {
    return body_ ? P().vel_from_b2(body_->body->GetLinearVelocity().x) : hspeed;
}
double Entity::vy() const {
    return body_ ? P().vel_from_b2(body_->body->GetLinearVelocity().y) : vspeed;
}
double Entity::body_speed() const {
    return std::hypot(vx(), vy());
}

// Degrees from 0 up to 360, counterclockwise on screen, with vy negated because y points down.
// Moving straight up gives 90; straight down gives -90, returned as 270.
double Entity::motion_angle() const {
    const double a = std::atan2(-vy(), vx()) / kDeg;
    return a < 0 ? a + 360 : a;
}

// In the body's clockwise sense: an entity angle of 30 is a body angle of -30.
double Entity::body_angle() const {
    return body_ ? body_->body->GetAngle() / kDeg : -angle;
}

// Sets both sides at once, so the entity is right before the next sync_entities().
void Entity::set_body_angle(double deg) {
    angle = -deg;
    if (body_) {
        body_->body->SetTransform(body_->body->GetPosition(), float(deg * kDeg));
        body_->body->SetAwake(true);
    }
}

double Entity::angular_velocity() const {
    if (!body_) return 0;
    return Physics::Impl::ang_from_b2(body_->body->GetAngularVelocity());
}

// Takes degrees per frame, clockwise: 6 makes a full turn in 60 frames.
void Entity::set_angular_velocity(double degs) {
    if (!body_) return;
    body_->body->SetAngularVelocity(float(Physics::Impl::ang_to_b2(degs)));
    body_->body->SetAwake(true);
}

void Entity::set_fixed_rotation(bool on) {
    // Box2D also stops the present spin when this changes.
    if (body_) body_->body->SetFixedRotation(on);
}
void Entity::set_bullet(bool on) {
    if (body_) body_->body->SetBullet(on);
}
// The group lives in the record, so it is lost with the body and ignored without one.
void Entity::set_group(int group) {
    if (!body_) return;
    body_->group = group;
    Runtime::get().physics().refilter(*this);
}
void Entity::set_awake(bool awake) {
    if (body_) body_->body->SetAwake(awake);
}
// Static and kinematic bodies report 0 as well.
double Entity::mass() const {
    return body_ ? body_->body->GetMass() : 0;
}
double Entity::phy_prev_x() const {
    return body_ ? body_->prev_x : xprevious;
}
double Entity::phy_prev_y() const {
    return body_ ? body_->prev_y : yprevious;
}

// ---- joints ------------------------------------------------------------------------

static int add_joint(b2JointDef& def) {
    // Numbers start at 1, leaving 0 to mean that no joint was made. The number is stored in the
    // joint too, which is how SayGoodbye() finds its entry.
    Physics::Impl& p = P();
    const int id = p.next_joint++;
    def.userData.pointer = static_cast<uintptr_t>(id);
    p.joints[id] = p.world->CreateJoint(&def);
    return id;
}

static b2Joint* joint(int id) {
    auto& j = P().joints;
    auto it = j.find(id);
    return it == j.end() ? nullptr : it->second;
}

// Pins both bodies together at a point in canvas pixels. Initialize() takes their present angles
// as angle 0, so they must be in their starting pose, and the limits count from there.
int joint_hinge(Entity& a, Entity& b, double ax, double ay, const HingeOpts& o) {
    if (!a.body_rec() || !b.body_rec()) return 0;
    b2RevoluteJointDef d;
    d.Initialize(a.body_rec()->body, b.body_rec()->body, P().m(ax, ay));
    d.enableLimit = o.limit;
    d.lowerAngle = float(o.lower * kDeg);
    d.upperAngle = float(o.upper * kDeg);
    d.enableMotor = o.motor;
    d.motorSpeed = float(Physics::Impl::ang_to_b2(o.motor_speed));
    d.maxMotorTorque = float(o.max_torque);
    // When false, Box2D drops contacts between the two bodies, so they don't show up in
    // touching_pairs() either.
    d.collideConnected = o.collide;
    return add_joint(d);
}

// Lets b slide along an axis fixed to a, so the axis turns with a. Limits are pixels from the
// present position: 100 becomes 2 metres at 50 per metre.
int joint_slider(Entity& a, Entity& b, double ax, double ay, const SliderOpts& o) {
    if (!a.body_rec() || !b.body_rec()) return 0;
    b2PrismaticJointDef d;
    b2Vec2 axis(float(o.axis_x), float(o.axis_y));
    // An axis of length 0 has no direction; up on the screen is used instead.
    if (axis.Normalize() == 0) axis.Set(0, -1);
    d.Initialize(a.body_rec()->body, b.body_rec()->body, P().m(ax, ay), axis);
    d.enableLimit = o.limit;
    d.lowerTranslation = float(o.lower / P().ppm);
    d.upperTranslation = float(o.upper / P().ppm);
    d.enableMotor = o.motor;
    d.motorSpeed = float(P().vel_to_b2(o.motor_speed));
    d.maxMotorForce = float(o.max_force);
    d.collideConnected = o.collide;
    return add_joint(d);
}

// Holds the two points at most max_len pixels apart and leaves them free below that.
int joint_rope(Entity& a, Entity& b, double ax, double ay, double bx, double by, double max_len,
               bool collide) {
    if (!a.body_rec() || !b.body_rec()) return 0;
    b2DistanceJointDef d;
    d.Initialize(a.body_rec()->body, b.body_rec()->body, P().m(ax, ay), P().m(bx, by));
    d.minLength = 0;
    d.maxLength = float(max_len / P().ppm);
    // Initialize() sets the length to the present distance, which may exceed the rope's maximum.
    d.length = std::min(d.length, d.maxLength);
    d.stiffness = 0;
    d.damping = 0;
    d.collideConnected = collide;
    return add_joint(d);
}

int joint_weld(Entity& a, Entity& b, double ax, double ay, const WeldOpts& o) {
    if (!a.body_rec() || !b.body_rec()) return 0;
    b2WeldJointDef d;
    d.Initialize(a.body_rec()->body, b.body_rec()->body, P().m(ax, ay));
    // Otherwise the weld keeps the angle between the bodies as Initialize() found it.
    if (!o.keep_current_angle) d.referenceAngle = float(o.reference_angle * kDeg);
    if (o.frequency_hz > 0) {
        float k = 0, c = 0;
        // Turns frequency and damping ratio into stiffness using the bodies' inertia, so it has to
        // follow Initialize(), which fills in bodyA and bodyB. A frequency of 0 leaves the weld
        // rigid.
        b2AngularStiffness(k, c, float(o.frequency_hz), float(o.damping_ratio), d.bodyA, d.bodyB);
        d.stiffness = k;
        d.damping = c;
    }
    d.collideConnected = o.collide;
    return add_joint(d);
}

// Keeps two points at their present distance: as a rigid rod with frequency 0, as a spring around
// that length above 0.
int joint_distance(Entity& a, Entity& b, double ax, double ay, double bx, double by,
                   double frequency_hz, double damping_ratio, bool collide) {
    if (!a.body_rec() || !b.body_rec()) return 0;
    b2DistanceJointDef d;
    d.Initialize(a.body_rec()->body, b.body_rec()->body, P().m(ax, ay), P().m(bx, by));
    if (frequency_hz > 0) {
        float k = 0, c = 0;
        b2LinearStiffness(k, c, float(frequency_hz), float(damping_ratio), d.bodyA, d.bodyB);
        d.stiffness = k;
        d.damping = c;
        // Initialize() pins the length between equal bounds, which makes the
        // joint rigid whatever its stiffness: a spring stretches and shrinks.
        d.minLength = 0;
        d.maxLength = b2_maxFloat;
    }
    d.collideConnected = collide;
    return add_joint(d);
}

void joint_destroy(int id) {
    if (b2Joint* j = joint(id)) {
        // DestroyJoint() doesn't call SayGoodbye(), so the entry is removed here.
        P().joints.erase(id);
        P().world->DestroyJoint(j);
    }
}

// Turns false by itself when either body is destroyed.
bool joint_exists(int id) {
    return joint(id) != nullptr;
}

// Hinges each body to the next at the upper one's position, so three bodies give two entries. A
// null entity or one without a body gives 0 in its place, which keeps entry i the link between
// bodies i and i + 1.
std::vector<int> joint_chain(const std::vector<Entity*>& bodies, const HingeOpts& o) {
    std::vector<int> out;
    for (size_t i = 0; i + 1 < bodies.size(); ++i) {
        Entity* upper = bodies[i];
        Entity* lower = bodies[i + 1];
        out.push_back(upper && lower ? joint_hinge(*upper, *lower, upper->x, upper->y, o) : 0);
    }
    return out;
}

// Also switches the limit on. Degrees for a hinge, pixels for a slider; other joints are left
// alone.
void joint_set_limits(int id, double lower, double upper) {
    b2Joint* j = joint(id);
    if (!j) return;
    // Box2D requires lower <= upper: 30 and -30 become -30 to 30.
    if (lower > upper) std::swap(lower, upper);
    if (j->GetType() == e_revoluteJoint) {
        auto* r = static_cast<b2RevoluteJoint*>(j);
        r->SetLimits(float(lower * kDeg), float(upper * kDeg));
        r->EnableLimit(true);
    } else if (j->GetType() == e_prismaticJoint) {
        auto* p = static_cast<b2PrismaticJoint*>(j);
        p->SetLimits(float(lower / P().ppm), float(upper / P().ppm));
        p->EnableLimit(true);
    } else {
        return;
    }
    // Sleeping bodies wouldn't move into the new limits.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void joint_enable_limit(int id, bool on) {
    b2Joint* j = joint(id);
    if (!j) return;
    if (j->GetType() == e_revoluteJoint)
        static_cast<b2RevoluteJoint*>(j)->EnableLimit(on);
    else if (j->GetType() == e_prismaticJoint)
        static_cast<b2PrismaticJoint*>(j)->EnableLimit(on);
    else
        return;
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

bool joint_limited(int id) {
    b2Joint* j = joint(id);
    if (!j) return false;
    if (j->GetType() == e_revoluteJoint) return static_cast<b2RevoluteJoint*>(j)->IsLimitEnabled();
    if (j->GetType() == e_prismaticJoint)
        return static_cast<b2PrismaticJoint*>(j)->IsLimitEnabled();
    return false;
}

// The angle of b relative to a since the joint was made, in degrees, clockwise positive. Returns 0
// for anything but a hinge.
double joint_angle(int id) {
    b2Joint* j = joint(id);
    if (!j || j->GetType() != e_revoluteJoint) return 0;
    return static_cast<b2RevoluteJoint*>(j)->GetJointAngle() / kDeg;
}

// Pixels moved along the slider's axis, negative when moved against it.
double joint_translation(int id) {
    b2Joint* j = joint(id);
    if (!j || j->GetType() != e_prismaticJoint) return 0;
    return static_cast<b2PrismaticJoint*>(j)->GetJointTranslation() * P().ppm;
}

// Degrees per frame for a hinge, pixels per frame for a slider. It shows only while the motor is
// enabled, and within the torque or force given when the joint was made.
void joint_set_motor_speed(int id, double speed) {
    b2Joint* j = joint(id);
    if (!j) return;
    if (j->GetType() == e_revoluteJoint)
        static_cast<b2RevoluteJoint*>(j)->SetMotorSpeed(float(Physics::Impl::ang_to_b2(speed)));
    else if (j->GetType() == e_prismaticJoint)
        static_cast<b2PrismaticJoint*>(j)->SetMotorSpeed(float(P().vel_to_b2(speed)));
}

void joint_enable_motor(int id, bool on) {
    b2Joint* j = joint(id);
    if (!j) return;
    if (j->GetType() == e_revoluteJoint)
        static_cast<b2RevoluteJoint*>(j)->EnableMotor(on);
    else if (j->GetType() == e_prismaticJoint)
        static_cast<b2PrismaticJoint*>(j)->EnableMotor(on);
}

}  // namespace zr

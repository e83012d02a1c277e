// The physics world behind the runtime: contact filter, touch dispatch,
// joints, pause, fast bodies, wrap-around.
#include <cmath>
#include <vector>

#include "tests/harness.h"

namespace {

// A ball of radius 10 px whose hits are counted from outside, by the floor's touch handler. The
// ball declares no handler itself, so that one registration on the floor is what makes the pair
// collide.
struct obj_p_ball : zr::Entity {
    ZR_ENTITY(obj_p_ball, zr::Entity)
    int hits = 0;
    std::string last;
    ZR_VARS(hits)
};
ZR_DEFINE(obj_p_ball) {
    t.mask = zr::Shape::circle(0, 0, 10);
    t.body = zr::BodyDef{.density = 1, .friction = 0.1};
}

struct obj_p_ghost : zr::Entity {  // no handler with the floor: passes through
    ZR_ENTITY(obj_p_ghost, zr::Entity)
};
// Same radius as the ball, and a default body that falls under gravity, so the missing handler is
// what sets the two apart in the floor tests.
ZR_DEFINE(obj_p_ghost) {
    t.mask = zr::Shape::circle(0, 0, 10);
    t.body = zr::BodyDef{};
}

struct obj_p_floor : zr::Entity {
    ZR_ENTITY(obj_p_floor, zr::Entity)
    int hits = 0;
    // Raises both counters in one call, so a test can check that each contact reached both sides
    // once.
    void touch_ball(obj_p_ball& b) {
        ++hits;
        ++b.hits;
    }
};
ZR_DEFINE(obj_p_floor) {
    // Placed at (640, 600), the floor spans x 40 to 1240 with its top at y 590, so a ball of
    // radius 10 rests at y 580.
    t.mask = zr::Shape::box(-600, -10, 600, 10);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
    // The handler's parameter type names the other party, so this line covers floor and ball and
    // nothing else.
    t.touch(&obj_p_floor::touch_ball);
}

struct obj_p_box : zr::Entity {
    ZR_ENTITY(obj_p_box, zr::Entity)
};
ZR_DEFINE(obj_p_box) {
    t.mask = zr::Shape::box(-20, -20, 20, 20);
    t.body = zr::BodyDef{.density = 1};
}

struct obj_p_anchor : zr::Entity {
    ZR_ENTITY(obj_p_anchor, zr::Entity)
};
// Static, so joints can hang from it without gravity or their pull moving it.
ZR_DEFINE(obj_p_anchor) {
    t.mask = zr::Shape::box(-5, -5, 5, 5);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

struct obj_p_ship : zr::Entity {
    ZR_ENTITY(obj_p_ship, zr::Entity)
    int cree = 0;
    ZR_VARS(cree)
    void take_over(zr::Entity& from) override { cree = static_cast<obj_p_ship&>(from).cree; }
};
ZR_DEFINE(obj_p_ship) {
    t.mask = zr::Shape::box(-10, -10, 10, 10);
    t.body = zr::BodyDef{};
}

void rooms() {
    // The fixture calls this before each test; the flag keeps the two rooms from being defined
    // more than once per process.
    static bool done = false;
    if (done) return;
    done = true;
    zr::RoomDef r;
    r.name = "room_p_fall";
    r.physics.gravity_y = 10;
    r.place("obj_p_floor", 640, 600);
    zr::RoomRegistry::get().define(r);
    zr::RoomDef z;
    // Gravity is left at its default here. The tests in this room expect bodies to coast at a
    // steady speed.
    z.name = "room_p_zero";
    zr::RoomRegistry::get().define(z);
}

class Physics : public ::testing::Test {
protected:
    void SetUp() override { rooms(); }
};

TEST_F(Physics, APairWithAHandlerCollidesAndTouchesEveryFrameOthersPassThrough) {
    zt::Sim sim;
    sim.start("room_p_fall");
    auto* ball = zr::spawn<obj_p_ball>(600, 500);
    auto* ghost = zr::spawn<obj_p_ghost>(700, 500);
    sim.run(120);
    EXPECT_NEAR(ball->y, 580, 2) << "rests on the floor";
    EXPECT_GT(ghost->y, 700) << "no handler: falls through";
    const int hits = ball->hits;
    // At 10 m/s^2 and 50 px per metre, the 80 px drop takes about 34 of the 120 frames, leaving
    // some 86 frames of contact.
    EXPECT_GT(hits, 60);
    sim.run(10);
    EXPECT_EQ(ball->hits, hits + 10) << "the touch handler runs every frame of contact";
    EXPECT_EQ(sim.first<obj_p_floor>()->hits, ball->hits);
}

TEST_F(Physics, GroupsOverrideTheHandlerRule) {
    zt::Sim sim;
    sim.start("room_p_fall");
    auto* ball = zr::spawn<obj_p_ball>(600, 500);
    // The handler for this pair stays registered. The shared negative group overrules it, so the
    // ball falls through and no touch is counted.
    ball->set_group(-1);
    sim.first<obj_p_floor>()->set_group(-1);
    auto* ghost = zr::spawn<obj_p_ghost>(700, 500);
    ghost->set_group(2);
    sim.first<obj_p_floor>()->set_group(-1);
    sim.run(120);
    EXPECT_GT(ball->y, 700) << "same negative group never collides";
    EXPECT_EQ(ball->hits, 0);
}

TEST_F(Physics, PauseStopsStepsAndContactsButDirectSetsApply) {
    zt::Sim sim;
    sim.start("room_p_fall");
    auto* ball = zr::spawn<obj_p_ball>(600, 400);
    sim.run(10);
    zr::physics_pause(true);
    const double y = ball->y;
    sim.run(10);
    // Exact equality is meant: with no step taken, the position must not change at all.
    EXPECT_EQ(ball->y, y);
    // y 580 is the resting height, so the ball touches the floor at once. The first unpaused
    // frames can then count hits without a fall.
    ball->set_position(100, 580);  // onto the floor while paused
    sim.run(1);
    EXPECT_EQ(ball->x, 100);
    EXPECT_EQ(ball->hits, 0) << "no contact dispatch while paused";
    zr::physics_pause(false);
    sim.run(2);
    EXPECT_GT(ball->hits, 0);
}

TEST_F(Physics, FixedRotationSwitchesAtRunTime) {
    zt::Sim sim;
    sim.start("room_p_zero");
    auto* b = zr::spawn<obj_p_box>(640, 360);
    b->set_fixed_rotation(true);
    // The push is horizontal and 20 px above the centre, so it has a lever arm. Fixed rotation
    // must swallow the spin while still letting the box drift.
    b->impulse(640, 340, 5, 0);  // off-centre: would spin
    sim.run(10);
    EXPECT_NEAR(b->body_angle(), 0, 1e-6);
    b->set_fixed_rotation(false);
    // The box has drifted right by now, but for a horizontal push only the vertical offset makes
    // torque, and that is still 20 px.
    b->impulse(640, 340, 5, 0);
    sim.run(10);
    EXPECT_GT(std::fabs(b->body_angle()), 1);
    EXPECT_NEAR(b->angle, -b->body_angle(), 1e-6) << "drawn angle is the body angle negated";
}

TEST_F(Physics, FastBodiesAreNotClippedByTheTranslationCap) {
    zt::Sim sim;
    sim.start("room_p_zero");
    auto* b = zr::spawn<obj_p_box>(100, 360);
    b->set_velocity(60, 0);
    sim.run(5);
    // Five frames at 60 px each take it from 100 to 400; the two frames after the rate change add
    // 120 more, to 520.
    EXPECT_NEAR(b->x, 400, 1);
    EXPECT_NEAR(b->vx(), 60, 1e-3);
    sim.rt.set_fps(30);  // pixels per frame hold at any rate
    b->set_velocity(60, 0);
    sim.run(2);
    EXPECT_NEAR(b->x, 520, 1);
}

// The world steps 1/60 s in every frame whatever the frame rate, so speeds,
// impulses, forces, gravity and motors all work per frame alike at 30, 40
// and 60 (a 40 x 40 px box at 50 px per metre weighs 0.64 kg).
TEST_F(Physics, EveryFrameStepsASixtiethOfASecondAtEveryRate) {
    for (int fps : {60, 40, 30}) {
        SCOPED_TRACE(testing::Message() << fps << " fps");
        zt::Sim sim;
        // Set before the room starts, so that every frame of the run, the first included, uses
        // this rate.
        sim.rt.forced_fps = fps;
        sim.start("room_p_fall");  // gravity 10 m/s^2
        ASSERT_EQ(zr::fps(), fps);
        auto* kicked = zr::spawn<obj_p_box>(100, 100);
        auto* pushed = zr::spawn<obj_p_box>(300, 100);
        auto* dropped = zr::spawn<obj_p_ghost>(500, 100);
        auto* pin = zr::spawn<obj_p_anchor>(800, 300);
        auto* wheel = zr::spawn<obj_p_box>(800, 300);
        const int motor = zr::joint_hinge(*pin, *wheel, 800, 300,
                                          {.motor = true, .motor_speed = 2, .max_torque = 1e6});
        // 7.68 / 0.64 kg = 12 m/s, which is 600 px per second or 10 px per step. Applied at the
        // centre, it adds no spin; six frames later x is 160.
        kicked->impulse(100, 100, 7.68, 0);  // 12 m/s: 10 px per frame
        for (int i = 0; i < 6; ++i) {
            // Applied again before each frame, because a force acts for one step. Speeds of 1/6,
            // 2/6 up to 6/6 px add up to 21/6 = 3.5 px.
            pushed->force(7.68, 0);  // 12 m/s^2: 1/6 px per frame more each frame
            sim.run(1);
        }
        EXPECT_NEAR(kicked->vx(), 10, 1e-3);
        EXPECT_NEAR(kicked->x, 160, 0.01);
        EXPECT_NEAR(pushed->vx(), 1, 1e-3);
        EXPECT_NEAR(pushed->x, 303.5, 0.01);  // (1 + 2 + ... + 6) / 6
        // Completes 60 frames for the dropped body and the wheel. Speed grows before position in
        // each step, so the fall is 10 / 3600 * 50 px times 1 + 2 + ... + 60 = 1830, about 254 px.
        sim.run(54);
        // 60 frames of 10 m/s^2: 10 / 60 m/s more in each, 50 px per metre.
        EXPECT_NEAR(dropped->y, 100 + 10.0 / 3600 * 50 * 60 * 61 / 2, 0.05);
        EXPECT_NEAR(zr::joint_angle(motor), 120, 1) << "2 degrees per frame for 60 frames";
        EXPECT_NEAR(wheel->angular_velocity(), 2, 1e-3);
    }
}

TEST_F(Physics, SliderKeepsABodyOnItsAxis) {
    zt::Sim sim;
    sim.start("room_p_zero");
    auto* anchor = zr::spawn<obj_p_anchor>(640, 600);
    auto* b = zr::spawn<obj_p_box>(640, 360);
    zr::joint_slider(*b, *anchor, 640, 360, {.axis_x = 0, .axis_y = -100, .collide = true});
    // Aimed up and to the right, 10 px left of the centre, so a free box would drift sideways and
    // spin. The slider must leave just the upward part.
    b->impulse(630, 360, 40, -20);
    sim.run(30);
    EXPECT_NEAR(b->x, 640, 0.5);
    EXPECT_LT(b->y, 350);
    EXPECT_NEAR(b->body_angle(), 0, 0.5);
}

TEST_F(Physics, RopeKeepsABodyWithinItsLength) {
    zt::Sim sim;
    sim.start("room_p_zero");
    auto* anchor = zr::spawn<obj_p_anchor>(640, 360);
    auto* b = zr::spawn<obj_p_box>(700, 360);
    // The rope is 100 px long and the box starts 60 px away, so it begins slack. Moving down 20 px
    // a frame, the box reaches 100 px after four frames (60 across, 80 down).
    const int j = zr::joint_rope(*anchor, *b, 640, 360, 700, 360, 100);
    b->set_velocity(0, 20);
    double maxd = 0;
    // The distance is sampled after each frame, because an overshoot could be over by the last
    // one.
    for (int i = 0; i < 60; ++i) {
        sim.run(1);
        maxd = std::max(maxd, zr::point_distance(640, 360, b->x, b->y));
    }
    EXPECT_LE(maxd, 102);
    EXPECT_GT(maxd, 95) << "slack until the rope is taut";
    // The anchor is still alive, so this shows that losing one of the two bodies is enough to end
    // the joint.
    b->destroy();
    EXPECT_FALSE(zr::joint_exists(j)) << "a joint ends with either body";
}

TEST_F(Physics, HingeRespectsItsLimitsAndItsMotorTurns) {
    zt::Sim sim;
    sim.start("room_p_fall");
    auto* anchor = zr::spawn<obj_p_anchor>(640, 200);
    auto* arm = zr::spawn<obj_p_box>(680, 200);
    // The arm's centre lies 40 px right of the hinge, so its weight turns it clockwise, which this
    // angle counts as positive.
    const int j =
        zr::joint_hinge(*anchor, *arm, 640, 200, {.limit = true, .lower = -30, .upper = 30});
    sim.run(120);
    EXPECT_NEAR(zr::joint_angle(j), 30, 2) << "gravity swings it down to the clockwise limit";

    auto* wheel = zr::spawn<obj_p_box>(300, 300);
    auto* pin = zr::spawn<obj_p_anchor>(300, 300);
    // The wheel is centred on its pin, so gravity exerts no torque on it and the motor alone sets
    // the angle.
    const int m = zr::joint_hinge(*pin, *wheel, 300, 300,
                                  {.motor = true, .motor_speed = 3, .max_torque = 1e6});
    sim.run(60);
    EXPECT_NEAR(zr::joint_angle(m), 180, 10) << "3 degrees per frame for 60 frames";
}

TEST_F(Physics, AChainHangsLinkByLinkFromItsAnchor) {
    zt::Sim sim;
    sim.start("room_p_fall");
    std::vector<zr::Entity*> chain = {zr::spawn<obj_p_anchor>(640, 100)};
    for (int i = 1; i <= 4; ++i) chain.push_back(zr::spawn<obj_p_box>(640 + 50 * i, 100));
    chain.push_back(zr::spawn<obj_p_ghost>(0, 0));
    chain.back()->remove_body();  // no body: no joint to it
    const std::vector<int> joints = zr::joint_chain(chain);
    // Six entities make five neighbouring pairs. The pair with the bodiless ghost still takes a
    // slot, holding 0, so the indexes keep matching the links. The size is asserted first because
    // the lines below index into the list.
    ASSERT_EQ(joints.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(zr::joint_exists(joints[size_t(i)])) << i;
    EXPECT_EQ(joints[4], 0);
    // Each link swings on the one above it, 50 px apart (each hinge is at
    // the upper body's centre), and the chain swings down.
    double lowest = 0, stretch = 0;
    for (int f = 0; f < 240; ++f) {
        sim.run(1);
        // The last link starts level with the anchor at y 100. Four links of 50 px could hang to y
        // 300 at most, so passing 250 means the chain really swung down.
        lowest = std::max(lowest, chain[4]->y);
        for (size_t i = 1; i <= 4; ++i)
            stretch =
                std::max(stretch, std::abs(zr::point_distance(chain[i - 1]->x, chain[i - 1]->y,
                                                              chain[i]->x, chain[i]->y) -
                                           50));
    }
    EXPECT_LT(stretch, 1);
    EXPECT_GT(lowest, 250);
    // The anchor is static, so the weight of the links must not drag it.
    EXPECT_NEAR(chain[0]->x, 640, 1e-4);
}

TEST_F(Physics, HingeAndSliderLimitsAreSetAndSwitchedAfterCreation) {
    zt::Sim sim;
    sim.start("room_p_fall");
    auto* anchor = zr::spawn<obj_p_anchor>(640, 200);
    auto* arm = zr::spawn<obj_p_box>(680, 200);
    const int j = zr::joint_hinge(*anchor, *arm, 640, 200);
    EXPECT_FALSE(zr::joint_limited(j));
    // Given high to low, the bounds are put in order, and setting them also switches on the limit
    // that the joint was created without.
    zr::joint_set_limits(j, 30, -30);  // either order
    EXPECT_TRUE(zr::joint_limited(j));
    sim.run(120);
    EXPECT_NEAR(zr::joint_angle(j), 30, 2) << "held at the clockwise limit";
    zr::joint_enable_limit(j, false);
    EXPECT_FALSE(zr::joint_limited(j));
    double widest = 0;
    // The arm swings like a pendulum and may be on its way back at the end, so the widest angle is
    // recorded frame by frame.
    for (int f = 0; f < 120; ++f) {
        sim.run(1);
        widest = std::max(widest, zr::joint_angle(j));
    }
    EXPECT_GT(widest, 60) << "free again, it swings down past the old limit";

    auto* rail = zr::spawn<obj_p_anchor>(300, 600);
    auto* car = zr::spawn<obj_p_box>(300, 400);
    const int s = zr::joint_slider(
        *car, *rail, 300, 400,
        {.axis_x = 0, .axis_y = -1, .motor = true, .motor_speed = 2, .max_force = 1e6});
    // At 2 px a frame the motor covers the 50 px in 25 frames; for the rest of the 60 it pushes
    // against the limit.
    zr::joint_set_limits(s, 0, 50);
    sim.run(60);
    // The translation is the rail's along the axis as seen from the car: the
    // motor drives the car down, 2 px a frame, until the limit at 50.
    EXPECT_NEAR(zr::joint_translation(s), 50, 1);
    EXPECT_NEAR(car->y, 450, 1);
    zr::joint_set_limits(999, 0, 1);  // no such joint: nothing happens
    EXPECT_FALSE(zr::joint_limited(999));
}

// Joined bodies do not collide unless the joint's options say so, for every
// kind of joint alike.
TEST_F(Physics, JoinedBodiesDoNotCollideByDefaultWhateverTheJoint) {
    EXPECT_FALSE(zr::kJoinedBodiesCollide);
    EXPECT_EQ(zr::HingeOpts{}.collide, zr::kJoinedBodiesCollide);
    EXPECT_EQ(zr::SliderOpts{}.collide, zr::kJoinedBodiesCollide);
    EXPECT_EQ(zr::WeldOpts{}.collide, zr::kJoinedBodiesCollide);
    // A ball on a long rope or a soft distance joint to the floor it would
    // land on: by default it falls through the floor; told to collide, it lands.
    for (bool collide : {false, true})
        for (int kind = 0; kind < 2; ++kind) {
            SCOPED_TRACE(testing::Message()
                         << (kind ? "distance" : "rope") << ", collide " << collide);
            zt::Sim sim;
            sim.start("room_p_fall");
            auto* floor = sim.first<obj_p_floor>();
            auto* ball = zr::spawn<obj_p_ball>(640, 500);
            // Each branch calls once with the flag given and once without it, so the default
            // argument itself is under test. The rope of 500 px stays slack over this fall and
            // cannot hold the ball up.
            if (kind == 0)
                collide ? zr::joint_rope(*floor, *ball, 640, 600, 640, 500, 500, true)
                        : zr::joint_rope(*floor, *ball, 640, 600, 640, 500, 500);
            else
                collide ? zr::joint_distance(*floor, *ball, 640, 600, 640, 500, 0.3, 0.1, true)
                        : zr::joint_distance(*floor, *ball, 640, 600, 640, 500, 0.3, 0.1);
            // A free fall of 60 frames is about 254 px, but the soft joint pulls back, so the
            // check below asks just for more than 585, past the resting height of 580.
            sim.run(60);
            if (collide)
                EXPECT_NEAR(ball->y, 580, 2) << "rests on the floor";
            else
                EXPECT_GT(ball->y, 585) << "through the floor";
        }
}

TEST_F(Physics, WeldAndDistanceJointsHold) {
    zt::Sim sim;
    sim.start("room_p_fall");
    auto* anchor = zr::spawn<obj_p_anchor>(640, 200);
    auto* a = zr::spawn<obj_p_box>(640, 260);
    // The weld point lies midway between anchor and box. With nothing below the box, the weld
    // alone keeps it at y 260 against gravity.
    zr::joint_weld(*anchor, *a, 640, 230);
    auto* c = zr::spawn<obj_p_box>(300, 300);
    auto* pin = zr::spawn<obj_p_anchor>(300, 200);
    // No softness is passed, so the joint acts as a rigid rod that keeps the 100 px between its
    // two points.
    zr::joint_distance(*pin, *c, 300, 200, 300, 300);
    sim.run(60);
    EXPECT_NEAR(a->y, 260, 1);
    EXPECT_NEAR(zr::point_distance(300, 200, c->x, c->y), 100, 1);
}

TEST_F(Physics, WrapAroundHandsOverAngleVelocityAndState) {
    zt::Sim sim;
    sim.start("room_p_zero");
    auto* s = zr::spawn<obj_p_ship>(1290, 300);
    s->set_body_angle(30);
    s->set_velocity(4, -2);
    s->cree = 3;
    // The id is saved first because the old entity is gone after the replacement, and s must not
    // be used from then on.
    const int old = s->id();
    // Casting a null pointer down gives null again, so the check on the next line still catches a
    // failed replacement.
    auto* n = static_cast<obj_p_ship*>(sim.rt.replace_at(*s, -10, 300));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(zr::find(old), nullptr);
    EXPECT_EQ(zr::count<obj_p_ship>(), 1);
    // A new ship starts with cree at 0, so the 3 can only have come through take_over. Angle and
    // velocity are not copied there; the replacement itself carries them across.
    EXPECT_EQ(n->cree, 3);
    EXPECT_NEAR(n->body_angle(), 30, 1e-4);
    EXPECT_NEAR(n->vx(), 4, 1e-4);
    EXPECT_NEAR(n->vy(), -2, 1e-4);
}

}  // namespace

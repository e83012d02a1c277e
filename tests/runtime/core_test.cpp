// Runtime semantics on small fixture types: frame order, timers, rooms,
// persistence, base types, motion and queries.
#include <string>
#include <vector>

#include "tests/harness.h"

namespace {

// Shared by every logger in a test, so entries of different entities interleave in the order their
// handlers ran. The fixture empties it before each test, and a test empties it again to drop what
// the room start logged.
std::vector<std::string> g_log;

struct obj_t_logger : zr::Entity {
    ZR_ENTITY(obj_t_logger, zr::Entity)
    std::string tag = "a";
    void log(const std::string& what) { g_log.push_back(tag + ":" + what); }
    void on_create() override { log("create"); }
    void on_begin_step() override { log("begin"); }
    void on_timer(int n) override { log("timer" + std::to_string(n)); }
    void on_key_pressed(int k) override {
        // Other keys leave no entry, so the expected logs hold one press for each logger and
        // nothing else.
        if (k == zr::KEY_F1) log("press");
    }
    void on_step() override { log("step"); }
    void on_end_step() override { log("end"); }
    void on_draw() override { log("draw"); }
    void on_draw_gui() override { log("gui"); }
    void on_room_start() override { log("roomstart"); }
    void on_room_end() override { log("roomend"); }
};
ZR_DEFINE(obj_t_logger) {}

// The tag is set in the constructor, before on_create runs, so even the first entry reads
// "p:create" and not "a:create".
struct obj_t_persist : obj_t_logger {
    ZR_ENTITY(obj_t_persist, obj_t_logger)
    obj_t_persist() { tag = "p"; }
};
ZR_DEFINE(obj_t_persist) {
    t.persistent = true;
}

struct obj_t_timers : zr::Entity {
    ZR_ENTITY(obj_t_timers, zr::Entity)
    std::vector<std::pair<long, int>> fired;
    int rearm = 0;
    void on_timer(int n) override {
        fired.push_back({zr::rt().frame(), n});
        // The postfix decrement allows exactly rearm further shots: with 2, the firings in frames
        // 0 and 2 set the timer again, and the one in frame 4 finds 0 and stops.
        if (n == 3 && rearm-- > 0) set_timer(3, 2);
    }
};
ZR_DEFINE(obj_t_timers) {}

struct obj_t_base : zr::Entity {
    ZR_ENTITY(obj_t_base, zr::Entity)
    int touched = 0;
    int hook = 0;
    // Read through the inherited on_step into hook, so hook shows which override ran: 1 for the
    // base, 2 for obj_t_special.
    virtual int value() { return 1; }
    void on_step() override { hook = value(); }
    // Opens these two fields to access by name, both from set_var and get_var and from a layout's
    // var(); a name not listed is refused.
    ZR_VARS(touched, hook)
};
ZR_DEFINE(obj_t_base) {
    t.mask = zr::Shape::box(-10, -10, 10, 10);
}

struct obj_t_special : obj_t_base {
    ZR_ENTITY(obj_t_special, obj_t_base)
    int value() override { return 2; }
};
ZR_DEFINE(obj_t_special) {}

struct obj_t_toucher : zr::Entity {
    ZR_ENTITY(obj_t_toucher, zr::Entity)
    int hits = 0;
    void touch_base(obj_t_base& b) {
        ++hits;
        ++b.touched;
    }
};
ZR_DEFINE(obj_t_toucher) {
    t.mask = zr::Shape::box(-10, -10, 10, 10);
    // The handler's parameter type picks the other side of the contact, and types derived from
    // obj_t_base match as well.
    t.touch(&obj_t_toucher::touch_base);
}

// Removes itself on contact, as a bullet does.
struct obj_t_bullet : zr::Entity {
    ZR_ENTITY(obj_t_bullet, zr::Entity)
    void touch_base(obj_t_base&) { destroy(); }
};
ZR_DEFINE(obj_t_bullet) {
    t.mask = zr::Shape::box(-5, -5, 5, 5);
    t.touch(&obj_t_bullet::touch_base);
}

struct obj_t_target : obj_t_base {
    ZR_ENTITY(obj_t_target, obj_t_base)
    void touch_bullet(obj_t_bullet&) { ++touched; }
};
// Sets no mask of its own: contacts use the 20 x 20 box inherited from obj_t_base.
ZR_DEFINE(obj_t_target) {
    t.touch(&obj_t_target::touch_bullet);
}

struct obj_t_wall : zr::Entity {
    ZR_ENTITY(obj_t_wall, zr::Entity)
    int outside = 0;
    void on_outside_room() override { ++outside; }
};
ZR_DEFINE(obj_t_wall) {
    t.mask = zr::Shape::box(-20, -20, 20, 20);
    t.solid = true;
}

struct obj_t_anim : zr::Entity {
    ZR_ENTITY(obj_t_anim, zr::Entity)
    int ends = 0;
    void on_animation_end() override { ++ends; }
};
ZR_DEFINE(obj_t_anim) {
    t.sprite = "spr_t_anim";
}

// The sprite and room registries outlive a single test, while SetUp calls this before each one;
// the flag keeps the definitions from being added again.
void define_rooms() {
    static bool done = false;
    if (done) return;
    done = true;
    // The 4 is the number of sub-images: the animation test wraps to frame 0 when the frame
    // reaches 4.
    zr::Sprites::get().add({"spr_t_anim", 10, 10, 4, 5, 5, {}});
    zr::RoomDef a;
    a.name = "room_t_a";
    a.place("obj_t_logger", 100, 100);
    a.place("obj_t_persist", 0, 0);
    zr::RoomRegistry::get().define(a);
    zr::RoomDef b;
    b.name = "room_t_b";
    // obj_t_logger has no such variable; the room must start all the same, as the room change test
    // shows.
    b.place("obj_t_logger", 100, 100).var("nonexistent", 1);
    b.place("obj_t_persist", 0, 0);  // already alive: not created twice
    zr::RoomRegistry::get().define(b);
    zr::RoomDef empty;
    empty.name = "room_t_empty";
    // Acts on the physics world only. The walls of the motion test live in this room and still
    // move by nothing but their own speed, gravity and friction.
    empty.physics.gravity_y = 10;
    zr::RoomRegistry::get().define(empty);
}

class Core : public ::testing::Test {
protected:
    void SetUp() override {
        define_rooms();
        g_log.clear();
    }
};

TEST_F(Core, FramePhasesRunInOrderWithPersistentFirst) {
    zt::Sim sim;
    sim.start("room_t_a");
    // Creation handlers of the layout run before any room start.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"a:create", "p:create", "p:roomstart", "a:roomstart"}));
    g_log.clear();
    // The persistent logger is an obj_t_logger too, but the layout places the plain one first, so
    // the first in creation order is the plain one.
    auto* a = sim.first<obj_t_logger>();
    a->set_timer(0, 1);
    zr::add_key_region(0, 0, 1, 1, zr::KEY_F1);  // a keyboard's F1 counts only with a region
    sim.press(0, zr::KEY_F1);
    sim.run(1);
    // Drawing goes by depth, then creation order.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:begin", "a:begin", "a:timer0", "p:press",
                                               "a:press", "p:step", "a:step", "p:end", "a:end",
                                               "a:draw", "p:draw", "a:gui", "p:gui"}));
}

TEST_F(Core, TimersCountWholeFramesReArmAndCancel) {
    zt::Sim sim;
    sim.start("room_t_empty");
    auto* t = zr::spawn<obj_t_timers>(0, 0);
    t->set_timer(2, 3.9);  // whole part: 3 frames
    t->set_timer(1, 3);    // same frame as timer 2: ascending order
    t->set_timer(3, 1);    // next frame, then re-armed twice by its handler
    t->rearm = 2;
    t->set_timer(4, 5);
    sim.run(1);
    t->set_timer(4, 0);  // cancelled
    // A negative count leaves the timer idle, as zero does: timer 5 never shows up in the list
    // below.
    t->set_timer(5, -2);
    sim.run(10);
    // A timer set to n before frame 0 fires in frame n - 1: 3.9 is cut to 3 and fires in frame 2.
    // Timer 3 fires in frame 0, and its re-arm by 2 lands in frame 2 as well, after timers 1 and
    // 2.
    const std::vector<std::pair<long, int>> want = {{0, 3}, {2, 1}, {2, 2}, {2, 3}, {4, 3}};
    EXPECT_EQ(t->fired, want);
}

TEST_F(Core, RoomChangesTakeEffectAtFrameEndAndCollapseToTheLast) {
    zt::Sim sim;
    sim.start("room_t_a");
    // Both requests come in one frame; the second replaces the first, so room_t_empty is never the
    // current room after it.
    sim.at(1, [](zr::Runtime& r) {
        r.room_goto("room_t_empty");
        r.room_goto("room_t_b");
    });
    sim.run(1);
    g_log.clear();
    sim.run(1);
    // Asked at the start of frame 1: the old room's entities ran the whole frame.
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "a:gui"), g_log.end());
    EXPECT_EQ(sim.rt.room(), "room_t_b");
    // room_t_b places one too, but the one carried over from room_t_a is still alive and takes its
    // place.
    EXPECT_EQ(sim.count("obj_t_persist"), 1);
    EXPECT_EQ(sim.count("obj_t_logger"), 2) << "the persistent specialisation counts as its base";
    zr::room_goto("room_nonexistent");  // unknown: ignored
    sim.run(1);
    EXPECT_EQ(sim.rt.room(), "room_t_b");
}

TEST_F(Core, RestartRecreatesLayoutAndGivesPersistentRoomStartAgain) {
    zt::Sim sim;
    sim.start("room_t_a");
    auto* before = sim.first<obj_t_persist>();
    const int logger_id = sim.first("obj_t_logger")->id();
    g_log.clear();
    zr::room_restart();
    sim.run(1);
    // The same object, not an equal copy: a pointer to a persistent entity stays good across a
    // room restart.
    EXPECT_EQ(sim.first<obj_t_persist>(), before);
    // The list includes the persistent logger, which is older; the one just recreated is the
    // youngest and so stands last.
    const int new_id = zr::all<obj_t_logger>().back()->id();
    EXPECT_NE(new_id, logger_id);
    int roomstarts = 0, roomends = 0;
    for (auto& l : g_log) {
        if (l == "p:roomstart") ++roomstarts;
        if (l == "p:roomend") ++roomends;
    }
    EXPECT_EQ(roomstarts, 1);
    EXPECT_EQ(roomends, 1);
}

TEST_F(Core, GameRestartDestroysPersistentEntities) {
    const auto saved = zr::RoomRegistry::get().order();
    // A game restart goes to the first room of this order, here room_t_a, whichever room was
    // running.
    zr::RoomRegistry::get().set_order({"room_t_a", "room_t_b"});
    zt::Sim sim;
    sim.start("room_t_b");
    zr::game_restart();
    sim.run(1);
    EXPECT_EQ(sim.rt.room(), "room_t_a");
    EXPECT_EQ(sim.count("obj_t_persist"), 1);
    // The order belongs to the whole process, so it must be put back for later tests. Keep to
    // EXPECT above: a failing ASSERT would return early and leave the short order in place.
    zr::RoomRegistry::get().set_order(saved);
}

TEST_F(Core, BaseTypesCountInQueriesAndHandlersAreInherited) {
    zt::Sim sim;
    sim.start("room_t_empty");
    auto* s = zr::spawn<obj_t_special>(50, 50);
    auto* b = zr::spawn<obj_t_base>(400, 400);
    EXPECT_TRUE(zr::exists<obj_t_base>());
    EXPECT_EQ(zr::count<obj_t_base>(), 2);
    EXPECT_EQ(zr::count<obj_t_special>(), 1);
    EXPECT_EQ(zr::first<obj_t_base>(), s) << "first in creation order";
    EXPECT_EQ(zr::nearest<obj_t_base>(390, 390), b);
    sim.run(1);
    // on_step is written once in the base, yet calls the override of the actual type.
    EXPECT_EQ(s->hook, 2);
    EXPECT_EQ(b->hook, 1);
    // A touch handler for the base type fires for the specialisation too.
    zr::spawn<obj_t_toucher>(55, 55);
    sim.run(3);
    EXPECT_EQ(s->touched, 3) << "every frame of contact";
    EXPECT_EQ(b->touched, 0);
    s->destroy();
    // No frame has run since destroy(), so queries must skip a destroyed entity themselves and not
    // wait for the end of the frame.
    EXPECT_EQ(zr::count<obj_t_base>(), 1) << "gone at once from queries";
    EXPECT_EQ(zr::first<obj_t_base>(), b);
}

TEST_F(Core, BothSidesOfAContactRunEvenWhenOneRemovesItself) {
    zt::Sim sim;
    sim.start("room_t_empty");
    auto* target = zr::spawn<obj_t_target>(100, 100);
    auto* other = zr::spawn<obj_t_target>(104, 100);
    zr::spawn<obj_t_bullet>(102, 100);  // older targets run first, the bullet last
    zr::spawn<obj_t_bullet>(500, 500);
    // The bullet's box spans x 97 to 107 and overlaps both targets (90 to 110 and 94 to 114), so
    // only its removal at the first contact keeps the second at 0.
    sim.run(1);
    EXPECT_EQ(target->touched, 1);
    EXPECT_EQ(other->touched, 0) << "a bullet gone on its first contact touches nothing more";
    EXPECT_EQ(zr::count<obj_t_bullet>(), 1);
    // Newer target, older bullet: the bullet goes first and the target still hears.
    auto* late = zr::spawn<obj_t_target>(500, 500);
    sim.run(2);
    EXPECT_EQ(late->touched, 1);
    EXPECT_EQ(zr::count<obj_t_bullet>(), 0);
}

TEST_F(Core, MotionGravityFrictionAndLeavingTheRoom) {
    zt::Sim sim;
    sim.start("room_t_empty");
    auto* w = zr::spawn<obj_t_wall>(1270, 100);
    w->hspeed = 10;
    sim.run(1);
    EXPECT_DOUBLE_EQ(w->x, 1280);
    EXPECT_EQ(w->outside, 0);
    sim.run(2);  // x = 1300: left edge at 1280, not yet wholly outside
    EXPECT_EQ(w->outside, 0);
    // Frames four to six put x at 1310, 1320 and 1330, each with the left edge past 1280: three
    // calls.
    sim.run(3);
    EXPECT_EQ(w->outside, 3) << "fires every frame while wholly outside";

    auto* f = zr::spawn<obj_t_wall>(100, 100);
    f->motion_set(0, 5);
    f->friction = 1;
    sim.run(10);
    // Friction comes off before the move, so the first step is 4 and not 5. The speed then stays
    // at 0 for the remaining frames and does not turn negative.
    EXPECT_DOUBLE_EQ(f->x, 100 + 4 + 3 + 2 + 1);
    auto* g = zr::spawn<obj_t_wall>(100, 100);
    g->gravity = 0.5;
    sim.run(2);
    // Gravity is added before the move as well: speeds of 0.5 and then 1.0 give 101.5 after two
    // frames.
    EXPECT_DOUBLE_EQ(g->y, 100 + 0.5 + 1.0);
}

TEST_F(Core, GapFreeSpotAndPointInShape) {
    zt::Sim sim;
    sim.start("room_t_empty");
    auto* a = zr::spawn<obj_t_wall>(100, 100);  // box 80..120
    auto* b = zr::spawn<obj_t_wall>(170, 100);  // box 150..190
    EXPECT_DOUBLE_EQ(zr::gap(*a, *b), 30);
    b->x = 140;
    // At 140 the box starts at 120, exactly where the other ends: touching edges already count as
    // no gap.
    EXPECT_DOUBLE_EQ(zr::gap(*a, *b), 0);
    EXPECT_GT(zr::gap_to<obj_t_toucher>(*a), 1e9) << "no entity of the type: far away";
    auto* probe = zr::spawn<obj_t_base>(0, 0);  // not solid itself
    // Tests the probe's shape at a position it is not at; the probe itself stays at (0, 0).
    EXPECT_FALSE(zr::place_free(*probe, 100, 100));
    EXPECT_TRUE(zr::place_free(*probe, 400, 400));
    EXPECT_TRUE(zr::point_in(*a, 119, 81));
    EXPECT_FALSE(zr::point_in(*a, 121, 100));
    a->angle = 45;  // rotated box: its corner area is no longer inside
    // The point lies (18, -18) from the centre, about 25.5 along the diagonal. Turned by 45
    // degrees, the box reaches only 20 that way; unturned, it would hold the point.
    EXPECT_FALSE(zr::point_in(*a, 118, 82));
}

TEST_F(Core, AnimationEndFiresWhenTheRuntimePassesTheLastSubImage) {
    zt::Sim sim;
    sim.start("room_t_empty");
    auto* a = zr::spawn<obj_t_anim>(0, 0);
    a->anim_speed = 0.5;
    sim.run(7);  // 3.5
    EXPECT_EQ(a->ends, 0);
    a->frame = 3;  // a handler setting the frame does not fire it
    EXPECT_EQ(a->ends, 0);
    // From 3, two steps of 0.5 reach 4, past the last sub-image: the handler fires once and the
    // frame wraps to 0.
    sim.run(2);
    EXPECT_EQ(a->ends, 1);
    EXPECT_DOUBLE_EQ(a->frame, 0);
}

TEST_F(Core, RandomIsSeededAndWholeNumbersStayInRange) {
    zt::Sim s1(42), s2(42);
    std::vector<double> a, b;
    for (int i = 0; i < 5; ++i) a.push_back(s1.rt.random_range(2, 3));
    for (int i = 0; i < 5; ++i) b.push_back(s2.rt.random_range(2, 3));
    // Two runtimes with one seed give the same sequence even though the first makes all its draws
    // before the second starts: they share no generator state.
    EXPECT_EQ(a, b);
    int seen[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4000; ++i) {
        const int v = s1.rt.irandom_range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        ++seen[v];
    }
    // An even spread gives 1000 each, so 800 leaves wide room for chance, and the fixed seed makes
    // the outcome the same on every run.
    for (int n : seen) EXPECT_GT(n, 800);
    int twice = 0;
    for (int i = 0; i < 3000; ++i) twice += s1.rt.choose({1, 1, 2}) == 1;
    EXPECT_NEAR(twice / 3000.0, 2.0 / 3.0, 0.05) << "an entry listed twice has double chance";
}

TEST_F(Core, VariablesByNameAndLayoutOverrides) {
    zr::RoomDef r;
    r.name = "room_t_vars";
    // The overrides are applied to the entity as the room creates it, so they are in place before
    // any frame has run.
    r.place("obj_t_base", 10, 20).var("touched", 7).scale(-1, 2).rotate(30).with_alpha(0.5);
    zr::RoomRegistry::get().define(r);
    zt::Sim sim;
    sim.start("room_t_vars");
    auto* b = sim.first<obj_t_base>();
    EXPECT_EQ(b->touched, 7);
    EXPECT_EQ(b->xscale, -1);
    EXPECT_EQ(b->angle, 30);
    EXPECT_EQ(b->alpha, 0.5);
    // The result tells whether the name exists: true for a listed field, false for an unknown one.
    EXPECT_TRUE(b->set_var("hook", 3));
    EXPECT_EQ(b->get_var("hook"), 3);
    EXPECT_FALSE(b->set_var("nope", 1));
}

}  // namespace

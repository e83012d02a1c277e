// Particle systems and one-shot effects: motion rules, lifetimes, depth order
// among the entities, room end, determinism.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/api.h"
#include "tests/harness.h"

namespace {

// Records what is drawn, in order.
class Recorder : public zr::Renderer {
public:
    // Holds the latest frame only, since begin_frame clears it. Neighbouring repeats are folded
    // into one entry, so tests compare the order of drawing and not the number of calls.
    std::vector<std::string> log;
    void begin_frame(uint32_t) override { log.clear(); }
    void set_gui_layer(bool gui) override {
        // Marks where drawing passes to the GUI layer; switching back to the room layer leaves no
        // entry.
        if (gui) log.push_back("gui");
    }
    void sprite(const std::string& name, int, double, double, double, double, double, uint32_t,
                double) override {
        // Three confetti pieces in a row give one entry. Another sprite drawn between them would
        // split the run and show up as a second confetti entry.
        if (log.empty() || log.back() != name) log.push_back(name);
    }
    void sprite_stretched(const std::string&, int, double, double, double, double, uint32_t,
                          double) override {}
    void sprite_part(const std::string&, int, double, double, double, double, double, double,
                     double, double, uint32_t, double) override {}
    void line(double, double, double, double, double, uint32_t, double) override { shape("line"); }
    void rect(double, double, double, double, uint32_t, double, bool) override {}
    void circle(double, double, double, uint32_t, double, bool) override { shape("circle"); }
    void text(const std::string&, double, double, const zr::TextStyle&) override {}
    void end_frame() override {}

private:
    void shape(const char* s) {
        // Lines and circles get the same name, so an effect may be built from either, in whatever
        // number, without changing the expected log.
        if (log.empty() || log.back() != "effect") log.push_back("effect");
        (void)s;
    }
};

struct obj_fx_hondo : zr::Entity {  // deep: drawn first
    ZR_ENTITY(obj_fx_hondo, zr::Entity)
    void on_draw() override { zr::draw_sprite("spr_restos", 0, x, y); }
};
ZR_DEFINE(obj_fx_hondo) {
    // Larger depths are drawn first: 100 comes before the particle system's -1005, and that before
    // -2000.
    t.depth = 100;
}

struct obj_fx_arriba : zr::Entity {  // above the particles
    ZR_ENTITY(obj_fx_arriba, zr::Entity)
    void on_draw() override { zr::draw_sprite("spr_boton1", 0, x, y); }
};
ZR_DEFINE(obj_fx_arriba) {
    t.depth = -2000;
}

ZR_ROOM(room_fixture_particles) {
    // Placed in the reverse of the expected drawing order, so the test passes only if depth
    // decides and not the order of placing.
    r.place("obj_fx_arriba", 100, 100);
    r.place("obj_fx_hondo", 200, 200);
}
ZR_ROOM(room_fixture_particles_2) {}

// The tests rely on these ranges: sizes from 0.4 to 1, and lives from 100 to 360 frames.
zr::ParticleType confetti() {
    zr::ParticleType t;
    t.sprite = "spr_confeti";
    t.size_min = 0.4, t.size_max = 1;
    t.speed_min = 7, t.speed_max = 8, t.speed_incr = -0.3;
    t.dir_min = 0, t.dir_max = 360, t.dir_wiggle = 30;
    t.gravity = 0.5, t.gravity_dir = 270;
    t.orient_min = 0, t.orient_max = 360, t.orient_wiggle = 45;
    t.life_min = 100, t.life_max = 360;
    return t;
}

TEST(Particles, SpeedIncrementStopsAtZeroAndGravityBendsTheMotion) {
    zt::Sim sim;
    sim.start("room_fixture_particles_2");
    const int sys = zr::part_system_create();
    zr::ParticleType slow;
    slow.speed_min = slow.speed_max = 5;
    slow.speed_incr = -1;
    const int a = zr::part_type_create(slow);
    zr::ParticleType fall;
    fall.gravity = 0.5;  // toward 270: down
    const int b = zr::part_type_create(fall);
    zr::part_particles_create(sys, 640, 100, a, 1);
    zr::part_particles_create(sys, 100, 100, b, 1);
    sim.run(4);
    // A reference into the system, so the checks after the second run see the particles where they
    // have moved to.
    const auto& ps = sim.rt.particles().system(sys)->particles;
    ASSERT_EQ(ps.size(), 2u);
    // The increment is applied before the move, so a speed of 5 gives steps of 4, 3, 2 and 1. The
    // sum, 10, is also where the particle must still be after six more frames.
    EXPECT_NEAR(ps[0].x, 640 + 4 + 3 + 2 + 1, 1e-9);
    // Gravity adds 0.5 to the speed before each move: steps of 0.5, 1, 1.5 and 2 take y from 100
    // to 105, as y grows downwards.
    EXPECT_NEAR(ps[1].y, 100 + 0.5 * (1 + 2 + 3 + 4), 1e-9);
    EXPECT_NEAR(ps[1].x, 100, 1e-9);
    sim.run(6);
    EXPECT_NEAR(ps[0].x, 650, 1e-9);  // came to rest, never went back
}

TEST(Particles, WiggleSwingsAroundTheDirectionWithoutDrifting) {
    zt::Sim sim;
    sim.start("room_fixture_particles_2");
    const int sys = zr::part_system_create();
    zr::ParticleType t;
    t.speed_min = t.speed_max = 1;
    t.dir_wiggle = 30;
    // Longer than the 400 frames run below, so no particle dies before it is measured.
    t.life_min = t.life_max = 1000;
    zr::part_particles_create(sys, 0, 300, zr::part_type_create(t), 20);
    double max_off = 0;
    for (int f = 0; f < 400; ++f) {
        sim.run(1);
        for (const auto& p : sim.rt.particles().system(sys)->particles)
            max_off = std::max(max_off, std::fabs(p.y - 300));
    }
    for (const auto& p : sim.rt.particles().system(sys)->particles) {
        // At speed 1, a straight path covers 400 in 400 frames. A particle stuck at 30 degrees
        // would reach only about 346 and stray 200 from its line, far over the limit of 8.
        EXPECT_GT(p.x, 400 * 0.9);  // still heading right
        EXPECT_LT(p.x, 400.0 + 1e-9);
    }
    EXPECT_GT(max_off, 0.5);  // it does swing
    EXPECT_LT(max_off, 8);    // but about its line
}

TEST(Particles, LifeSizeAndDeterminism) {
    // Each call builds its own Sim from the seed, so the lists returned can differ only through
    // the random numbers.
    auto run = [](uint64_t seed) {
        zt::Sim sim(seed);
        sim.start("room_fixture_particles_2");
        const int sys = zr::part_system_create();
        const int type = zr::part_type_create(confetti());
        for (int i = 0; i < 7; ++i) zr::part_particles_create(sys, i * 200, -80, type, 16);
        sim.run(1);
        std::vector<double> out;
        for (const auto& p : sim.rt.particles().system(sys)->particles) {
            EXPECT_GE(p.size, 0.4);
            EXPECT_LE(p.size, 1);
            EXPECT_GE(p.life, 100);
            EXPECT_LE(p.life, 360);
            EXPECT_GE(p.sub, 0);
            EXPECT_LT(p.sub, 8);
            out.push_back(p.x);
            out.push_back(p.y);
        }
        // Seven bursts of 16 make 112.
        EXPECT_EQ(zr::part_particles_count(sys), 112);
        // Frame 99 is reached here, one short of the shortest life, and 261 more make 360, when
        // even the longest has ended.
        sim.run(98);
        EXPECT_EQ(zr::part_particles_count(sys), 112);  // none is shorter-lived than 100 frames
        sim.run(261);
        EXPECT_EQ(zr::part_particles_count(sys), 0);  // nor longer than 360
        return out;
    };
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

TEST(Particles, SystemsDrawAmongEntitiesByDepthAndEffectsAboveAll) {
    zt::Sim sim;
    Recorder rec;
    sim.rt.set_renderer(&rec);
    sim.start("room_fixture_particles");
    const int sys = zr::part_system_create();
    zr::part_system_depth(sys, -1005);
    zr::ParticleType t;
    t.sprite = "spr_confeti";
    zr::part_particles_create(sys, 300, 300, zr::part_type_create(t), 3);
    zr::effect_create(zr::EffectKind::Ring, 300, 300, zr::EffectSize::Small, 0xFFFFFF);
    sim.run(1);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"spr_restos", "spr_confeti", "spr_boton1",
                                                 "effect", "gui"}));
    // rec is declared after sim and so destroyed before it; detaching it keeps the runtime from
    // holding a pointer to a dead renderer.
    sim.rt.set_renderer(nullptr);
}

TEST(Particles, RoomEndTakesSystemsAndEffectsAway) {
    zt::Sim sim;
    sim.start("room_fixture_particles_2");
    const int sys = zr::part_system_create();
    const int type = zr::part_type_create(confetti());
    zr::part_particles_create(sys, 640, 0, type, 10);
    zr::effect_create(zr::EffectKind::Explosion, 10, 10, zr::EffectSize::Large, 0xFF5A1F);
    sim.run(2);
    ASSERT_TRUE(zr::part_system_exists(sys));
    ASSERT_EQ(sim.rt.effects().effects().size(), 1u);
    zr::room_restart();
    // The restart is asked for above and carried out during this frame, so the handles are checked
    // only after it.
    sim.run(1);
    EXPECT_FALSE(zr::part_system_exists(sys));
    EXPECT_EQ(zr::part_particles_count(sys), 0);
    EXPECT_TRUE(sim.rt.effects().effects().empty());
    // Unknown handles do nothing.
    zr::part_particles_create(sys, 0, 0, type, 5);
    zr::part_system_depth(sys, 3);
    // Here the system is live and only the type is unknown, while the calls above use a system
    // that went with its room.
    zr::part_particles_create(zr::part_system_create(), 0, 0, 12345, 5);
    sim.run(1);
}

TEST(Effects, EachSizePlaysOutInItsFrames) {
    for (zr::EffectKind k : {zr::EffectKind::Explosion, zr::EffectKind::Ring}) {
        // Starts again at zero for each kind, so the small radius must be positive and each larger
        // size must exceed the one before.
        double last_r = 0;
        for (zr::EffectSize s :
             {zr::EffectSize::Small, zr::EffectSize::Medium, zr::EffectSize::Large}) {
            zt::Sim sim;
            sim.start("room_fixture_particles_2");
            zr::effect_create(k, 0, 0, s, 0xFFFFFF);
            const int d = zr::EffectList::duration(k, s);
            // The effect must still be there after d - 1 frames and gone after one more, which
            // pins its duration to the exact frame.
            sim.run(d - 1);
            EXPECT_EQ(sim.rt.effects().effects().size(), 1u);
            sim.run(1);
            EXPECT_TRUE(sim.rt.effects().effects().empty());
            EXPECT_GT(zr::EffectList::radius(k, s), last_r);
            last_r = zr::EffectList::radius(k, s);
        }
    }
}

}  // namespace

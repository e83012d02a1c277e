// The particle entities: how long each lives, how it moves, and the two that
// stay; the sparkle's bounded twinkle; the lava emitter's stream of embers.
#include "kit/particle_types.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "tests/kit/kit_fixture.h"

namespace {

using kt::KitSim;

// Frames an entity of the type lives when spawned before a frame starts.
int lifetime(KitSim& k, const std::string& type, int limit = 400) {
    zr::Entity* e = zr::spawn(type, 640, 360);
    if (!e) return -1;
    // The id outlives the entity while the pointer does not, so removal is detected by looking the
    // id up.
    const int id = e->id();
    for (int n = 1; n <= limit; ++n) {
        k.sim.run(1);
        if (!zr::find(id)) return n;
    }
    // A piece that is still there at the limit gives -1, the same as a type that could not be
    // spawned; no case expects that value.
    return -1;
}

TEST(ParticleEntities, EachFadesOutAndIsRemovedOnTime) {
    struct Case {
        const char* type;
        int frames;
    };
    const Case cases[] = {
        {"obj_particulas", 25},
        {"obj_particulasfondo", 25},
        {"obj_particulaslentas", 25},
        {"obj_particulasmaslentas", 25},
        {"obj_particulas_tiro", 25},
        {"obj_particulas_sinfisica", 13},
        {"obj_particulas_sinf_menor", 13},
        {"obj_particula_sube", 200},
    };
    KitSim k;
    for (const Case& c : cases) EXPECT_EQ(lifetime(k, c.type), c.frames) << c.type;
}

TEST(ParticleEntities, KickedOnesFlyOffTheOthersStayOrRise) {
    KitSim k;
    struct Case {
        const char* type;
        bool body;
        double min_px, max_px;  // distance after 10 frames
    };
    // Where the minimum equals the maximum the distance has to be exact: a rising ember moves 6 px
    // a frame, so 60 px in 10 frames. Pieces with a body get a range, since their kick is random.
    const Case cases[] = {
        {"obj_particulas", true, 5, 200},        {"obj_particulasfondo", true, 5, 200},
        {"obj_particulaslentas", true, 0.2, 20}, {"obj_particulasmaslentas", true, 0, 8},
        {"obj_particulas_tiro", false, 0, 0},    {"obj_particulas_sinfisica", false, 0, 0},
        {"obj_particula_sube", false, 60, 60},
    };
    for (const Case& c : cases) {
        // The median of a few pieces: the kick's two angles are drawn at random.
        std::vector<double> d;
        for (int i = 0; i < 7; ++i) {
            zr::Entity* e = zr::spawn(c.type, 640, 360);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->has_body(), c.body) << c.type;
            const int id = e->id();
            // Ten frames is less than the shortest life in the table above, 13, so the piece must
            // still be there to be measured.
            k.sim.run(10);
            zr::Entity* now = zr::find(id);
            ASSERT_NE(now, nullptr);
            d.push_back(zr::point_distance(640, 360, now->x, now->y));
        }
        std::sort(d.begin(), d.end());
        // d[3] is the middle of the seven sorted distances, so up to three odd kicks on either
        // side don't matter. The 1e-9 lets the exact cases pass despite rounding.
        EXPECT_GE(d[3], c.min_px - 1e-9) << c.type;
        EXPECT_LE(d[3], c.max_px + 1e-9) << c.type;
    }
    // The slower kinds really are slower.
    zr::Entity* fast = zr::spawn("obj_particulas", 640, 360);
    zr::Entity* slow = zr::spawn("obj_particulaslentas", 640, 360);
    zr::Entity* slower = zr::spawn("obj_particulasmaslentas", 640, 360);
    k.sim.run(1);
    // Speeds are compared after a single frame. The two factors multiply, so the fastest kind has
    // to be more than 4.5 times as fast as the slowest.
    EXPECT_GT(fast->body_speed(), 3 * slow->body_speed());
    EXPECT_GT(slow->body_speed(), 1.5 * slower->body_speed());
}

TEST(ParticleEntities, RandomLooksWithinTheirRanges) {
    KitSim k;
    // The scales are drawn at random, so each range is tried 40 times. No frame is run, so these
    // are the values set at creation.
    for (int i = 0; i < 40; ++i) {
        auto* p = zr::spawn<obj_particulas>(640, 360);
        EXPECT_GE(p->xscale, 0.7);
        EXPECT_LE(p->xscale, 1);
        EXPECT_EQ(p->xscale, p->yscale);
        auto* s = zr::spawn<obj_particulas_sinfisica>(640, 360);
        EXPECT_GE(s->xscale, 0.1);
        EXPECT_LE(s->xscale, 1.5);
        EXPECT_EQ(s->anim_speed, 0);
        auto* m = zr::spawn<obj_particulas_sinf_menor>(640, 360);
        EXPECT_LE(m->xscale, 1);
    }
}

TEST(ParticleEntities, ThrownPieceSpinsAndStaysUntilTheRoomEnds) {
    KitSim k;
    auto* p = zr::spawn<obj_particula_muerte>(640, 600);
    ASSERT_NE(p, nullptr);
    const int id = p->id();
    EXPECT_TRUE(p->sprite() == "spr_restos_muerte1" || p->sprite() == "spr_restos_muerte2");
    k.sim.run(1);
    // y grows downward, so a negative vy is upward.
    EXPECT_LT(p->vy(), 0) << "thrown upward";
    EXPECT_NE(p->angular_velocity(), 0) << "spinning";
    EXPECT_LE(std::fabs(p->angular_velocity()), 12 + 1e-6);
    // 600 frames is three times the longest life among the fading pieces, and the alpha of 1
    // checked below shows that this one has not begun to fade.
    k.sim.run(600);
    ASSERT_NE(zr::find(id), nullptr) << "it stays";
    EXPECT_EQ(zr::find(id)->alpha, 1);
    // The restart is carried out while the next frame runs, so the piece is looked for only after
    // that.
    zr::room_restart();
    k.sim.run(1);
    EXPECT_EQ(zr::find(id), nullptr);
}

TEST(ParticleEntities, SparkleTwinklesAndSparklesStayFewWhenSpawnedEveryFrame) {
    KitSim k;
    auto* b = zr::spawn<obj_brillo>(300, 300);
    const int id = b->id();
    double biggest = 0;
    int frames = 0;
    // find() has to come before b is read, since b is no longer valid once the sparkle is removed.
    // The limit of 200 ends the loop if the sparkle never goes.
    while (zr::find(id) && frames < 200) {
        biggest = std::max(biggest, b->xscale);
        k.sim.run(1);
        ++frames;
    }
    EXPECT_LE(frames, 50) << "gone within a second: 30 to 50 frames";
    EXPECT_GE(frames, 30);
    EXPECT_GT(biggest, 0.5) << "it grew first";

    // One every frame, as the arenas that sprinkle them do: the number levels off.
    int most = 0;
    for (int i = 0; i < 600; ++i) {
        // Spawned through an event, so each sparkle appears at the start of its frame, before the
        // begin step, rather than between frames.
        k.sim.at(k.sim.rt.frame(), [](zr::Runtime&) {
            zr::spawn<obj_brillo>(zr::random_range(20, 1260), zr::random_range(20, 550));
        });
        k.sim.run(1);
        most = std::max(most, k.sim.count("obj_brillo"));
    }
    EXPECT_LE(most, 51) << "at most one a frame for 50 frames";
}

TEST(ParticleEntities, LavaSendsEmbersUpAcrossTheWidth) {
    KitSim k;
    auto* lava = zr::spawn<obj_lava3>(0, 620);
    EXPECT_EQ(lava->anim_speed, 0.2);
    // This is the number of the frame about to run, while after run(1) frame() is already one past
    // the frame just played; hence the - 1 where an ember is recorded. If made is 1, an ember sent
    // in the tenth frame is noted as 10, a difference of 9.
    const long made = k.sim.rt.frame();
    std::vector<long> emitted;
    std::set<std::string> sprites;
    double min_x = 1280, max_x = 0;
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        k.sim.run(1);
        for (auto* e : zr::all<obj_particula_sube>()) {
            // An ember lives for 200 frames and would be met again in each of them. Only the first
            // sighting of an id counts, so the frame and height noted are those of its first step.
            if (!seen.insert(e->id()).second) continue;
            emitted.push_back(k.sim.rt.frame() - 1);
            sprites.insert(e->sprite());
            // The emitter is at 620, so the ember starts at 600 and has risen its 6 px once.
            EXPECT_NEAR(e->y, 594, 1e-9) << "made 20 px above the emitter, risen once";
            min_x = std::min(min_x, e->x);
            max_x = std::max(max_x, e->x);
        }
    }
    ASSERT_FALSE(emitted.empty());
    EXPECT_EQ(emitted.front() - made, 9) << "timer 0 fires 10 frames after creation";
    // The gap is 1 to 3 frames, so the 400 frames bring about 130 embers at the least. That is
    // enough to expect all three sprites and both ends of the width in the checks below.
    for (size_t i = 1; i < emitted.size(); ++i) {
        EXPECT_GE(emitted[i] - emitted[i - 1], 1);
        EXPECT_LE(emitted[i] - emitted[i - 1], 3);
    }
    EXPECT_EQ(sprites, (std::set<std::string>{"spr_brasa1", "spr_brasa2", "spr_brasa3"}));
    EXPECT_LT(min_x, 200);
    EXPECT_GT(max_x, 1080);
}

}  // namespace

// The pieces every game builds on: a player's button, the side table, walls
// from a box, the free-spot search, the score and match-over helpers.
#include <cmath>

#include "kit/debris.h"
#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "kit/walls.h"
#include "tests/kit/kit_fixture.h"

namespace {

// A player that counts what its button hands it; one type per side.
struct obj_t_jugador1 : zr::Entity {
    ZR_ENTITY(obj_t_jugador1, zr::Entity)
    int held = 0, pressed = 0, released = 0;
    void button_held() { ++held; }
    void button_pressed() { ++pressed; }
    void button_released() { ++released; }
};
// Only hears the press: the other hooks are not called.
struct obj_t_jugador2 : zr::Entity {
    ZR_ENTITY(obj_t_jugador2, zr::Entity)
    int pressed = 0;
    void button_pressed() { ++pressed; }
};
// The side and the player's type are the template's arguments, while ZR_ENTITY names the hold
// button as the parent rather than the template.
struct obj_t_pboton1 : kit::PlayerButton<1, obj_t_jugador1> {
    ZR_ENTITY(obj_t_pboton1, kit::HoldButton1)
};
struct obj_t_pboton2 : kit::PlayerButton<2, obj_t_jugador2> {
    ZR_ENTITY(obj_t_pboton2, kit::HoldButton2)
};

// A shared type whose side is picked by of_side().
struct obj_t_criatura : zr::Entity {
    ZR_ENTITY(obj_t_criatura, zr::Entity)
    int lado = 0, held = 0;
    ZR_VARS(lado)
    void button_held() { ++held; }
    // Returns the first creature whose lado matches, or null when there is none. Both creatures
    // are of one type, so the lado given where the room places them is all that tells them apart.
    static obj_t_criatura* of_side(int side) {
        for (obj_t_criatura* c : zr::all<obj_t_criatura>())
            if (c->lado == side) return c;
        return nullptr;
    }
};
struct obj_t_cboton2 : kit::PlayerButton<2, obj_t_criatura> {
    ZR_ENTITY(obj_t_cboton2, kit::HoldButton2)
};

// A wall whose shape is a 40 x 20 box around its origin at (-10, -5).
struct obj_t_muro : kit::TiledWall {
    ZR_ENTITY(obj_t_muro, zr::Entity)
};
struct obj_t_macizo : zr::Entity {
    ZR_ENTITY(obj_t_macizo, zr::Entity)
};

ZR_DEFINE(obj_t_jugador1) {}
ZR_DEFINE(obj_t_jugador2) {}
ZR_DEFINE(obj_t_pboton1) {}
ZR_DEFINE(obj_t_pboton2) {}
ZR_DEFINE(obj_t_criatura) {}
ZR_DEFINE(obj_t_cboton2) {}
ZR_DEFINE(obj_t_muro) {
    t.mask = zr::Shape::box(-10, -5, 30, 15);
}
ZR_DEFINE(obj_t_macizo) {
    t.solid = true;
    t.mask = zr::Shape::box(-50, -50, 50, 50);
}

ZR_ROOM(room_t_piezas) {
    r.physics.enabled = false;
    r.place("obj_t_jugador1", 300, 300);
    r.place("obj_t_jugador2", 900, 300);
    r.place("obj_t_pboton1", 128, 612);
    r.place("obj_t_pboton2", 1152, 612);
    r.place("obj_t_criatura", 500, 300).var("lado", 1);
    r.place("obj_t_criatura", 700, 300).var("lado", 2);
    // Lies on the same spot as obj_t_pboton2, so one finger at 1152, 612 works both buttons: one
    // reports to obj_t_jugador2, the other to the blue creature.
    r.place("obj_t_cboton2", 1152, 612);
    kit::place_box(r, "obj_t_muro", 100, 40, 300, 60);
    r.place_box("obj_t_macizo", 600, 100, 700, 300);
}

struct Pieces : ::testing::Test {
    zt::Sim sim;
    void SetUp() override {
        sim.boot("room_t_piezas");
        // boot() starts in the controller room, so the arena is reached only after some frames.
        // The loop is bounded, and the assertion after it keeps the test body from running in the
        // wrong room.
        for (int i = 0; i < 5 && zr::room() != "room_t_piezas"; ++i) sim.run(1);
        ASSERT_EQ(zr::room(), "room_t_piezas");
    }
};

TEST_F(Pieces, PlayerButtonHandsPressHoldAndReleaseToItsSidesPlayer) {
    auto* red = zr::first<obj_t_jugador1>();
    auto* blue = zr::first<obj_t_jugador2>();
    obj_t_criatura* blue_creature = obj_t_criatura::of_side(2);
    // Fingers on both buttons for 10 frames.
    sim.touch_down(sim.rt.frame(), 1, 128, 612);
    sim.touch_down(sim.rt.frame(), 2, 1152, 612);
    sim.run(10);
    // Ten frames have run, so this lands at the start of the eleventh, before its steps. The touch
    // was down for exactly ten frames, which is why held is 10 and not 11.
    sim.touch_up(sim.rt.frame(), 1);
    sim.touch_up(sim.rt.frame(), 2);
    sim.run(2);
    EXPECT_EQ(red->pressed, 1);
    EXPECT_EQ(red->held, 10);
    EXPECT_EQ(red->released, 1);
    EXPECT_EQ(blue->pressed, 1);
    EXPECT_EQ(blue_creature->held, 10) << "of_side picks the blue creature";
    EXPECT_EQ(obj_t_criatura::of_side(1)->held, 0) << "not the red one";
}

TEST_F(Pieces, PlaceBoxFitsTheCollisionShapeToTheBox) {
    // The box is 200 x 20 and the shape 40 x 20, hence scales of 5 and 1. The shape's left edge is
    // then 50 px left of the origin, so the origin has to stand at x 150 for the wall to begin at
    // 100.
    const zr::Box wall = zr::first<obj_t_muro>()->bbox();
    EXPECT_NEAR(wall.left, 100, 1e-9);
    EXPECT_NEAR(wall.top, 40, 1e-9);
    EXPECT_NEAR(wall.right, 300, 1e-9);
    EXPECT_NEAR(wall.bottom, 60, 1e-9);
    EXPECT_NEAR(zr::first<obj_t_muro>()->xscale, 5, 1e-9);  // 200 / 40
    EXPECT_NEAR(zr::first<obj_t_muro>()->yscale, 1, 1e-9);  // 20 / 20
    const zr::Box block = zr::first<obj_t_macizo>()->bbox();
    EXPECT_NEAR(block.left, 600, 1e-9);
    EXPECT_NEAR(block.bottom, 300, 1e-9);
}

TEST_F(Pieces, FreeSpotAvoidsSolidEntitiesAndGivesUpAfterItsTries) {
    const zr::Shape probe = zr::Shape::circle(0, 0, 20);
    // The whole box lies inside the solid block: never free.
    EXPECT_FALSE(zr::free_spot(probe, {630, 150, 670, 250}, 50).has_value());
    // Around the block: every spot found keeps the probe off it.
    for (int i = 0; i < 50; ++i) {
        const auto p = zr::free_spot(probe, {500, 50, 800, 350}, 100);
        ASSERT_TRUE(p.has_value());
        // The block spans 600 to 700 by 100 to 300. Widened by the probe's radius of 20 it becomes
        // 580 to 720 by 80 to 320, and a spot has to be outside that on at least one axis.
        EXPECT_TRUE(p->x < 580 || p->x > 720 || p->y < 80 || p->y > 320) << p->x << "," << p->y;
    }
    // No tries: no spot.
    EXPECT_FALSE(zr::free_spot(probe, {0, 0, 10, 10}, 0).has_value());
}

TEST_F(Pieces, ScoresAndTheRoundRestartStopOnceTheMatchIsDecided) {
    const kit::Scores scores{7};
    EXPECT_EQ(scores.name(1), "puntajej1j7");
    EXPECT_EQ(scores.name(2), "puntajej2j7");
    auto* red = zr::first<obj_t_jugador1>();
    // Four points are one short of the five that decide a match, so the first schedule_restart()
    // below still sets its timer and the one after the fifth point does not.
    for (int i = 0; i < 4; ++i) scores.point_for(2);
    EXPECT_EQ(zr::global("puntajej2j7").num(), 4);
    EXPECT_FALSE(scores.decided());
    kit::schedule_restart(*red, 3, 90, scores);
    EXPECT_EQ(red->timer[3], 90) << "a point that does not win: the round restarts";
    // Clears the 90 left by the first call, so that it can't be mistaken for a timer set by the
    // second.
    red->set_timer(3, 0);
    scores.point_for(2);
    EXPECT_TRUE(scores.decided());
    kit::schedule_restart(*red, 3, 90, scores);
    EXPECT_EQ(red->timer[3], -1) << "the winning point: no restart";

    // decided() reads the counters and is true at once, but match_over() turns true only after the
    // controller has run. Code that acts on a point in the same frame has to ask decided().
    EXPECT_FALSE(kit::match_over());
    sim.run(2);  // the controller sees blue's fifth point and shows the overlay
    EXPECT_TRUE(kit::match_over());
    // A restarted room would hold a new player with another id, so finding the same id after a
    // frame shows that restart_round() did nothing.
    const int id = red->id();
    kit::restart_round();
    sim.run(1);
    ASSERT_NE(zr::first<obj_t_jugador1>(), nullptr);
    EXPECT_EQ(zr::first<obj_t_jugador1>()->id(), id) << "no restart under the overlay";

    const size_t sounds = sim.rt.sounds_played().size();
    kit::sfx_unless_over("snd_golpepelota");
    sim.run(1);
    EXPECT_EQ(sim.rt.sounds_played().size(), sounds) << "silent under the overlay";
}

TEST(SideTable, TypesBySideAndStage) {
    // The outer rows are the sides, counted from 1, and the inner entries the stages, counted from
    // 0: type(2, 0) is obj_t_jugador2 and type(1, 1) is obj_t_pboton1. The entries are addresses
    // of the type_info functions, not their results.
    const kit::SideTypes<2> table{{{
        {&obj_t_jugador1::type_info, &obj_t_pboton1::type_info},
        {&obj_t_jugador2::type_info, &obj_t_pboton2::type_info},
    }}};
    kt::KitSim k;
    zr::Entity* a = zr::spawn(table.type(2, 0), 10, 10);
    zr::Entity* b = zr::spawn(table.type(1, 1), 10, 10);
    zr::Entity* other = zr::spawn<obj_t_macizo>(10, 10);
    EXPECT_EQ(table.side_of(*a), 2);
    EXPECT_EQ(table.stage_of(*a), 0);
    EXPECT_EQ(table.side_of(*b), 1);
    EXPECT_EQ(table.stage_of(*b), 1);
    // A type outside the table gives side 0 but stage -1, because 0 is a real stage.
    EXPECT_EQ(table.side_of(*other), 0);
    EXPECT_EQ(table.stage_of(*other), -1);
    // BySide is indexed by side number, so the first value is v[1]. It is constexpr so that the
    // line below can be checked while compiling.
    constexpr kit::BySide<int> v{10, 20};
    static_assert(v[1] == 10 && v[2] == 20 && kit::rival(1) == 2 && kit::rival(2) == 1);
}

}  // namespace

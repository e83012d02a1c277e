// The shared hold button: region, shadow, press travel and return, hooks, two
// players at once, the win overlay taking the regions away, the forced release.
#include "kit/hold_button.h"

#include "tests/shell/shell_fixture.h"

namespace {

// Exercises the shared hold button through small test buttons that add only counters or a flag to
// the kit's two player classes. The fixture places them in rooms of its own, and the tests feed
// touches or keys on chosen frames. A touch inside a button's region holds that player's key,
// which moves the button and runs its hooks, so position, hook counts and the list of regions
// together show each stage. Spawning the win overlay mid-run shows how holding ends when a match
// is won.
struct Counts {
    int holds = 0, presses = 0, releases = 0, creates = 0;
};

struct obj_t_boton1 : kit::HoldButton1 {
    ZR_ENTITY(obj_t_boton1, kit::HoldButton1)
    Counts n;
    void on_button_create() override { ++n.creates; }
    void on_hold() override { ++n.holds; }
    void on_press() override { ++n.presses; }
    void on_release() override { ++n.releases; }
};
struct obj_t_boton2 : kit::HoldButton2 {
    ZR_ENTITY(obj_t_boton2, kit::HoldButton2)
    Counts n;
    void on_hold() override { ++n.holds; }
    void on_press() override { ++n.presses; }
    void on_release() override { ++n.releases; }
};
// Keeps its region under the overlay, as player 1 of the rain game does.
struct obj_t_boton_keep : kit::HoldButton2 {
    // The flag is set in the constructor, so it already holds when the button's creation code
    // runs.
    ZR_ENTITY(obj_t_boton_keep, kit::HoldButton2)
    obj_t_boton_keep() { keep_region = true; }
};
// Drawn in the GUI layer until the overlay exists.
struct obj_t_boton_gui : kit::HoldButton1 {
    ZR_ENTITY(obj_t_boton_gui, kit::HoldButton1)
    obj_t_boton_gui() { gui_until_win = true; }
};

// The bodies are empty, so the sprite, region, shadow and movement that the tests find come from
// the shared classes.
ZR_DEFINE(obj_t_boton1) {}
ZR_DEFINE(obj_t_boton2) {}
ZR_DEFINE(obj_t_boton_keep) {}
ZR_DEFINE(obj_t_boton_gui) {}

// The regions these centres give do not overlap: red's spans x from -50 to 450 and blue's from 830
// to 1330, both with y from 324 to 716. One touch can therefore press only one button.
constexpr double kRedX = 200, kRedY = 520, kBlueX = 1080, kBlueY = 520;

class HoldButton : public ::testing::Test {
protected:
    // Runs before each test, so the same room names are defined again every time, and always
    // before a test starts one of them.
    void SetUp() override {
        zr::RoomDef r;
        r.name = "room_t_botones";
        r.physics.enabled = false;
        r.place("obj_t_boton1", kRedX, kRedY);
        r.place("obj_t_boton2", kBlueX, kBlueY);
        zr::RoomRegistry::get().define(r);
        zr::RoomDef v;
        v.name = "room_t_botones_variantes";
        v.physics.enabled = false;
        v.place("obj_t_boton_gui", kRedX, kRedY);
        v.place("obj_t_boton_keep", kBlueX, kBlueY);
        zr::RoomRegistry::get().define(v);
        zr::RoomDef e;
        e.name = "room_t_vacia";
        zr::RoomRegistry::get().define(e);
    }
    // A null result means that the region is no longer registered, which the overlay tests rely
    // on.
    const zr::KeyRegion* region(int handle) {
        for (const zr::KeyRegion& r : sim.rt.key_regions())
            if (r.handle == handle) return &r;
        return nullptr;
    }
    // The win overlay, by name as the controller spawns it.
    void spawn_overlay() {
        // ASSERT leaves only this helper, not the test that called it, but it does keep spawn from
        // being called with an unknown name.
        ASSERT_NE(zr::TypeRegistry::get().find("obj_win"), nullptr) << "the overlay is linked in";
        zr::spawn("obj_win", 640, 360);
    }
    zt::Sim sim;
};

TEST_F(HoldButton, CreationRegistersTheRegionAndSpawnsTheShadow) {
    sim.start("room_t_botones");
    auto* red = sim.first<obj_t_boton1>();
    auto* blue = sim.first<obj_t_boton2>();
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(red->n.creates, 1) << "the game's creation hook runs";
    EXPECT_EQ(red->sprite(), "spr_boton1");
    EXPECT_EQ(blue->sprite(), "spr_boton2");
    EXPECT_EQ(red->anim_speed, 0);
    EXPECT_EQ(red->xini, kRedX);
    EXPECT_EQ(red->yini, kRedY);
    EXPECT_EQ(red->xx, kRedX + 12);
    EXPECT_EQ(red->yy, kRedY + 12);
    EXPECT_EQ(red->volver, 0);
    for (auto [handle, key, x, y] : {std::tuple{red->vk1, zr::KEY_F1, kRedX, kRedY},
                                     std::tuple{blue->vk2, zr::KEY_F2, kBlueX, kBlueY}}) {
        const zr::KeyRegion* r = region(handle);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->key, key);
        // The region is centred on the button: 250 is half of its width of 500, and 196 is half of
        // its height of 392.
        EXPECT_EQ(r->x, x - 250);
        EXPECT_EQ(r->y, y - 196);
        EXPECT_EQ(r->w, 500);
        EXPECT_EQ(r->h, 392);
    }
    EXPECT_EQ(red->get_var("vk1"), red->vk1) << "visible by name";
    EXPECT_EQ(red->get_var("xx"), kRedX + 12);
    auto shadows = zr::all<obj_sombraboton>();
    ASSERT_EQ(shadows.size(), 2u);
    EXPECT_EQ(shadows[0]->x, kRedX + 12);
    EXPECT_EQ(shadows[0]->y, kRedY + 12);
    EXPECT_EQ(shadows[0]->sprite(), "spr_sombraboton");
    // A greater depth is drawn earlier, so the shadow ends up underneath.
    EXPECT_GT(shadows[0]->depth, red->depth) << "the button is drawn above its shadow";
    EXPECT_EQ(zr::count<kit::HoldButton>(), 2) << "every game's button counts as the shared type";
}

TEST_F(HoldButton, HoldingTravelsFourPixelsAFrameAndReleasingReturns) {
    sim.start("room_t_botones");
    auto* red = sim.first<obj_t_boton1>();
    // A touch at the region's far corner still presses.
    sim.touch_down(1, 1, kRedX - 250, kRedY + 195);
    // Lifting on frame 6 leaves frames 1 to 5 held, hence five calls of on_hold. The press frame
    // counts as one of them.
    sim.touch_up(6, 1);
    std::vector<double> xs, ys;
    // One frame at a time, so entry i of the lists is the offset after frame i.
    for (int i = 0; i < 10; ++i) {
        sim.run(1);
        xs.push_back(red->x - kRedX);
        ys.push_back(red->y - kRedY);
    }
    // frame 0 at rest; held 1..5 (12 after three frames, then stays); back in three.
    EXPECT_EQ(xs, (std::vector<double>{0, 4, 8, 12, 12, 12, 8, 4, 0, 0}));
    EXPECT_EQ(ys, xs);
    EXPECT_EQ(red->n.presses, 1);
    EXPECT_EQ(red->n.holds, 5);
    EXPECT_EQ(red->n.releases, 1);
    EXPECT_EQ(red->volver, 1) << "stays returning harmlessly";
    EXPECT_EQ(sim.first<obj_t_boton2>()->n.presses, 0);
}

TEST_F(HoldButton, OneFrameOfHoldingMovesFourAndReturnsInOne) {
    sim.start("room_t_botones");
    auto* blue = sim.first<obj_t_boton2>();
    // Held on frame 1 only. Frames 0 and 1 bring the button to +4, and frame 2 takes it back to
    // rest.
    sim.hold(1, 2, zr::KEY_F2);  // the key itself, as the keyboard gives it
    sim.run(2);
    EXPECT_EQ(blue->x, kBlueX + 4);
    sim.run(1);
    EXPECT_EQ(blue->x, kBlueX);
    EXPECT_EQ(blue->y, kBlueY);
    EXPECT_EQ(blue->n.holds, 1);
    EXPECT_EQ(blue->n.releases, 1);
}

TEST_F(HoldButton, BothPlayersHoldAtOnceIndependently) {
    sim.start("room_t_botones");
    auto* red = sim.first<obj_t_boton1>();
    auto* blue = sim.first<obj_t_boton2>();
    sim.touch_down(1, 1, kRedX + 100, kRedY - 100);
    sim.touch_down(2, 2, kBlueX - 200, kBlueY);
    // Red is held on frames 1 to 3, three holds, and needs three more frames to return. Blue is
    // held from frame 2 to the last frame, 7, which makes six holds, with its travel stopped at
    // 12.
    sim.touch_up(4, 1);  // red lets go, blue keeps holding
    sim.run(8);
    EXPECT_EQ(red->n.presses, 1);
    EXPECT_EQ(red->n.holds, 3);
    EXPECT_EQ(red->n.releases, 1);
    EXPECT_EQ(red->x, kRedX);
    EXPECT_EQ(blue->n.presses, 1);
    EXPECT_EQ(blue->n.holds, 6);
    EXPECT_EQ(blue->n.releases, 0);
    EXPECT_EQ(blue->x, kBlueX + 12);
    EXPECT_TRUE(zr::key_held(zr::KEY_F2));
    EXPECT_FALSE(zr::key_held(zr::KEY_F1));
}

// A held button when the match is won: released at once, back to rest, and no
// touch presses it again in that room.
TEST_F(HoldButton, TheOverlayForcesTheReleaseAndTakesTheRegionsAway) {
    sim.start("room_t_botones");
    auto* red = sim.first<obj_t_boton1>();
    auto* blue = sim.first<obj_t_boton2>();
    sim.touch_down(1, 1, kRedX, kRedY);
    sim.run(5);
    ASSERT_EQ(red->x, kRedX + 12);
    // Taken while the finger is still down, so any hold after the overlay appears would raise the
    // count above this value.
    const int holds = red->n.holds;
    // Queued for the current frame, so the overlay appears inside the frame loop, and the regions
    // must be gone when that same frame ends.
    sim.at(sim.rt.frame(), [this](zr::Runtime&) { spawn_overlay(); });
    sim.run(1);
    EXPECT_EQ(region(red->vk1), nullptr);
    EXPECT_EQ(region(blue->vk2), nullptr);
    // Three of these frames bring the button back from 12 to 0. The finger has not been lifted, so
    // the release counted below does not come from the touch.
    sim.run(4);
    EXPECT_EQ(red->n.holds, holds) << "the held action stops at once";
    EXPECT_EQ(red->n.releases, 1) << "the forced release runs the release hook";
    EXPECT_EQ(red->x, kRedX);
    EXPECT_EQ(red->y, kRedY);
    sim.touch_up(sim.rt.frame(), 1);
    // New fingers on both buttons: with the regions gone they hold no key, and the press counts
    // stay as they were.
    sim.touch_down(sim.rt.frame() + 1, 2, kRedX, kRedY);
    sim.touch_down(sim.rt.frame() + 1, 3, kBlueX, kBlueY);
    sim.run(4);
    EXPECT_EQ(red->n.presses, 1);
    EXPECT_EQ(blue->n.presses, 0);
    EXPECT_TRUE(sim.rt.key_regions().empty());
}

TEST_F(HoldButton, VariantsKeepTheRegionOrDrawInTheGuiLayerUntilTheOverlay) {
    zt::RecordingRenderer rec;
    sim.rt.set_renderer(&rec);
    sim.start("room_t_botones_variantes");
    auto* gui = sim.first<obj_t_boton_gui>();
    auto* keep = sim.first<obj_t_boton_keep>();
    sim.run(1);
    auto drawn = rec.sprites_named("spr_boton1");
    // One entry although more than one frame may have been drawn: the recorder keeps the latest
    // frame, as the same count after two further frames shows.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(drawn[0].gui);
    auto shadows = rec.sprites_named("spr_sombraboton");
    ASSERT_EQ(shadows.size(), 2u);
    // Exactly one of the two shadows is in the GUI layer, whichever order they are drawn in.
    EXPECT_NE(shadows[0].gui, shadows[1].gui) << "each shadow is drawn with its button";

    sim.at(sim.rt.frame(), [this](zr::Runtime&) { spawn_overlay(); });
    sim.run(2);
    drawn = rec.sprites_named("spr_boton1");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FALSE(drawn[0].gui) << "in the room layer, under the overlay";
    EXPECT_EQ(region(gui->vk1), nullptr);
    ASSERT_NE(region(keep->vk2), nullptr) << "this one keeps its region";
    // The overlay already exists here, so the held key shows that the kept region still takes
    // touches and is not merely listed.
    sim.touch_down(sim.rt.frame(), 1, kBlueX, kBlueY);
    sim.run(2);
    EXPECT_TRUE(zr::key_held(zr::KEY_F2));
}

TEST_F(HoldButton, TheRegionsEndWithTheRoom) {
    sim.start("room_t_botones");
    ASSERT_EQ(sim.rt.key_regions().size(), 2u);
    // The change is made on frame 1, the second of the two frames run, so the regions are dropped
    // in the very frame of the room change.
    sim.at(1, [](zr::Runtime& r) { r.room_goto("room_t_vacia"); });
    sim.run(2);
    EXPECT_TRUE(sim.rt.key_regions().empty());
    sim.at(sim.rt.frame(), [](zr::Runtime& r) { r.room_goto("room_t_botones"); });
    sim.run(1);
    EXPECT_EQ(sim.rt.key_regions().size(), 2u) << "a fresh room, fresh buttons";
    sim.at(sim.rt.frame(), [](zr::Runtime& r) { r.room_restart(); });
    sim.run(1);
    // The old buttons' regions must go before the new ones register, otherwise the list would hold
    // four.
    EXPECT_EQ(sim.rt.key_regions().size(), 2u) << "a restart does not pile regions up";
}

}  // namespace

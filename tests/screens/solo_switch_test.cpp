// The one-player switch of the menu, its preferences file, the computer's
// seat at blue's button and the driver's --bot.
#include <string>

#include "kit/bot.h"
#include "runtime/storage.h"
#include "shell/preferences.h"
#include "tests/screens/screens_fixture.h"

namespace {

constexpr zt::At kSolo{382, 62};

double stored_solo(zt::TempDir& dir) {
    zr::IniFile f(dir.file("preferencias.ini"));
    return f.read("preferencias", "computadora", -1);
}

// Each tap moves the switch on (off, easy, fair, hard, off), the icon shows
// it, the file keeps it, and the next run reads it back; configzorb.ini is
// not touched by it.
TEST(SoloSwitch, TapsCycleTheLevelsAndTheNextRunReadsThem) {
    zt::ScreensSim sim;
    zt::accept_privacy(sim.dir);
    sim.start("room_prev_pol");
    ASSERT_TRUE(sim.run_until_in("room0_ozz", 20));
    const std::string settings_before = zt::read_file(sim.dir.file("configzorb.ini"));
    for (int level : {1, 2, 3, 0, 1, 2}) {
        sim.tap_now(kSolo);
        EXPECT_EQ(kit::solo_level(), level);
        EXPECT_EQ(sim.first("obj_boton_bot")->frame, level);
        EXPECT_EQ(stored_solo(sim.dir), level);
    }
    EXPECT_EQ(zt::read_file(sim.dir.file("configzorb.ini")), settings_before);

    zt::ScreensSim next;
    zt::write_file(next.dir.file("preferencias.ini"),
                   zt::read_file(sim.dir.file("preferencias.ini")));
    zt::accept_privacy(next.dir);
    next.start("room_prev_pol");
    ASSERT_TRUE(next.run_until_in("room0_ozz", 20));
    EXPECT_EQ(kit::solo_level(), 2);
    EXPECT_EQ(next.first("obj_boton_bot")->frame, 2);
}

// A damaged file reads as off, never as a level out of range.
TEST(SoloSwitch, BadValuesReadAsOff) {
    for (const char* body : {"computadora = 7", "computadora = -1", "computadora = 1.5",
                             "computadora = nan", "computadora = x", "", "\x01\x02"}) {
        zt::ScreensSim sim;
        zt::write_file(sim.dir.file("preferencias.ini"), std::string("[preferencias]\n") + body);
        sim.enter("room_juego4", 20);
        EXPECT_EQ(kit::solo_level(), 0) << body;
    }
    EXPECT_EQ(shell::checked_solo(3), 3);
    EXPECT_EQ(shell::checked_solo(3.5), 0);
}

// While the computer plays blue, blue's fingers and keys do nothing: the
// computer's key alone moves blue's button. Red plays as usual.
TEST(SoloSwitch, TheComputersSideIgnoresTouchesAndKeys) {
    zt::ScreensSim sim;
    zt::write_file(sim.dir.file("preferencias.ini"), "[preferencias]\ncomputadora = 2\n");
    sim.enter("room_juego3", 20);
    ASSERT_EQ(zr::room(), "room_juego3");
    zr::Entity* blue = sim.first("obj_boton2j3");
    ASSERT_NE(blue, nullptr);
    // The computer stands still while no log comes; a finger and the key on
    // blue's button do not press it.
    zr::press_like_keyboard(sim.rt, zr::KEY_F2, true);
    sim.rt.finger_down(7, 1165, 632);
    sim.rt.finger_down(8, 115, 632);  // red's button
    sim.run(2);
    EXPECT_TRUE(zr::is_computer_key(zr::KEY_F2));
    EXPECT_TRUE(zr::key_held(zr::KEY_F1));
    EXPECT_FALSE(zr::key_held(zr::KEY_F2));
    EXPECT_EQ(blue->x, blue->get_var("xini").value_or(-1));

    // Switched off (as from the menu), the same finger presses blue again.
    kit::set_solo_level(0);
    sim.rt.finger_up(7);
    sim.rt.finger_down(7, 1165, 632);
    sim.run(2);
    EXPECT_FALSE(zr::is_computer_key(zr::KEY_F2));
    EXPECT_TRUE(zr::key_held(zr::KEY_F2));
}

// The driver: --bot SIDE[:LEVEL], a clear message on a bad value.
TEST(DriverBot, SidesAndLevels) {
    struct Case {
        const char* value;
        bool ok;
        int red, blue;
    };
    for (const Case& c :
         {Case{"red", true, 2, 0}, Case{"blue:hard", true, 0, 3}, Case{"both:easy", true, 1, 1},
          Case{"BOTH:Fair", true, 2, 2}, Case{"green", false, 0, 0},
          Case{"red:expert", false, 0, 0}, Case{"red:", false, 0, 0}}) {
        int levels[3] = {0, 0, 0};
        EXPECT_EQ(zr::parse_bot(c.value, levels), c.ok) << c.value;
        if (c.ok) {
            EXPECT_EQ(levels[1], c.red) << c.value;
            EXPECT_EQ(levels[2], c.blue) << c.value;
        }
    }
    std::string out;
    EXPECT_EQ(zt::run_binary("--headless --bot purple --frames 1", &out), 2);
    EXPECT_NE(out.find("--bot"), std::string::npos) << out;
}

// The whole road headless: bots on both sides reach the result overlay.
TEST(DriverBot, BothFairReachTheOverlayHeadless) {
    zt::TempDir dir;
    const std::string dump = dir.file("d.json");
    ASSERT_EQ(zt::run_binary("--headless --data-dir " + dir.path +
                             " --seed 3 --room room_juego4 --bot both:fair --frames 1500 "
                             "--dump-every 50 --dump " +
                             dump),
              0);
    EXPECT_NE(zt::read_file(dump).find("\"obj_win\""), std::string::npos);
}

}  // namespace

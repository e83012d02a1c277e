// Game 2 played headless through its buttons: hold to swing the power, let go
// to throw, press without an axe to jump.
#include "games/game02/game02.h"

#include <memory>
#include <vector>

#include "tests/games/arena_test.h"

namespace {

using namespace game02;

class Juego2 : public zt::ArenaTest {
protected:
    Juego2() : ArenaTest("room_juego2", 2) {}
    JugadorJ2* jugador(int lado) {
        return lado == 1 ? static_cast<JugadorJ2*>(zr::first<obj_jugador1j2>())
                         : static_cast<JugadorJ2*>(zr::first<obj_jugador2j2>());
    }
    HachaJ2* hacha(int lado) {
        return lado == 1 ? static_cast<HachaJ2*>(zr::first<obj_proyectil1>())
                         : static_cast<HachaJ2*>(zr::first<obj_proyectil2>());
    }
    // Hold the button for `n` frames and let go: a throw at the power reached.
    double lanzar(int lado, int n) {
        pulsar(lado);
        frames(n);
        const double f = jugador(lado)->fuerza;
        soltar(lado);
        frame();
        return f;
    }
    // Puts an axe somewhere with a velocity (a fixture for meetings and falls).
    static void colocar(HachaJ2* h, double x, double y, double vx, double vy) {
        h->set_position(x, y);
        h->set_velocity(vx, vy);
        h->set_angular_velocity(0);
    }
};

TEST_F(Juego2, HoldingSwingsThePowerWithA40FramePeriodAndLettingGoThrows) {
    entrar();
    JugadorJ2* rojo = jugador(1);
    pulsar(1);
    std::vector<double> f;
    for (int i = 0; i < 80; ++i) {
        frame();
        f.push_back(rojo->fuerza);
    }
    EXPECT_EQ(f[0], 5);
    EXPECT_EQ(f[19], 100);
    EXPECT_EQ(f[20], 95);
    EXPECT_EQ(f[39], 0);
    EXPECT_EQ(f[40], 5);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(f[i], f[i + 40]) << i;
    frames(12);
    EXPECT_EQ(rojo->fuerza, 60);
    soltar(1);
    frame();
    ASSERT_NE(hacha(1), nullptr);
    EXPECT_EQ(rojo->armado, 0);
    EXPECT_EQ(rojo->fuerza, 0);
    EXPECT_EQ(sim->sounds_named("snd_lanzarj2"), 1);
    EXPECT_GT(hacha(1)->vx(), 0);
    EXPECT_LT(hacha(1)->vy(), 0);
    // Without an axe, holding never charges.
    pulsar(1);
    frames(10);
    EXPECT_EQ(rojo->fuerza, 0);
    soltar(1);
    frame();
    EXPECT_EQ(zr::count<obj_proyectil1>(), 1) << "one axe per side";
}

// Each side scores as a player does: some hold-and-release hits the other
// warrior. The same search works at the three frame rates.
TEST_F(Juego2, AThrowThatFindsTheOtherWarriorScoresForTheThrower) {
    struct Caso {
        int lado, fps;
        const char* puntaje;
        const char* dano;
    };
    const Caso casos[] = {{1, 60, "puntajej1j2", "spr_jugador2j2dano"},
                          {2, 60, "puntajej2j2", "spr_jugador1j2dano"},
                          {1, 30, "puntajej1j2", "spr_jugador2j2dano"},
                          {2, 40, "puntajej2j2", "spr_jugador1j2dano"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "side " << c.lado << " at " << c.fps << " fps");
        bool acierto = false;
        for (int intento = 0; intento < 120 && !acierto; ++intento) {
            entrar(c.fps);
            frames(intento / 20 * 15);  // let the platforms drift to new places
            lanzar(c.lado, 14 + intento % 20);
            const int rotura = sim->count("obj_particulas");
            bool visto_dano = false;
            for (int i = 0; i < 3 * c.fps && hacha(c.lado); ++i) {
                frame();
                visto_dano |= jugador(3 - c.lado)->sprite() == c.dano;
            }
            if (sim->g(c.puntaje) != 1) continue;
            acierto = true;
            EXPECT_TRUE(visto_dano);
            EXPECT_GE(sim->count("obj_particulas"), rotura + 50);
            EXPECT_EQ(sim->sounds_named("snd_enelblancoj2"), 1);
            EXPECT_EQ(sim->g(c.lado == 1 ? "puntajej2j2" : "puntajej1j2"), 0);
        }
        EXPECT_TRUE(acierto) << "no release hit the other warrior";
    }
}

TEST_F(Juego2, AnAxeDroppedAtPowerZeroFallsThroughItsThrowerAndNeverScores) {
    entrar();
    EXPECT_EQ(lanzar(1, 40), 0) << "40 frames bring the power back to 0";
    HachaJ2* h = hacha(1);
    ASSERT_NE(h, nullptr);
    EXPECT_NEAR(h->vx(), 0, 0.01);
    for (int i = 0; i < 120 && hacha(1); ++i) {
        EXPECT_EQ(hacha(1)->cree, 0) << "never 50 px from him";
        frame();
    }
    EXPECT_EQ(hacha(1), nullptr) << "ten knocks on the platform break it";
    EXPECT_EQ(sim->g("puntajej2j2"), 0);
    EXPECT_EQ(jugador(1)->sprite(), "spr_jugador1j2");
    EXPECT_GE(sim->sounds_named("snd_hachapared"), 10);
    EXPECT_EQ(zr::count<obj_proyectil1_inv>(), 0);
}

TEST_F(Juego2, AnAxeFallingBackOnItsThrowerScoresForTheOtherSide) {
    entrar();
    lanzar(1, 16);
    for (int i = 0; i < 60 && hacha(1) && hacha(1)->cree == 0; ++i) frame();
    HachaJ2* h = hacha(1);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->cree, 1) << "the twin appears once the axe is 50 px away";
    ASSERT_EQ(zr::count<obj_proyectil1_inv>(), 1);
    JugadorJ2* rojo = jugador(1);
    colocar(h, rojo->x, rojo->y - 110, rojo->vx(), 8);
    bool visto_dano = false;
    for (int i = 0; i < 40 && hacha(1); ++i) {
        frame();
        visto_dano |= rojo->sprite() == "spr_jugador1j2dano";
    }
    EXPECT_EQ(hacha(1), nullptr);
    EXPECT_EQ(sim->g("puntajej2j2"), 1);
    EXPECT_EQ(sim->g("puntajej1j2"), 0);
    EXPECT_TRUE(visto_dano);
    frame();
    EXPECT_EQ(zr::count<obj_proyectil1_inv>(), 0) << "the twin goes with its axe";
}

TEST_F(Juego2, WhenTheAxesMeetTheRedOneBreaksOnlyAwayFromBothWarriors) {
    struct Caso {
        const char* donde;
        double rx, ry, rvy;  // the red axe, relative to red (or blue) warrior
        double ax, ay, avy;  // the blue axe
        int junto;           // 0 middle of the arena, 1 next to red, 2 next to blue
        bool rojo_roto;
    };
    // Beside a warrior the axes sit a few pixels clear of him, and the upper
    // one drops onto the lower one.
    const Caso casos[] = {{"in the middle", 600, 90, 0, 680, 90, 0, 0, true},
                          {"next to red", 64, -40, 0, 70, -100, 8, 1, false},
                          {"next to blue", -70, -100, 8, -64, -40, 0, 2, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        entrar();
        lanzar(1, 16);
        lanzar(2, 16);
        ASSERT_TRUE(hacha(1) && hacha(2));
        double ox = 0, oy = 0, ovx = 0;
        if (c.junto) {
            JugadorJ2* j = jugador(c.junto);
            ox = j->x;
            oy = j->y;
            ovx = j->vx();
        }
        const double empuje = c.junto ? 0 : 6;  // in the middle they fly at each other
        colocar(hacha(1), ox + c.rx, oy + c.ry, ovx + empuje, c.rvy);
        colocar(hacha(2), ox + c.ax, oy + c.ay, ovx - empuje, c.avy);
        for (int i = 0; i < 15 && hacha(2); ++i) frame();
        EXPECT_EQ(hacha(2), nullptr) << "the blue axe always breaks";
        EXPECT_EQ(hacha(1) == nullptr, c.rojo_roto);
        EXPECT_EQ(sim->g("puntajej1j2") + sim->g("puntajej2j2"), 0) << "nobody was hit";
    }
}

TEST_F(Juego2, TheNewAxeComesAtTheFirst90FrameCheckAfterTheOldOneIsGone) {
    entrar();
    JugadorJ2* rojo = jugador(1);
    lanzar(1, 40);  // dropped: gone in a few frames
    for (int i = 1; i < 90; ++i) frame();
    EXPECT_EQ(rojo->armado, 0) << "89 frames after the throw";
    frame();
    EXPECT_EQ(rojo->armado, 1) << "90 frames after";
    EXPECT_EQ(sim->sounds_named("snd_recarga1j2"), 1);

    // An axe still in play at the check puts the reload off by 90 frames.
    lanzar(1, 40);
    for (int i = 1; i < 100; ++i) {
        if (HachaJ2* h = hacha(1)) colocar(h, 800, 250, 0, 0);  // kept in the air
        frame();
    }
    zr::destroy_all<obj_proyectil1>();
    for (int i = 100; i < 180; ++i) frame();
    EXPECT_EQ(rojo->armado, 0) << "179 frames after";
    frame();
    EXPECT_EQ(rojo->armado, 1) << "180 frames after";
}

TEST_F(Juego2, WithoutAnAxeAPressJumpsOnceUntilLanding) {
    for (int fps : {60, 30}) {
        SCOPED_TRACE(fps);
        entrar(fps);
        JugadorJ2* rojo = jugador(1);
        pulsar(1);  // with an axe a press only charges
        frame();
        soltar(1);
        frame();  // ... and the release throws
        ASSERT_EQ(rojo->armado, 0);
        EXPECT_EQ(sim->sounds_named("snd_saltoj2"), 0);
        frames(3);
        const double suelo = rojo->y;
        pulsar(1);
        frame();
        soltar(1);
        EXPECT_EQ(rojo->salto, 1);
        EXPECT_EQ(rojo->sprite(), "spr_jugador1j2s");
        EXPECT_EQ(sim->sounds_named("snd_saltoj2"), 1);
        frame();
        pulsar(1);  // a second press in the air does nothing
        frame();
        soltar(1);
        EXPECT_EQ(sim->sounds_named("snd_saltoj2"), 1);
        double cima = suelo;
        int f = 0;
        for (; f < 2 * fps && !(rojo->salto == 0 && f > 2); ++f) {
            frame();
            cima = std::min(cima, rojo->y);
        }
        EXPECT_EQ(rojo->salto, 0) << "landed";
        EXPECT_GT(suelo - cima, 80) << "jumps about 100 px";
        EXPECT_NEAR(rojo->y, suelo, 2);
        EXPECT_LT(std::abs(rojo->x - zr::first<obj_plataforma1j2>()->x), 1) << "rides his platform";
    }
}

TEST_F(Juego2, WallsNeverCountAndTheLavaEndsTheAxe) {
    entrar();
    lanzar(1, 16);
    HachaJ2* h = hacha(1);
    ASSERT_NE(h, nullptr);
    const int paredes = sim->sounds_named("snd_hachapared");
    colocar(h, 60, 560, -4, 0);  // against the left wall, low over the lava
    const int burbujas = sim->count("obj_lava_sube");
    for (int i = 0; i < 60 && hacha(1); ++i) {
        EXPECT_EQ(hacha(1)->golpes, 0);
        frame();
    }
    EXPECT_EQ(hacha(1), nullptr);
    EXPECT_GT(sim->sounds_named("snd_hachapared"), paredes) << "it knocked on the wall";
    EXPECT_EQ(sim->sounds_named("snd_hachasedestruye"), 2) << "sinks and breaks";
    EXPECT_GE(sim->count("obj_lava_sube"), burbujas + 20);
}

TEST_F(Juego2, PlayGoesOnWithoutRestartsAndStopsUnderTheOverlay) {
    entrar();
    const int plataforma = zr::first<obj_plataforma1j2>()->id();
    lanzar(1, 40);
    sim->rt.global("puntajej1j2") = 4;
    sim->rt.global("puntajej2j2") = 3;
    for (int i = 0; i < 80 && hacha(1); ++i) frame();
    ASSERT_EQ(hacha(1), nullptr);
    EXPECT_EQ(zr::first<obj_plataforma1j2>()->id(), plataforma) << "never restarted";
    sim->rt.global("puntajej1j2") = 5;
    frame();
    ASSERT_NE(sim->first("obj_win"), nullptr);
    frames(90);
    EXPECT_EQ(jugador(1)->armado, 1) << "the reload still happens";
    EXPECT_EQ(sim->sounds_named("snd_recarga1j2"), 0) << "but silently";
    EXPECT_EQ(zr::first<obj_plataforma1j2>()->id(), plataforma);
}

}  // namespace

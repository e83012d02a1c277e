// Game 5 played headless through its buttons: the players duck when they see
// their weight coming, or stand and get struck.
#include "games/game05/game05.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "tests/harness.h"

namespace {

using game05::bola1_j5;
using game05::bola2_j5;
using game05::BolaJ5;
using game05::JugadorJ5;

const int kTecla[3] = {0, zr::KEY_F1, zr::KEY_F2};
// The point a side's player gives away when struck.
const char* const kPuntajeRival[3] = {"", "puntajej2j5", "puntajej1j5"};

class Juego5 : public ::testing::Test {
protected:
    std::unique_ptr<zt::Sim> sim;

    // A fresh run booted through the controller into the arena.
    void entrar(int fps = 60, uint64_t seed = 5) {
        sim = std::make_unique<zt::Sim>(seed);
        sim->boot("room_juego5");
        for (int i = 0; i < 10 && zr::room() != "room_juego5"; ++i) frame();
        ASSERT_EQ(zr::room(), "room_juego5");
        sim->rt.set_fps(fps);  // as when reached through the next button
        sim->rt.global("sonido") = 1;
    }
    void frame() { sim->rt.run_frame(); }
    void pulsar(int lado) { sim->rt.key_source(2, kTecla[lado], true); }
    void soltar(int lado) { sim->rt.key_source(2, kTecla[lado], false); }
    void tocar(int lado) {  // press for one frame and let go
        pulsar(lado);
        frame();
        soltar(lado);
    }

    BolaJ5* bola(int lado) {
        return lado == 1 ? static_cast<BolaJ5*>(zr::first<bola1_j5>())
                         : static_cast<BolaJ5*>(zr::first<bola2_j5>());
    }
    JugadorJ5* jugador(int lado) {
        return static_cast<JugadorJ5*>(sim->first(lado == 1 ? "obj_jugador1j5" : "obj_jugador2j5"));
    }
    zr::Entity* boton(int lado) { return sim->first(lado == 1 ? "obj_boton1j5" : "obj_boton2j5"); }
    zr::Entity* fondo(int lado) {
        return zr::nearest<game05::obj_sensorbolaj5_inf>(bola(lado)->x, 600);
    }

    // Frames until the weight reaches its bottom stop, counting the wait at
    // the top; -1 while it is not on its way down.
    double llegada(int lado) {
        BolaJ5* b = bola(lado);
        if (b->movimiento != 1) return -1;
        const double falta = fondo(lado)->bbox().top - b->bbox().bottom;
        return std::max(0.0, std::ceil(b->tiempobajar)) + std::ceil(falta / b->variablebajar);
    }
    double puntos_rival(int lado) { return sim->g(kPuntajeRival[lado]); }
};

TEST_F(Juego5, AStandingPlayerStruckGivesTheOtherSideOnePointPerDrop) {
    entrar();
    for (int lado : {1, 2}) {
        const double antes = puntos_rival(lado);
        int f = 0;
        while (puntos_rival(lado) == antes && f++ < 1200) frame();
        ASSERT_EQ(puntos_rival(lado), antes + 1) << "side " << lado;
        EXPECT_EQ(jugador(lado)->sprite(), "spr_digdano");
        EXPECT_EQ(bola(lado)->puedolastimar, 0);
        EXPECT_GE(sim->sounds_named("snd_hachasedestruye"), 1);

        // The weight climbs back past the standing player without a second point.
        for (f = 0; f < 400 && !(bola(lado)->movimiento == 1 && bola(lado)->puedolastimar == 1);
             ++f)
            frame();
        EXPECT_EQ(bola(lado)->puedolastimar, 1) << "re-armed at the top";
        EXPECT_EQ(puntos_rival(lado), antes + 1);
        EXPECT_EQ(jugador(lado)->sprite(), lado == 1 ? "spr_jugador1j5" : "spr_jugador2_j5");
    }
}

TEST_F(Juego5, ADuckTimedToTheDropKeepsThePlayerSafe) {
    for (int fps : {60, 30}) {
        SCOPED_TRACE(fps);
        entrar(fps, 7);
        int cubiertos[3] = {0, 0, 0};  // drops that landed on a ducking player
        int antes[3] = {0, 0, 0};
        for (int f = 0; f < 8000 && (cubiertos[1] < 3 || cubiertos[2] < 3); ++f) {
            for (int lado : {1, 2}) {
                const double l = llegada(lado);
                if (l >= 1 && l <= 20 && boton(lado)->get_var("puedoagacharme") == 1) pulsar(lado);
            }
            frame();
            soltar(1);
            soltar(2);
            for (int lado : {1, 2}) {
                const int m = bola(lado)->movimiento;
                if (m == -1 && antes[lado] == 1) {
                    EXPECT_EQ(jugador(lado)->agachado, 1) << "side " << lado << ", frame " << f;
                    ++cubiertos[lado];
                }
                antes[lado] = m;
            }
        }
        EXPECT_GE(cubiertos[1], 3);
        EXPECT_GE(cubiertos[2], 3);
        EXPECT_EQ(sim->g("puntajej1j5"), 0);
        EXPECT_EQ(sim->g("puntajej2j5"), 0);
        EXPECT_GT(sim->sounds_named("snd_tictacj5"), 0) << "the climb ticks";
        EXPECT_GE(sim->sounds_named("snd_bajoj5"), 6);
    }
}

TEST_F(Juego5, ADuckLasts30FramesAndTheNextIsPossible45FramesAfterThePress) {
    entrar();
    JugadorJ5* rojo = jugador(1);
    tocar(1);  // frame P
    ASSERT_EQ(rojo->agachado, 1);
    EXPECT_EQ(static_cast<int>(rojo->frame), 1);
    const int lanzados = sim->sounds_named("snd_lanzarj2");
    for (int i = 1; i < 10; ++i) frame();
    tocar(1);  // P + 10: a press while down changes nothing
    EXPECT_EQ(sim->sounds_named("snd_lanzarj2"), lanzados);
    for (int i = 11; i < 30; ++i) frame();
    EXPECT_EQ(rojo->agachado, 1) << "still down at P + 29";
    frame();
    EXPECT_EQ(rojo->agachado, 0) << "up again at P + 30";
    for (int i = 31; i < 43; ++i) frame();
    tocar(1);  // P + 43: exposed, and no way to duck yet
    EXPECT_EQ(rojo->agachado, 0);
    EXPECT_EQ(static_cast<int>(rojo->frame), 0);
    EXPECT_EQ(sim->sounds_named("snd_lanzarj2"), lanzados);
    frame();   // P + 44, the finger lifted
    tocar(1);  // P + 45
    EXPECT_EQ(rojo->agachado, 1);
    EXPECT_EQ(sim->sounds_named("snd_lanzarj2"), lanzados + 1);
    EXPECT_EQ(jugador(2)->agachado, 0) << "blue stands: the buttons are apart";
}

// A fall of up to 80 px per frame against an 8 px stop: every fall must turn
// back at the stop, at any frame rate, and never pass below it.
TEST_F(Juego5, EveryFallTurnsBackAtTheBottomStop) {
    struct Caso {
        int fps;
        double velocidad;
    };
    const Caso casos[] = {{60, 5},  {60, 37}, {60, 61}, {60, 73}, {60, 80},
                          {40, 77}, {40, 80}, {30, 59}, {30, 80}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.fps << " fps, " << c.velocidad << " px per frame");
        entrar(c.fps, 11);
        for (int lado : {1, 2}) {
            BolaJ5* b = bola(lado);
            frame();
            for (int f = 0; f < 400 && !(b->movimiento == 1 && std::fabs(b->y - b->ystart) < 2);
                 ++f)
                frame();
            ASSERT_EQ(b->movimiento, 1) << "touching its upper stop";
            b->variablebajar = c.velocidad;
            b->tiempobajar = 0;
            const zr::Box parada = fondo(lado)->bbox();
            double mas_bajo = 0;
            for (int f = 0; f < 200 && b->movimiento != -1; ++f) {
                frame();
                mas_bajo = std::max(mas_bajo, b->bbox().bottom);
            }
            EXPECT_EQ(b->movimiento, -1) << "side " << lado << " turned back";
            EXPECT_LE(mas_bajo, parada.bottom);
            EXPECT_GE(mas_bajo, parada.top);
            // and climbs all the way back to its bracket
            for (int f = 0; f < 200 && b->movimiento != 1; ++f) frame();
            EXPECT_EQ(b->movimiento, 1);
            EXPECT_NEAR(b->y, b->ystart, 2);
        }
    }
}

TEST_F(Juego5, LongPlayNeverLosesAWeight) {
    entrar();
    int vueltas[3] = {0, 0, 0};
    int antes[3] = {0, 0, 0};
    for (int f = 0; f < 20000; ++f) {
        frame();
        for (int lado : {1, 2}) {
            BolaJ5* b = bola(lado);
            ASSERT_LE(b->bbox().bottom, fondo(lado)->bbox().bottom) << "frame " << f;
            ASSERT_GE(b->y, b->ystart - 2) << "frame " << f;
            if (b->movimiento == -1 && antes[lado] != -1) ++vueltas[lado];
            antes[lado] = b->movimiento;
        }
        if (sim->g("puntajej1j5") >= 4 || sim->g("puntajej2j5") >= 4) {
            sim->rt.global("puntajej1j5") = 0;  // keep the match going
            sim->rt.global("puntajej2j5") = 0;
        }
    }
    EXPECT_GT(vueltas[1], 40);
    EXPECT_GT(vueltas[2], 40);
}

TEST_F(Juego5, UnderTheOverlayTheWeightsHoldStillAndStopTicking) {
    entrar();
    // Wait for red's weight to climb, then end the match.
    for (int f = 0; f < 1200 && bola(1)->movimiento != -1; ++f) frame();
    ASSERT_EQ(bola(1)->movimiento, -1);
    sim->rt.global("puntajej2j5") = 5;
    for (int f = 0; f < 3 && !sim->first("obj_win"); ++f) frame();
    ASSERT_NE(sim->first("obj_win"), nullptr);
    const double y1 = bola(1)->y, y2 = bola(2)->y;
    const int ticks = sim->sounds_named("snd_tictacj5");
    for (int f = 0; f < 120; ++f) frame();
    EXPECT_EQ(sim->sounds_named("snd_tictacj5"), ticks);
    EXPECT_EQ(bola(1)->y, y1);
    EXPECT_EQ(bola(2)->y, y2);
    // A finger on red's button: the region is gone, so nothing happens.
    zr::Entity* b = boton(1);
    sim->rt.finger_down(1, b->x, b->y);
    for (int f = 0; f < 3; ++f) frame();
    EXPECT_FALSE(zr::key_held(zr::KEY_F1));
    EXPECT_EQ(jugador(1)->agachado, 0) << "no region, no duck";
}

}  // namespace

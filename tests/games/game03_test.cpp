// Game 3 played headless through its buttons: the lumberjacks jump when a log
// rolls up to them, or stand and get bowled over.
#include "games/game03/game03.h"

#include <cmath>
#include <memory>
#include <set>

#include "tests/harness.h"

namespace {

using game03::JugadorJ3;
using game03::obj_troncoj3;

const int kTecla[3] = {0, zr::KEY_F1, zr::KEY_F2};
const char* const kPuntajeRival[3] = {"", "puntajej2j3", "puntajej1j3"};

class Juego3 : public ::testing::Test {
protected:
    std::unique_ptr<zt::Sim> sim;

    void entrar(uint64_t seed = 3) {
        sim = std::make_unique<zt::Sim>(seed);
        sim->boot("room_juego3");
        for (int i = 0; i < 10 && zr::room() != "room_juego3"; ++i) frame();
        ASSERT_EQ(zr::room(), "room_juego3");
        sim->rt.global("sonido") = 1;
    }
    void frame() { sim->rt.run_frame(); }
    void pulsar(int lado) { sim->rt.key_source(2, kTecla[lado], true); }
    void soltar(int lado) { sim->rt.key_source(2, kTecla[lado], false); }
    void tocar(int lado) {
        pulsar(lado);
        frame();
        soltar(lado);
    }
    JugadorJ3* jugador(int lado) {
        return static_cast<JugadorJ3*>(sim->first(lado == 1 ? "obj_jugador1j3" : "obj_jugador2j3"));
    }
    double puntos_rival(int lado) { return sim->g(kPuntajeRival[lado]); }

    // Frames until the nearest log rolling towards the jumper reaches him;
    // a large number when none is coming.
    double llegada(int lado) {
        JugadorJ3* j = jugador(lado);
        const zr::Box bj = j->bbox();
        double mejor = 1e9;
        for (obj_troncoj3* t : zr::all<obj_troncoj3>()) {
            const zr::Box bt = t->bbox();
            if (bt.bottom < 540) continue;  // still on the wedge or in the air
            const double v = t->vx();
            const double hueco = lado == 1 ? bt.left - bj.right : bj.left - bt.right;
            const double acercandose = lado == 1 ? -v : v;
            if (hueco < 0 || acercandose <= 0.5) continue;
            mejor = std::min(mejor, hueco / acercandose);
        }
        return mejor;
    }

    // A player who jumps when a log is `aviso` frames away. Returns the logs
    // each side let pass over.
    void jugar(int frames, double aviso, int saltados[3]) {
        std::set<int> contados;
        for (int f = 0; f < frames; ++f) {
            for (int lado : {1, 2})
                if (llegada(lado) <= aviso && jugador(lado)->tocando == 1) pulsar(lado);
            frame();
            soltar(1);
            soltar(2);
            for (int lado : {1, 2}) {
                // a log behind the jumper on the ground has been cleared
                JugadorJ3* j = jugador(lado);
                for (obj_troncoj3* t : zr::all<obj_troncoj3>()) {
                    const bool detras = lado == 1 ? t->x < j->x - 60 : t->x > j->x + 60;
                    if (detras && t->bbox().bottom > 540 && contados.insert(t->id()).second)
                        ++saltados[lado];
                }
            }
        }
    }
};

TEST_F(Juego3, ALogThatTouchesAJumperScoresForTheOtherSideAndBreaks) {
    entrar();
    EXPECT_EQ(zr::fps(), 30) << "the arena runs at 30 frames per second";
    for (int lado : {1, 2}) {
        const double antes = puntos_rival(lado);
        const int astillas = sim->count("obj_particulas");
        int f = 0;
        while (puntos_rival(lado) == antes && f++ < 900) frame();
        ASSERT_EQ(puntos_rival(lado), antes + 1) << "side " << lado;
        EXPECT_EQ(jugador(lado)->sprite(), lado == 1 ? "spr_jugador1j3dano" : "spr_jugador2j3dano");
        EXPECT_GE(sim->count("obj_particulas"), astillas + 30);
        EXPECT_GE(sim->sounds_named("snd_tocoj3"), 1);
        for (int i = 0; i < 4; ++i) frame();
        EXPECT_EQ(jugador(lado)->sprite(), lado == 1 ? "spr_jugador1j3" : "spr_jugador2j3");
    }
    EXPECT_GE(sim->sounds_named("snd_click"), 2) << "logs knock on the wedge as they land";
}

TEST_F(Juego3, JumpingOverTheRollingLogsKeepsBothSidesAtZero) {
    entrar();
    int saltados[3] = {0, 0, 0};
    jugar(1800, 6, saltados);  // a minute of play
    EXPECT_EQ(sim->g("puntajej1j3"), 0);
    EXPECT_EQ(sim->g("puntajej2j3"), 0);
    EXPECT_GE(saltados[1], 12);
    EXPECT_GE(saltados[2], 12);
    EXPECT_GE(sim->sounds_named("snd_saltarj3"), 24);
}

TEST_F(Juego3, AJumpStartsOnlyFromTheGround) {
    entrar();
    JugadorJ3* rojo = jugador(1);
    frame();
    ASSERT_EQ(rojo->tocando, 1);
    EXPECT_EQ(static_cast<int>(rojo->frame), 0);
    tocar(1);
    const int saltos = sim->sounds_named("snd_saltarj3");
    EXPECT_EQ(saltos, 1);
    double alto = rojo->y;
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_LT(rojo->y, alto - 20) << "rising";
    EXPECT_EQ(rojo->tocando, 0);
    EXPECT_GT(rojo->anim_speed, 0) << "the jump animation plays in the air";
    tocar(1);  // in the air: nothing
    EXPECT_EQ(sim->sounds_named("snd_saltarj3"), saltos);
    // Back on the ground (within 2 px) he can jump again at once.
    int f = 0;
    while (rojo->tocando == 0 && f++ < 60) frame();
    ASSERT_EQ(rojo->tocando, 1);
    EXPECT_LT(f, 30) << "about 24 frames in the air";
    alto = rojo->y;
    tocar(1);
    EXPECT_EQ(sim->sounds_named("snd_saltarj3"), saltos + 1);
    frame();
    EXPECT_LT(rojo->y, alto);
    EXPECT_NEAR(rojo->x, rojo->xstart, 0.5) << "the slider keeps him in place";
}

TEST_F(Juego3, TwoLogsStrikingBothJumpersInOneFrameGiveBothPoints) {
    entrar();
    frame();
    JugadorJ3* rojo = jugador(1);
    JugadorJ3* azul = jugador(2);
    // Two logs rolling in at the same speed from the same distance.
    zr::Entity* a = zr::spawn<obj_troncoj3>(rojo->x + 90, rojo->y - 31);
    zr::Entity* b = zr::spawn<obj_troncoj3>(azul->x - 90, azul->y - 31);
    a->set_velocity(-12, 0);
    b->set_velocity(12, 0);
    int f = 0;
    while (sim->g("puntajej1j3") + sim->g("puntajej2j3") == 0 && f++ < 30) frame();
    EXPECT_EQ(sim->g("puntajej1j3"), 1);
    EXPECT_EQ(sim->g("puntajej2j3"), 1);
}

TEST_F(Juego3, UnderTheOverlayTheDispenserDropsNothingButKeepsItsTimers) {
    entrar();
    for (int i = 0; i < 5; ++i) frame();
    sim->rt.global("puntajej1j3") = 5;
    frame();
    ASSERT_NE(sim->first("obj_win"), nullptr);
    const int cuna = sim->first("obj_trianguloj3")->id();
    const int troncos = zr::count<obj_troncoj3>();
    int rearmados = 0;
    // Less than the overlay's 300 frames, after which it goes back to the menu.
    for (int f = 0; f < 280; ++f) {
        ASSERT_NE(zr::find(cuna), nullptr);
        const int t0 = zr::find(cuna)->timer[0];
        frame();
        ASSERT_EQ(zr::room(), "room_juego3");
        if (zr::find(cuna)->timer[0] > t0) ++rearmados;
    }
    EXPECT_EQ(zr::count<obj_troncoj3>(), troncos);
    EXPECT_GE(rearmados, 3) << "the timers go on firing and re-arming";
}

}  // namespace

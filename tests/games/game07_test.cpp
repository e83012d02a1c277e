// Game 7 played headless through its buttons: a player lets the flier turn
// until it faces its target, then holds the button through the charge.
#include "games/game07/game07.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "games/game07/botones.h"
#include "kit/particle_types.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game07;

class Juego7 : public zt::ArenaTest {
protected:
    Juego7() : ArenaTest("room_juego7", 7) {}

    ParapenteJ7* parapente(int lado) {
        return lado == 1 ? static_cast<ParapenteJ7*>(zr::first<obj_jugador1j7>())
                         : static_cast<ParapenteJ7*>(zr::first<obj_jugador2j7>());
    }
    CargaJ7* boton(int lado) {
        return lado == 1 ? static_cast<CargaJ7*>(zr::first<obj_boton1j7>())
                         : static_cast<CargaJ7*>(zr::first<obj_boton2j7>());
    }
    double rumbo(int lado) { return -parapente(lado)->body_angle(); }
    double puntos(int lado) { return sim->g(lado == 1 ? "puntajej1j7" : "puntajej2j7"); }
    int proyectiles() { return zr::count<obj_proyectilj7>(); }
    void sin_bloques() { zr::destroy_all<obj_solido2j7>(); }
    int explosiones(zr::EffectSize t) {
        int n = 0;
        for (const auto& e : sim->rt.effects().effects())
            if (e.kind == zr::EffectKind::Explosion && e.size == t && e.color == 0xFF0000) ++n;
        return n;
    }

    // Button up until the flier faces the other one, then held through one
    // charge: the shot leaves in the 30th held frame. Returns false if it
    // never lined up.
    bool apuntar_y_disparar(int lado) {
        for (int i = 0; i < 200; ++i) {
            ParapenteJ7* p = parapente(lado);
            ParapenteJ7* o = parapente(3 - lado);
            const double d = zr::point_direction(p->x, p->y, o->x, o->y);
            if (std::abs(zr::angle_difference(rumbo(lado), d)) <= kGiro / 2) break;
            frame();
            if (i == 199) return false;
        }
        const int antes = proyectiles();
        pulsar(lado);
        frames(kDisparo);
        soltar(lado);
        frame();
        return proyectiles() == antes + 1;
    }
};

TEST_F(Juego7, EachSideScoresByShellingTheOtherFlierAtEveryFrameRate) {
    for (int fps : {60, 40, 30}) {
        entrar(fps);
        sin_bloques();
        for (int lado : {1, 2}) {
            const double antes = puntos(lado), otro = puntos(3 - lado);
            ASSERT_TRUE(apuntar_y_disparar(lado)) << fps << " fps, side " << lado;
            for (int i = 0; i < 200 && puntos(lado) == antes; ++i) frame();
            EXPECT_EQ(puntos(lado), antes + 1) << fps << " fps, side " << lado;
            EXPECT_EQ(puntos(3 - lado), otro);
            EXPECT_EQ(proyectiles(), 0);
        }
        EXPECT_EQ(sim->sounds_named("snd_impactoblancoj7"), 2);
        EXPECT_EQ(sim->sounds_named("snd_dispararj7"), 2);
    }
}

TEST_F(Juego7, HoldingChargesWithTwoClicksAndFiresEveryThirtyFrames) {
    entrar();
    ParapenteJ7* rojo = parapente(1);
    const double a0 = rumbo(1);
    pulsar(1);
    frames(kCargaUno - 1);
    EXPECT_EQ(rojo->frame, 0);
    EXPECT_EQ(sim->sounds_named("snd_paso1disp"), 0);
    frame();  // 16th held frame
    EXPECT_EQ(rojo->frame, 1);
    frame();
    EXPECT_EQ(sim->sounds_named("snd_paso1disp"), 1);
    frames(kCargaDos - kCargaUno);
    EXPECT_EQ(rojo->frame, 2);
    EXPECT_EQ(sim->sounds_named("snd_paso2disp"), 1);
    frames(kDisparo - kCargaDos - 2);
    EXPECT_EQ(proyectiles(), 0);
    frame();  // 30th held frame
    EXPECT_EQ(proyectiles(), 1);
    EXPECT_EQ(explosiones(zr::EffectSize::Small), 1);  // the muzzle flash
    EXPECT_EQ(boton(1)->contador, 0);
    // Thrusting never turns the flier; the shell left 60 px ahead of it.
    EXPECT_DOUBLE_EQ(rumbo(1), a0);
    frames(kDisparo);
    EXPECT_EQ(sim->sounds_named("snd_dispararj7"), 2);
    EXPECT_EQ(sim->sounds_named("snd_paso1disp"), 2);
    EXPECT_EQ(sim->sounds_named("snd_paso2disp"), 2);
    // Letting go before the 30th frame fires nothing and starts over.
    soltar(1);
    frame();
    pulsar(1);
    frames(kDisparo - 2);
    soltar(1);
    frames(3);
    EXPECT_EQ(sim->sounds_named("snd_dispararj7"), 2);
    EXPECT_EQ(boton(1)->contador, 0);
    EXPECT_EQ(rojo->frame, 0);
}

TEST_F(Juego7, APressFlipsTheTurnAndHoveringHoldsTheFlierStill) {
    entrar();
    ParapenteJ7* azul = parapente(2);
    EXPECT_NEAR(rumbo(2), -180, 1e-3);  // blue starts facing left
    frames(3);
    const double giro_antes = rumbo(2);
    pulsar(2);
    frame();
    soltar(2);
    frame();
    const double x = azul->x, y = azul->y, a = rumbo(2);
    frame();
    // Blue turned clockwise before the press and counterclockwise after it.
    EXPECT_LT(giro_antes, -180);
    EXPECT_NEAR(rumbo(2) - a, kGiro, 1e-3);
    EXPECT_DOUBLE_EQ(azul->x, x);
    EXPECT_DOUBLE_EQ(azul->y, y);
    EXPECT_DOUBLE_EQ(azul->rotacion, kGiro);
}

TEST_F(Juego7, TheRecoilStaysWhileThrustingAndEndsWhenHovering) {
    entrar();
    ParapenteJ7* rojo = parapente(1);
    pulsar(1);
    frames(kDisparo);
    ASSERT_EQ(proyectiles(), 1);
    const double a = rumbo(1);
    // Backwards along the heading, a small fraction of the 6 px step.
    const double retro = -(rojo->vx() * zr::dcos(a) - rojo->vy() * zr::dsin(a));
    EXPECT_GT(retro, 0.2);
    EXPECT_LT(retro, kPaso / 2);
    double x = rojo->x;
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_NEAR(rojo->x - x, (kPaso - retro) * zr::dcos(a), 0.05);
        x = rojo->x;
    }
    soltar(1);
    frame();
    EXPECT_DOUBLE_EQ(rojo->vx(), 0);
    EXPECT_DOUBLE_EQ(rojo->vy(), 0);
    x = rojo->x;
    frame();
    EXPECT_DOUBLE_EQ(rojo->x, x);
}

TEST_F(Juego7, OwnShellBouncingBackScoresForTheOtherSide) {
    entrar();
    // Red faces right, straight at the middle block: it flies at it and fires.
    pulsar(1);
    frames(kDisparo);
    ASSERT_EQ(proyectiles(), 1);
    for (int i = 0; i < 120 && puntos(2) == 0; ++i) frame();
    soltar(1);
    EXPECT_EQ(puntos(2), 1);
    EXPECT_EQ(puntos(1), 0);
    EXPECT_GE(sim->sounds_named("snd_balaseco"), 1);
}

TEST_F(Juego7, TwoShellsThatMeetBothBurst) {
    for (int fps : {60, 30}) {
        entrar(fps);
        sin_bloques();
        // Face to face at the start: both fly ahead and fire in the same frame.
        pulsar(1);
        pulsar(2);
        frames(kDisparo);
        soltar(1);
        soltar(2);
        ASSERT_EQ(proyectiles(), 2);
        frames(100);
        EXPECT_EQ(proyectiles(), 0);
        EXPECT_EQ(puntos(1) + puntos(2), 0) << fps << " fps";
        EXPECT_EQ(sim->sounds_named("snd_balaseco"), 0);
        EXPECT_EQ(sim->sounds_named("snd_balaexplotaj6"), 2);
    }
}

TEST_F(Juego7, AShellBurstsOnItsFifthWallFrameEvenInOneLongContact) {
    entrar();
    // A shell grazing along the top wall stays in contact frame after frame.
    auto* s = zr::spawn<obj_proyectilj7>(400, 40 + kRadioProyectil);
    s->set_velocity(8, -0.5);
    const int id = s->id();
    int vivos = 0;
    while (zr::find(id) && vivos < 30) {
        frame();
        ++vivos;
    }
    EXPECT_EQ(zr::find(id), nullptr);
    EXPECT_LE(vivos, kGolpesMaximos + 2);
    EXPECT_EQ(sim->sounds_named("snd_balaseco"), kGolpesMaximos);
}

TEST_F(Juego7, AFlierDrivingIntoTheOuterWallSlidesAlongItAndStaysOnTheField) {
    entrar();
    ParapenteJ7* rojo = parapente(1);
    const int id = rojo->id();
    const double y0 = rojo->y;
    // Red flies straight ahead into the right-hand wall and stops there.
    pulsar(1);
    frames(300);
    // At the wall, less the little its own recoil pushes it back.
    EXPECT_LE(rojo->x, kCampoDerecha - kRadioParapente);
    EXPECT_GT(rojo->x, kCampoDerecha - kRadioParapente - 10);
    EXPECT_NEAR(rojo->y, y0, 1);
    soltar(1);
    frames(30);
    EXPECT_EQ(zr::find(id), rojo);
    EXPECT_LE(rojo->x, kCampoDerecha - kRadioParapente);
}

TEST_F(Juego7, BothSidesCanScoreInTheSameFrame) {
    entrar();
    ParapenteJ7* rojo = parapente(1);
    ParapenteJ7* azul = parapente(2);
    zr::spawn<obj_proyectilj7>(rojo->x + 70, rojo->y)->set_velocity(-8, 0);
    zr::spawn<obj_proyectilj7>(azul->x - 70, azul->y)->set_velocity(8, 0);
    int golpes = 0;
    for (int i = 0; i < 10; ++i) {
        frame();
        golpes = std::max(golpes, explosiones(zr::EffectSize::Medium));
    }
    EXPECT_EQ(puntos(1), 1);
    EXPECT_EQ(puntos(2), 1);
    // Each hit flier bursts in a medium red explosion and its debris.
    EXPECT_EQ(golpes, 2);
    int rojos = 0, azules = 0;
    for (auto* p : zr::all<obj_particulas>()) {
        rojos += p->sprite() == kEscombroRojo;
        azules += p->sprite() == kEscombroAzul;
    }
    EXPECT_GT(rojos, 0);
    EXPECT_GT(azules, 0);
    EXPECT_LE(rojos + azules, 2 * kParticulasGolpe);
}

TEST_F(Juego7, TheMotorStopsForGoodOnceTheMatchIsWon) {
    entrar();
    // Both fliers putt every 15 frames while hovering, red every 5 while it
    // flies.
    frames(45);
    const int parados = sim->sounds_named("snd_paramotor");
    EXPECT_GE(parados, 4);
    pulsar(1);
    frames(45);
    soltar(1);
    const int volando = sim->sounds_named("snd_paramotor") - parados;
    EXPECT_GE(volando, parados + 3);
    sim->rt.global("puntajej2j7") = 5;
    frames(20);
    ASSERT_NE(sim->first("obj_win"), nullptr);
    const int silencio = sim->sounds_named("snd_paramotor");
    const double a = rumbo(2);
    frames(120);
    EXPECT_EQ(sim->sounds_named("snd_paramotor"), silencio);
    EXPECT_DOUBLE_EQ(rumbo(2), a);  // the scene is frozen
}

}  // namespace

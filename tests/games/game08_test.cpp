// Game 8 played headless through its buttons: a powered ship lets go of the
// button until it faces the other ship, then holds it and fires its pairs.
#include "games/game08/game08.h"

#include <cmath>
#include <memory>
#include <set>

#include "games/game08/botones.h"
#include "kit/particle_types.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game08;

class Juego8 : public zt::ArenaTest {
protected:
    Juego8() : ArenaTest("room_juego8", 8) {}

    NaveJ8* nave(int lado) {
        return lado == 1 ? static_cast<NaveJ8*>(zr::first<obj_jugador1j8>())
                         : static_cast<NaveJ8*>(zr::first<obj_jugador2j8>());
    }
    double rumbo(int lado) { return -nave(lado)->body_angle(); }
    double puntos(int lado) { return sim->g(lado == 1 ? "puntajej1j8" : "puntajej2j8"); }
    int balas(int lado) {
        return lado == 1 ? zr::count<obj_proyectilj8>() : zr::count<obj_proyectil2j8>();
    }
    // No pick-ups but the ones a test puts down.
    void sin_recogidas() {
        zr::destroy_all<obj_sensorj8>();
        zr::destroy_all<obj_ganardisparos>();
        zr::destroy_all<obj_disparocircular>();
    }
    // A double-shot pick-up dropped on the ship: it takes it in the next frame.
    void dar_poder(int lado) {
        zr::spawn<obj_ganardisparos>(nave(lado)->x, nave(lado)->y);
        frame();
    }

    // The powered ship hunts: button up while it spins towards the other ship,
    // held while it faces it; a new power-up whenever it runs out.
    bool cazar(int lado) {
        const double antes = puntos(lado);
        for (int i = 0; i < 1500; ++i) {
            if (nave(lado)->relojdisparando == 0) dar_poder(lado);
            NaveJ8* n = nave(lado);
            NaveJ8* o = nave(3 - lado);
            const double d = zr::point_direction(n->x, n->y, o->x, o->y);
            if (std::abs(zr::angle_difference(rumbo(lado), d)) <= 6)
                pulsar(lado);
            else
                soltar(lado);
            frame();
            if (puntos(lado) > antes) {
                soltar(lado);
                return true;
            }
        }
        soltar(lado);
        return false;
    }
};

TEST_F(Juego8, EachSideScoresWithTheDoubleShotAtEveryFrameRate) {
    for (int fps : {60, 40, 30}) {
        entrar(fps);
        sin_recogidas();
        for (int lado : {1, 2}) {
            const double otro = puntos(3 - lado);
            EXPECT_TRUE(cazar(lado)) << fps << " fps, side " << lado;
            // One pair can put one or two bullets into the other ship.
            EXPECT_GE(puntos(lado), 1) << fps << " fps, side " << lado;
            EXPECT_LE(puntos(lado), 2) << fps << " fps, side " << lado;
            EXPECT_EQ(puntos(3 - lado), otro);
            // The hunter's power and its bullets run out before the other's turn.
            for (int i = 0; i < 300 && (nave(lado)->relojdisparando > 0 || balas(lado) > 0); ++i)
                frame();
        }
        EXPECT_EQ(sim->sounds_named("snd_enelblancoj8"), puntos(1) + puntos(2));
        EXPECT_GE(sim->sounds_named("snd_laser_simplej8"), 4);
    }
}

TEST_F(Juego8, SpinningWhileUpThrustingWhileHeld) {
    entrar();
    sin_recogidas();
    NaveJ8* rojo = nave(1);
    NaveJ8* azul = nave(2);
    EXPECT_NEAR(rumbo(2), -180, 1e-3);  // blue starts facing left
    frames(5);
    // Red turns clockwise on screen, blue counterclockwise, 4 degrees a frame.
    EXPECT_NEAR(rumbo(1), -5 * kGiro, 1e-3);
    EXPECT_NEAR(rumbo(2), -180 + 5 * kGiro, 1e-3);
    EXPECT_EQ(rojo->frame, 0);
    const double a = rumbo(1);
    pulsar(1);
    frames(40);
    ASSERT_EQ(nave(1), rojo);  // still on this side of the edge
    // Held: no more turning, a push the way it faces, each speed component
    // held to 10 px per frame, the flame showing and the exhaust puffing.
    EXPECT_NEAR(rumbo(1), a, 1e-3);
    EXPECT_LE(std::abs(rojo->vx()), kVelocidadMaxima + 1e-6);
    EXPECT_LE(std::abs(rojo->vy()), kVelocidadMaxima + 1e-6);
    EXPECT_NEAR(rojo->vx(), kVelocidadMaxima, 0.5);
    EXPECT_GE(rojo->frame, 3);
    EXPECT_LE(rojo->frame, 6);
    EXPECT_GE(zr::count<obj_rastro>(), 5);
    soltar(1);
    frame();
    EXPECT_EQ(rojo->frame, 0);
    EXPECT_EQ(rojo->avanzando, 0);
    // Each press sounds its side's thrust.
    pulsar(2);
    frame();
    soltar(2);
    frame();
    EXPECT_EQ(azul->avanzando, 0);
    EXPECT_EQ(sim->sounds_named("snd_vuela1j8"), 1);
    EXPECT_EQ(sim->sounds_named("snd_vuela2j8"), 1);
}

TEST_F(Juego8, ADoubleShotLastsNinetyFramesAndRestartsWhenTakenAgain) {
    entrar();
    sin_recogidas();
    dar_poder(1);
    NaveJ8* rojo = nave(1);
    EXPECT_EQ(rojo->relojdisparando, kPoder);
    EXPECT_EQ(zr::count<obj_ganardisparos>(), 0);
    frame();
    EXPECT_DOUBLE_EQ(rojo->anim_speed, 0.8);
    frames(40);
    dar_poder(1);
    EXPECT_EQ(rojo->relojdisparando, kPoder);
    const int disparos = sim->sounds_named("snd_laser_simplej8");
    frames(kPoder + 20);
    EXPECT_EQ(rojo->relojdisparando, 0);
    const int pares = (sim->sounds_named("snd_laser_simplej8") - disparos) / 2;
    EXPECT_GE(pares, 8);
    EXPECT_LE(pares, 9);
    EXPECT_EQ(balas(2), 0);
    EXPECT_DOUBLE_EQ(rojo->anim_speed, 0);
}

TEST_F(Juego8, TheSpawnerKeepsTwoDoubleShotsAndAtMostOneRing) {
    entrar();
    int maximo_anillos = 0;
    for (int i = 0; i < 600; ++i) {
        frame();
        EXPECT_LE(zr::count<obj_ganardisparos>(), kMaxDobles);
        maximo_anillos = std::max(maximo_anillos, zr::count<obj_disparocircular>());
        for (auto* g : zr::all<obj_ganardisparos>()) {
            EXPECT_GE(g->x, kZonaX0);
            EXPECT_LE(g->x, kZonaX1);
            EXPECT_GE(g->y, kZonaY0);
            EXPECT_LE(g->y, kZonaY1);
        }
    }
    EXPECT_EQ(zr::count<obj_ganardisparos>(), kMaxDobles);
    EXPECT_EQ(maximo_anillos, 1);
    // A taken one is replaced within a few frames.
    zr::first<obj_ganardisparos>()->destroy();
    frames(10);
    EXPECT_EQ(zr::count<obj_ganardisparos>(), kMaxDobles);
}

TEST_F(Juego8, TheRingFiresSixteenBulletsOnceForTheFirstTaker) {
    entrar();
    sin_recogidas();
    NaveJ8* rojo = nave(1);
    auto* anillo = zr::spawn<obj_disparocircular>(rojo->x, rojo->y);
    const double cx = anillo->x, cy = anillo->y;
    const int id = anillo->id();
    frame();
    ASSERT_EQ(balas(1), 16);
    EXPECT_EQ(anillo->creedisparos, 1);
    EXPECT_EQ(sim->sounds_named("snd_super_laserj8"), 1);
    // Sixteen directions, every gap about 22.5 degrees.
    std::set<long> rumbos;
    for (auto* b : zr::all<obj_proyectilj8>()) {
        EXPECT_NEAR(zr::point_distance(cx, cy, b->x, b->y), kRadioAnillo, b->body_speed() + 1);
        rumbos.insert(std::lround(zr::point_direction(cx, cy, b->x, b->y)));
        EXPECT_NEAR(
            zr::angle_difference(b->motion_angle(), zr::point_direction(cx, cy, b->x, b->y)), 0,
            1.0);
    }
    EXPECT_EQ(rumbos.size(), 16u);
    EXPECT_TRUE(rumbos.count(247));
    // Blue comes through a frame later: nothing more; the pick-up ends 4
    // frames after it fired.
    nave(2)->set_position(cx, cy);
    frame();
    EXPECT_EQ(balas(2), 0);
    EXPECT_EQ(sim->sounds_named("snd_super_laserj8"), 1);
    frames(2);
    EXPECT_NE(zr::find(id), nullptr);
    frame();
    EXPECT_EQ(zr::find(id), nullptr);
    // Red's own ring never touches red.
    EXPECT_EQ(puntos(2), 0);
}

TEST_F(Juego8, AShipPushedOffAnEdgeComesBackAtTheOtherWithItsMotionAndPower) {
    entrar();
    sin_recogidas();
    dar_poder(2);
    NaveJ8* azul = nave(2);
    azul->set_position(30, 300);
    azul->set_velocity(-8, 1);
    const int id = azul->id();
    double vx = 0, vy = 0, angulo = 0;
    int poder = 0;
    for (int f = 0; f < 30 && zr::find(id); ++f) {
        vx = azul->vx(), vy = azul->vy(), angulo = azul->body_angle();
        poder = azul->relojdisparando;
        frame();
    }
    ASSERT_EQ(zr::find(id), nullptr);
    NaveJ8* nueva = nave(2);
    ASSERT_NE(nueva, nullptr);
    EXPECT_GT(nueva->x, kAncho - 80);
    // The speed and the angle of the frame it left in; the power goes on.
    EXPECT_NEAR(nueva->vx(), vx, 0.1);
    EXPECT_NEAR(nueva->vy(), vy, 0.1);
    EXPECT_NEAR(zr::angle_difference(nueva->body_angle(), angulo), -kGiro, 0.01);
    EXPECT_EQ(nueva->relojdisparando, poder - 1);
    EXPECT_EQ(nueva->cree, 0);
    EXPECT_EQ(zr::count<obj_jugador2j8>(), 1);
    // It keeps flying from the right edge and is steered by its button.
    pulsar(2);
    frame();
    EXPECT_EQ(nave(2)->avanzando, 1);
    soltar(2);
}

TEST_F(Juego8, TheTopEdgeWrapsToJustAboveTheFloor) {
    struct Caso {
        int lado;
        double bajada;
    };
    for (Caso c : {Caso{1, kBajadaRojo}, Caso{2, kBajadaAzul}}) {
        entrar();
        sin_recogidas();
        NaveJ8* n = nave(c.lado);
        n->set_position(400, 10);
        n->set_velocity(0, -6);
        const int id = n->id();
        double y_antes = 0;
        for (int f = 0; f < 30 && zr::find(id); ++f) {
            y_antes = n->y;
            frame();
        }
        ASSERT_EQ(zr::find(id), nullptr);
        // The copy starts where the old ship left, moved down by 600 (red) or
        // 580 (blue), and goes on moving up.
        EXPECT_NEAR(nave(c.lado)->y, y_antes - 6 + c.bajada, 7) << "side " << c.lado;
        EXPECT_LT(nave(c.lado)->vy(), 0);
    }
}

TEST_F(Juego8, AShipDivingIntoTheFloorComesBackAtTheTopOneResting) {
    entrar();
    sin_recogidas();
    // Red turns until it faces straight down, then thrusts.
    while (std::abs(zr::angle_difference(rumbo(1), -90)) > kGiro / 2) frame();
    const int id = nave(1)->id();
    pulsar(1);
    for (int f = 0; f < 120 && zr::find(id); ++f) frame();
    ASSERT_EQ(zr::find(id), nullptr);
    EXPECT_LT(nave(1)->y, 60);
    EXPECT_GT(nave(1)->vy(), 0);
    EXPECT_NEAR(zr::angle_difference(rumbo(1), -90), 0, kGiro);
    soltar(1);

    // Blue, still on the floor's edge, stays there.
    NaveJ8* azul = nave(2);
    azul->set_position(900, kPiso - 10);
    azul->set_velocity(0, 0);
    const int ida = azul->id();
    frames(30);
    EXPECT_EQ(zr::find(ida), azul);
    EXPECT_GT(azul->y, kPiso - 40);
}

TEST_F(Juego8, BulletsEndOnTheFloorAndBothSidesCanScoreInOneFrame) {
    entrar();
    sin_recogidas();
    NaveJ8* rojo = nave(1);
    NaveJ8* azul = nave(2);
    zr::spawn<obj_proyectilj8>(azul->x - 60, azul->y)->set_velocity(12, 0);
    zr::spawn<obj_proyectil2j8>(rojo->x + 60, rojo->y)->set_velocity(-12, 0);
    zr::spawn<obj_proyectilj8>(640, kPiso - 20)->set_velocity(0, 8);
    frames(6);
    EXPECT_EQ(puntos(1), 1);
    EXPECT_EQ(puntos(2), 1);
    EXPECT_EQ(balas(1) + balas(2), 0);
    EXPECT_EQ(sim->sounds_named("snd_enelblancoj8"), 2);
    // Both hit ships scattered their debris.
    EXPECT_GE(zr::count<obj_particulas>(), 2 * kParticulas - 5);
}

TEST_F(Juego8, TheBumpSoundsOnceUntilTheShipsPartAgain) {
    entrar();
    sin_recogidas();
    NaveJ8* rojo = nave(1);
    NaveJ8* azul = nave(2);
    azul->set_position(rojo->x + 90, rojo->y);
    azul->set_velocity(-4, 0);
    frames(40);
    EXPECT_EQ(sim->sounds_named("snd_impactonavesj8"), 1);
    EXPECT_EQ(zr::first<obj_jugador1j8>()->puedosonar, 1);  // they bounced apart
}

TEST_F(Juego8, AfterTheWinNoLaserSoundNoSparklesAndRestingShips) {
    entrar();
    sin_recogidas();
    frames(60);
    EXPECT_GT(zr::count<obj_brillo>(), 0);
    dar_poder(1);
    pulsar(1);
    frames(3);
    sim->rt.global("puntajej1j8") = 5;
    frames(3);
    ASSERT_NE(sim->first("obj_win"), nullptr);
    const int laser = sim->sounds_named("snd_laser_simplej8");
    const int en_vuelo = balas(1);
    const double x = nave(1)->x, a = rumbo(1);
    frames(60);
    EXPECT_EQ(sim->sounds_named("snd_laser_simplej8"), laser);
    EXPECT_EQ(balas(1), en_vuelo);
    // The scene is frozen: the ships neither move nor turn.
    EXPECT_DOUBLE_EQ(nave(1)->x, x);
    EXPECT_DOUBLE_EQ(rumbo(1), a);
    EXPECT_EQ(zr::count<obj_brillo>(), 0);  // the last ones have faded
    EXPECT_EQ(nave(1)->frame, 0);
    EXPECT_EQ(nave(2)->frame, 0);
    soltar(1);
}

}  // namespace

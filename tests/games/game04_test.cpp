// Game 4 played headless through its buttons: aim by waiting for the spin,
// hold to run at the food, let go to spin again.
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "games/game04/juego4.h"
#include "tests/harness.h"

namespace {

using juego4::criatura;
using juego4::obj_comidaj4;
using juego4::obj_padrecolisionador;

const int kTecla[3] = {0, zr::KEY_F1, zr::KEY_F2};
const char* const kPuntaje[3] = {"", "puntajej1j4", "puntajej2j4"};

// Where a creature runs when its button is held.
double rumbo(const obj_padrecolisionador& c) {
    return c.lado() == 2 ? c.angle + 180 : c.angle;
}

class Juego4 : public ::testing::Test {
protected:
    explicit Juego4(uint64_t seed = 4) : sim(seed) {}

    // Boot as the game does (controller first), at a chosen frame rate.
    void entrar(int fps = 60, bool con_controlador = true) {
        if (con_controlador) {
            sim.boot("room_juego4");
            for (int i = 0; i < 10 && zr::room() != "room_juego4"; ++i) frame();
        } else {
            sim.start("room_juego4");
        }
        ASSERT_EQ(zr::room(), "room_juego4");
        // As when the arena is reached through the next button from a slower game.
        sim.rt.set_fps(fps);
        sim.rt.global("sonido") = 1;
    }

    void pulsar(int lado) { sim.rt.key_source(2, kTecla[lado], true); }
    void soltar(int lado) { sim.rt.key_source(2, kTecla[lado], false); }
    void frame() { sim.rt.run_frame(); }
    double puntos(int lado) { return sim.g(kPuntaje[lado]); }

    // Waits (button up) until the side's creature faces the food.
    bool apuntar(int lado, int max_frames = 200) {
        for (int i = 0; i < max_frames; ++i) {
            obj_padrecolisionador* c = criatura(lado);
            obj_comidaj4* f = zr::first<obj_comidaj4>();
            if (c && f) {
                const double d = zr::point_direction(c->x, c->y, f->x, f->y);
                if (std::fabs(zr::angle_difference(rumbo(*c), d)) <= 2.5) return true;
            }
            frame();
        }
        return false;
    }

    // A player eats: aim, hold until the point is in, let go. Retries after a
    // miss (a shove from the other creature). Returns the frames it took, -1 if
    // no point came.
    long comer(int lado, int intentos = 6) {
        const long inicio = sim.rt.frame();
        const double antes = puntos(lado);
        for (int k = 0; k < intentos; ++k) {
            if (!apuntar(lado)) continue;
            pulsar(lado);
            for (int i = 0; i < 200 && puntos(lado) == antes; ++i) frame();
            soltar(lado);
            frame();
            if (puntos(lado) > antes) return sim.rt.frame() - inicio;
        }
        return -1;
    }

    zt::Sim sim;
};

// ---- scoring -----------------------------------------------------------------------------

TEST_F(Juego4, EachSideScoresByRunningIntoTheFoodAndGrowsInPlace) {
    entrar();
    for (int lado : {1, 2}) {
        SCOPED_TRACE(lado);
        const int otro = 3 - lado;
        obj_padrecolisionador* viejo = criatura(lado);
        ASSERT_NE(viejo, nullptr);
        const int etapa = viejo->etapa();
        const int etapa_otro = criatura(otro)->etapa();
        const int id_viejo = viejo->id();
        const double mios = puntos(lado), suyos = puntos(otro);

        ASSERT_TRUE(apuntar(lado));
        pulsar(lado);
        double x = 0, y = 0, ang = 0;
        int id_comida = zr::first<obj_comidaj4>()->id();
        while (criatura(lado)->id() == id_viejo) {
            obj_padrecolisionador* c = criatura(lado);
            x = c->x, y = c->y, ang = c->angle;
            frame();
            ASSERT_LT(sim.rt.frame(), 2000);
        }
        // Where the eater was after its last run step (less the small bump
        // the food gives a body that runs into it).
        const double rx = x + zr::lengthdir_x(juego4::kPaso, rumbo(*criatura(lado)));
        const double ry = y + zr::lengthdir_y(juego4::kPaso, rumbo(*criatura(lado)));

        obj_padrecolisionador* nuevo = criatura(lado);
        EXPECT_EQ(puntos(lado), mios + 1);
        EXPECT_EQ(puntos(otro), suyos);
        EXPECT_EQ(nuevo->etapa(), etapa + 1);
        EXPECT_EQ(criatura(otro)->etapa(), etapa_otro);
        EXPECT_EQ(zr::find(id_viejo), nullptr);
        EXPECT_EQ(zr::find(id_comida), nullptr);  // eaten, a new one may already lie there
        EXPECT_EQ(sim.count("obj_padrecolisionador"), 2);
        EXPECT_NEAR(nuevo->x, rx, 4.0);
        EXPECT_NEAR(nuevo->y, ry, 4.0);
        EXPECT_NEAR(nuevo->angle, ang, 1e-6);  // it ran, so it did not turn
        EXPECT_EQ(nuevo->avanzando, 0);

        // Still held: the new stage takes the button up again in the next frame
        // and keeps running from where the old one stopped.
        const double nx = nuevo->x, ny = nuevo->y;
        frame();
        EXPECT_EQ(criatura(lado)->avanzando, 1);
        EXPECT_NEAR(criatura(lado)->x - nx,
                    zr::lengthdir_x(juego4::kPaso, ang + (lado == 2 ? 180 : 0)), 0.1);
        EXPECT_NEAR(criatura(lado)->y - ny,
                    zr::lengthdir_y(juego4::kPaso, ang + (lado == 2 ? 180 : 0)), 0.1);
        soltar(lado);
        frame();
    }
}

TEST_F(Juego4, TheFirstFoodIsSilentEveryLaterOnePops) {
    entrar();
    sim.run(2);
    ASSERT_EQ(sim.count("obj_comidaj4"), 1);
    EXPECT_EQ(sim.sounds_named("snd_obst1"), 0);

    ASSERT_GT(comer(1), 0);
    EXPECT_EQ(sim.sounds_named("snd_comerj4"), 1);
    sim.run(3);
    ASSERT_EQ(sim.count("obj_comidaj4"), 1);
    EXPECT_EQ(sim.sounds_named("snd_obst1"), 1);

    ASSERT_GT(comer(2), 0);
    sim.run(3);
    EXPECT_EQ(sim.sounds_named("snd_comerj4"), 2);
    EXPECT_EQ(sim.sounds_named("snd_obst1"), 2);
}

TEST_F(Juego4, NewFoodLiesInTheMiddleWindowClearOfBothCreatures) {
    entrar();
    for (int k = 0; k < 4; ++k) {
        sim.run(2);
        obj_comidaj4* f = zr::first<obj_comidaj4>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(sim.count("obj_comidaj4"), 1);
        EXPECT_GE(f->x, juego4::kComidaX0);
        EXPECT_LE(f->x, juego4::kComidaX1);
        EXPECT_GE(f->y, juego4::kComidaY0);
        EXPECT_LE(f->y, juego4::kComidaY1);
        for (obj_padrecolisionador* c : zr::all<obj_padrecolisionador>())
            EXPECT_GE(zr::point_distance(c->x, c->y, f->x, f->y),
                      juego4::kRadio[c->etapa()] + juego4::kSondaComida - 1);
        ASSERT_GT(comer(1 + k % 2), 0);
    }
}

// ---- motion --------------------------------------------------------------------------------

TEST_F(Juego4, ButtonUpSpinsOnTheSpotRedClockwiseBlueCounterclockwise) {
    entrar();
    sim.run(1);
    obj_padrecolisionador* rojo = criatura(1);
    obj_padrecolisionador* azul = criatura(2);
    const double r0 = rojo->body_angle(), a0 = azul->body_angle();
    const double rx = rojo->x, ry = rojo->y;
    sim.run(10);
    EXPECT_NEAR(zr::angle_difference(rojo->body_angle(), r0), 40, 1e-3);  // clockwise on screen
    EXPECT_NEAR(zr::angle_difference(azul->body_angle(), a0), -40, 1e-3);
    EXPECT_NEAR(rojo->angle, -rojo->body_angle(), 1e-3);
    EXPECT_DOUBLE_EQ(rojo->x, rx);
    EXPECT_DOUBLE_EQ(rojo->y, ry);
}

TEST_F(Juego4, HoldingRunsStraightReleasingStopsAtOnceAndSpinsOnFromThatAngle) {
    entrar();
    sim.run(5);
    obj_padrecolisionador* rojo = criatura(1);
    const double ang = rojo->angle;
    const double x0 = rojo->x, y0 = rojo->y;
    pulsar(1);
    sim.run(10);
    EXPECT_NEAR(rojo->angle, ang, 1e-3);
    EXPECT_NEAR(rojo->x - x0, 10 * zr::lengthdir_x(juego4::kPaso, ang), 0.05);
    EXPECT_NEAR(rojo->y - y0, 10 * zr::lengthdir_y(juego4::kPaso, ang), 0.05);

    soltar(1);
    frame();
    const double x1 = rojo->x, y1 = rojo->y;
    sim.run(5);
    EXPECT_NEAR(rojo->x, x1, 1e-6);
    EXPECT_NEAR(rojo->y, y1, 1e-6);
    EXPECT_NEAR(zr::angle_difference(rojo->body_angle(), -ang), 6 * juego4::kGiro, 1e-3);
}

TEST_F(Juego4, ARunnerShovesTheOtherWhichStopsDeadWhenLeftAlone) {
    entrar();
    // Blue starts facing red, so holding blue runs it straight at red.
    pulsar(2);
    const double rx0 = criatura(1)->x;
    for (int i = 0; i < 150 && std::fabs(criatura(1)->x - rx0) < 30; ++i) frame();
    EXPECT_LT(criatura(1)->x, rx0 - 30) << "red was not pushed";
    soltar(2);
    sim.run(10);  // the overlap of the last shove is resolved
    const double rx = criatura(1)->x, ry = criatura(1)->y;
    sim.run(30);
    EXPECT_NEAR(criatura(1)->x, rx, 0.5);
    EXPECT_NEAR(criatura(1)->y, ry, 0.5);
}

TEST_F(Juego4, TheWallsKeepARunnerInThePen) {
    entrar();
    pulsar(1);  // red faces right at the start: hold for long enough to cross
    sim.run(400);
    for (obj_padrecolisionador* c : zr::all<obj_padrecolisionador>()) {
        const double r = juego4::kRadio[c->etapa()];
        EXPECT_GE(c->x - r, juego4::kCorralIzq - 12);
        EXPECT_LE(c->x + r, juego4::kCorralDer + 12);
        EXPECT_GE(c->y - r, juego4::kCorralArr - 12);
        EXPECT_LE(c->y + r, juego4::kCorralAba + 12);
    }
}

// ---- growls --------------------------------------------------------------------------------

TEST_F(Juego4, OneGrowlAtATimeAndEachCreatureAtMostOncePer240Frames) {
    entrar();
    // Both players charge at each other whenever they face the other creature,
    // for half a second each time: they bump again and again.
    int corriendo[3] = {0, 0, 0};
    std::map<int, std::vector<long>> por_criatura;  // growl frames by creature
    int oidos = 0;
    for (int i = 0; i < 1500; ++i) {
        for (int lado : {1, 2}) {
            if (corriendo[lado] > 0) {
                if (--corriendo[lado] == 0) soltar(lado);
                continue;
            }
            obj_padrecolisionador* yo = criatura(lado);
            obj_padrecolisionador* otro = criatura(3 - lado);
            const double d = zr::point_direction(yo->x, yo->y, otro->x, otro->y);
            if (std::fabs(zr::angle_difference(rumbo(*yo), d)) <= 2.5) {
                pulsar(lado);
                corriendo[lado] = 30;
            }
        }
        const bool sonando = zr::sound_playing("snd_grrrj4");
        std::set<int> antes;  // creatures before the frame
        for (obj_padrecolisionador* c : zr::all<obj_padrecolisionador>()) antes.insert(c->id());
        const int n = sim.sounds_named("snd_grrrj4");
        frame();
        const int nuevos = sim.sounds_named("snd_grrrj4") - n;
        ASSERT_LE(nuevos, 1) << "two growls in one frame";
        if (nuevos) {
            EXPECT_FALSE(sonando) << "a growl over a growl at frame " << sim.rt.frame();
            ++oidos;
        }
        int callados = 0, siguen = 0;
        for (obj_padrecolisionador* c : zr::all<obj_padrecolisionador>()) {
            if (!antes.count(c->id())) continue;
            ++siguen;
            // A growl sets the cool-down, which counts down from the next frame.
            if (c->puedesonar == 0 && c->timer[0] == c->alarmasonar) {
                por_criatura[c->id()].push_back(sim.rt.frame());
                ++callados;
            }
        }
        // Each growl heard is one creature's (unless it growled and ate in
        // the same frame, and is gone).
        if (siguen == 2) {
            EXPECT_EQ(callados, nuevos);
        }
    }
    EXPECT_GE(oidos, 4);
    for (auto& [id, v] : por_criatura)
        for (size_t i = 1; i < v.size(); ++i) EXPECT_GE(v[i] - v[i - 1], 240) << "creature " << id;
    int repetidos = 0;
    for (auto& [id, v] : por_criatura) repetidos += v.size() > 1;
    EXPECT_GE(repetidos, 1) << "no creature growled twice: the cool-down was never tested";
}

// ---- the last stage --------------------------------------------------------------------------

// Without the controller no overlay comes at 5, so the last stage meets the food.
TEST_F(Juego4, TheLastStageRunsThroughTheFoodWithoutEatingIt) {
    entrar(60, /*con_controlador=*/false);
    for (int k = 0; k < 5; ++k) ASSERT_GT(comer(1), 0) << "point " << k + 1;
    ASSERT_EQ(criatura(1)->etapa(), 5);
    EXPECT_STREQ(criatura(1)->type().name.c_str(), "obj_jugador1j4_5");
    sim.run(3);
    obj_comidaj4* f = zr::first<obj_comidaj4>();
    ASSERT_NE(f, nullptr);
    const int id = f->id();
    const double fx = f->x, fy = f->y;

    ASSERT_TRUE(apuntar(1));
    pulsar(1);
    bool encima = false;
    for (int i = 0; i < 200; ++i) {
        frame();
        obj_padrecolisionador* c = criatura(1);
        if (zr::point_distance(c->x, c->y, fx, fy) < 20) encima = true;
    }
    EXPECT_TRUE(encima) << "red never reached the food";
    EXPECT_EQ(puntos(1), 5);
    EXPECT_EQ(criatura(1)->etapa(), 5);
    ASSERT_NE(zr::find(id), nullptr);
    EXPECT_DOUBLE_EQ(f->x, fx);
    EXPECT_DOUBLE_EQ(f->y, fy);
}

// ---- the match ---------------------------------------------------------------------------------

TEST_F(Juego4, FivePointsEndTheMatchAndTheRedButtonStillPlacesFood) {
    entrar();
    for (int k = 0; k < 5; ++k) ASSERT_GT(comer(2), 0) << "point " << k + 1;
    sim.run(2);
    EXPECT_EQ(puntos(2), 5);
    EXPECT_EQ(criatura(2)->etapa(), 5);
    ASSERT_EQ(sim.count("obj_win"), 1);
    EXPECT_EQ(sim.g("azul"), 1);
    // A fresh food appears under the overlay, as after every point.
    EXPECT_EQ(sim.count("obj_comidaj4"), 1);
    // The touch areas are gone: a finger on red's button moves nothing.
    const double x = criatura(1)->x, y = criatura(1)->y;
    sim.rt.finger_down(7, 150, 640);
    sim.run(30);
    EXPECT_EQ(criatura(1)->avanzando, 0);
    EXPECT_DOUBLE_EQ(criatura(1)->x, x);
    EXPECT_DOUBLE_EQ(criatura(1)->y, y);
}

// ---- frame rates
// ---------------------------------------------------------------------------------

class Juego4Ritmo : public Juego4, public ::testing::WithParamInterface<int> {};

TEST_P(Juego4Ritmo, PlaysTheSamePerFrameAtEveryRate) {
    entrar(GetParam());
    EXPECT_EQ(zr::fps(), GetParam());
    sim.run(1);
    obj_padrecolisionador* rojo = criatura(1);
    const double a0 = rojo->body_angle();
    sim.run(9);
    EXPECT_NEAR(zr::angle_difference(rojo->body_angle(), a0), 9 * juego4::kGiro, 1e-3);

    // A touch on the red button's area holds it down, like a finger would.
    const double x0 = rojo->x, y0 = rojo->y;
    sim.rt.finger_down(1, 200, 600);
    sim.run(20);
    sim.rt.finger_up(1);
    frame();
    EXPECT_NEAR(zr::point_distance(x0, y0, rojo->x, rojo->y), 20 * juego4::kPaso, 0.5);

    // Both sides score as they do at 60.
    ASSERT_GT(comer(1), 0);
    ASSERT_GT(comer(2), 0);
    EXPECT_EQ(puntos(1), 1);
    EXPECT_EQ(puntos(2), 1);
}

INSTANTIATE_TEST_SUITE_P(Rates, Juego4Ritmo, ::testing::Values(60, 40, 30));

}  // namespace

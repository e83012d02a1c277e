// Game 6 played headless through its buttons: the players wait for the other
// cart to come into line and fire, or reverse their cart while reloading.
#include "games/game06/game06.h"

#include <cmath>
#include <memory>

#include "games/game06/botones.h"
#include "tests/games/arena_test.h"

namespace {

using namespace game06;

class Juego6 : public zt::ArenaTest {
protected:
    Juego6() : ArenaTest("room_juego6", 6) {}
    // A press of one frame: the press runs in that frame, the release in the next.
    void tocar(int lado) {
        pulsar(lado);
        frame();
        soltar(lado);
    }

    PistoleroJ6* pistolero(int lado) {
        return lado == 1 ? static_cast<PistoleroJ6*>(zr::first<obj_jugador1j6>())
                         : static_cast<PistoleroJ6*>(zr::first<obj_jugador2j6>());
    }
    int balas(int lado) {
        return lado == 1 ? zr::count<obj_proyectil1j6>() : zr::count<obj_proyectil2j6>();
    }
    BalaJ6* bala(int lado) {
        return lado == 1 ? static_cast<BalaJ6*>(zr::first<obj_proyectil1j6>())
                         : static_cast<BalaJ6*>(zr::first<obj_proyectil2j6>());
    }
    double puntos(int lado) { return sim->g(lado == 1 ? "puntajej1j6" : "puntajej2j6"); }

    // An empty yard: no spawner, no obstacles.
    void despejar() {
        zr::destroy_all<obj_creadordecosasj6>();
        zr::destroy_all<obj_barrilj6>();
        zr::destroy_all<obj_cactusj6>();
        zr::destroy_all<obj_piedraj6>();
    }
    // Run until both guns are loaded.
    void esperar_armas() {
        for (int i = 0; i < 200 && !(pistolero(1)->armado && pistolero(2)->armado); ++i) frame();
        ASSERT_TRUE(pistolero(1)->armado && pistolero(2)->armado);
    }

    // Where a cart will be in n frames: it glides 4 px a frame and turns where
    // its body reaches a stop.
    double y_futura(PistoleroJ6* p, int n) {
        const double arriba = zr::nearest<obj_topearribaj6>(p->x, p->y)->bbox().bottom;
        const double abajo = zr::nearest<obj_topeabajoj6>(p->x, p->y)->bbox().top;
        const zr::Box b = p->bbox();
        double y = p->y;
        int d = p->direccion;
        for (int i = 0; i < n; ++i) {
            y += d == 0 ? -kPaso : kPaso;
            if (y - (p->y - b.top) < arriba) d = 1;
            if (y + (b.bottom - p->y) > abajo) d = 0;
        }
        return y;
    }
    // Frames a bullet needs from the muzzle to the other cart's near side (the
    // world steps 1/60 s per frame at every rate).
    double vuelo(int lado) {
        const double r = kRadioBala / kPixelsPorMetro;
        const double masa = kDensidadBala * M_PI * r * r;
        const double v = kImpulsoBala / masa * kPixelsPorMetro / 60;
        const zr::Box blanco = pistolero(3 - lado)->bbox();
        const double boca = pistolero(lado)->x + (lado == 1 ? kSalidaBala : -kSalidaBala);
        const double lejos = lado == 1 ? blanco.left - boca : boca - blanco.right;
        return (lejos - kRadioBala) / v;
    }
    // The shooter waits until the other cart will cross its line when the
    // bullet gets there, then presses. Returns false if it never lined up.
    bool apuntar_y_disparar(int lado) {
        for (int i = 0; i < 400; ++i) {
            PistoleroJ6* p = pistolero(lado);
            if (p->armado && std::abs(y_futura(pistolero(3 - lado), int(std::lround(vuelo(lado)))) -
                                      p->y) < 12) {
                tocar(lado);
                return true;
            }
            frame();
        }
        return false;
    }
};

TEST_F(Juego6, EachSideScoresByShootingTheOtherCartAtEveryFrameRate) {
    for (int fps : {60, 40, 30}) {
        entrar(fps);
        despejar();
        for (int lado : {1, 2}) {
            const double antes = puntos(lado), otro = puntos(3 - lado);
            ASSERT_TRUE(apuntar_y_disparar(lado)) << fps << " fps, side " << lado;
            EXPECT_EQ(balas(lado), 1);
            for (int i = 0; i < 200 && puntos(lado) == antes; ++i) frame();
            EXPECT_EQ(puntos(lado), antes + 1) << fps << " fps, side " << lado;
            EXPECT_EQ(puntos(3 - lado), otro);
            EXPECT_EQ(balas(lado), 0);
            // The hit cart flashes, then looks like itself again.
            PistoleroJ6* blanco = pistolero(3 - lado);
            EXPECT_EQ(blanco->sprite(), lado == 1 ? "spr_jugador2j6dano" : "spr_jugador1j6dano");
            frames(kDestello);
            EXPECT_EQ(blanco->sprite(), lado == 1 ? "spr_cow_boy_blue" : "spr_cow_boy_red");
        }
        EXPECT_EQ(sim->sounds_named("snd_impactoenblancoj6"), 2);
        EXPECT_EQ(sim->sounds_named("snd_balaexplotaj6"), 2);
    }
}

TEST_F(Juego6, APressFiresOnlyWhileLoadedAndOtherwiseReverses) {
    entrar();
    despejar();
    // Reloading at the start: a press turns the cart back and fires nothing.
    frames(5);
    PistoleroJ6* rojo = pistolero(1);
    ASSERT_EQ(rojo->armado, 0);
    const double y0 = rojo->y;
    tocar(1);
    EXPECT_EQ(rojo->direccion, 1);
    EXPECT_EQ(balas(1), 0);
    frame();
    EXPECT_GT(rojo->y, y0);

    // Loaded 60 frames after the start, by the cart's own timer.
    while (sim->rt.frame() < 70) frame();
    ASSERT_EQ(rojo->armado, 1);
    EXPECT_EQ(sim->sounds_named("snd_armado1j6"), 1);
    EXPECT_EQ(sim->sounds_named("snd_armado2j6"), 1);
    const int dir = rojo->direccion;
    tocar(1);
    EXPECT_EQ(rojo->direccion, dir);  // a shot never reverses
    EXPECT_EQ(balas(1), 1);
    EXPECT_EQ(rojo->armado, 0);
    EXPECT_NEAR(bala(1)->x, rojo->x + kSalidaBala, kPaso + 15);

    // The button reloads the gun 60 frames after the shot; both buttons click
    // with the same reload sound.
    frames(kRecarga - 2);
    EXPECT_EQ(rojo->armado, 0);
    frames(2);
    EXPECT_EQ(rojo->armado, 1);
    EXPECT_EQ(sim->sounds_named("snd_armado1j6"), 2);
    // While loaded the dial is back at 0; while reloading it fills to 30.
    EXPECT_EQ(rojo->subim, 0);
    tocar(1);
    frames(kRecarga - 2);
    EXPECT_NEAR(rojo->subim, 29.5, 0.6);
}

TEST_F(Juego6, OppositeBulletsThatMeetBothBurstAtEveryFrameRate) {
    for (int fps : {60, 30}) {
        entrar(fps);
        despejar();
        esperar_armas();
        // Wait for the carts to pass each other, then both fire on one line.
        for (int i = 0; i < 300 && std::abs(pistolero(1)->y - pistolero(2)->y) > kPaso; ++i)
            frame();
        pulsar(1);
        pulsar(2);
        frame();
        soltar(1);
        soltar(2);
        ASSERT_EQ(balas(1) + balas(2), 2);
        frames(120);
        EXPECT_EQ(balas(1) + balas(2), 0) << fps << " fps";
        EXPECT_EQ(puntos(1) + puntos(2), 0) << fps << " fps";
        EXPECT_EQ(sim->sounds_named("snd_balaexplotaj6"), 2);
    }
}

// Obstacles put in a bullet's way, right after the shot.
class Juego6Obstaculos : public Juego6 {
protected:
    template <class T>
    T* delante(int lado, double dx, double dy = 0) {
        PistoleroJ6* p = pistolero(lado);
        return zr::spawn<T>(p->x + (lado == 1 ? dx : -dx), p->y + dy);
    }
};

TEST_F(Juego6Obstaculos, ABarrelBreaksAndLeavesTheBulletAFifthOfItsSpeed) {
    for (int fps : {60, 30}) {
        entrar(fps);
        despejar();
        esperar_armas();
        tocar(1);
        const double v = bala(1)->body_speed();
        ASSERT_GT(v, 5 * kVelocidadMinimaBala);
        obj_barrilj6* barril = delante<obj_barrilj6>(1, 300);
        const int id = barril->id();
        for (int i = 0; i < 60 && zr::find(id); ++i) frame();
        EXPECT_EQ(zr::find(id), nullptr);
        ASSERT_EQ(balas(1), 1) << fps << " fps";
        EXPECT_NEAR(bala(1)->body_speed(), v / kFrenoBarril, v * 0.05);
        EXPECT_GT(bala(1)->vx(), 0);  // it goes on through
        EXPECT_EQ(sim->sounds_named("snd_balabarril"), 1);

        // A second barrel slows it below 2 px per frame: it bursts a frame later.
        barril = delante<obj_barrilj6>(1, 0);
        barril->set_position(bala(1)->x + 40, bala(1)->y);
        for (int i = 0; i < 60 && balas(1) == 1; ++i) frame();
        EXPECT_EQ(balas(1), 0);
        EXPECT_EQ(sim->sounds_named("snd_balabarril"), 2);
    }
}

TEST_F(Juego6Obstaculos, ARockTurnsOneBulletIntoThree) {
    entrar();
    despejar();
    esperar_armas();
    tocar(2);
    const int disparos = sim->sounds_named("snd_disparoj6");
    obj_piedraj6* piedra = delante<obj_piedraj6>(2, 250);
    const int id = piedra->id();
    const double px = piedra->x, py = piedra->y;
    for (int i = 0; i < 60 && zr::find(id); ++i) frame();
    ASSERT_EQ(zr::find(id), nullptr);
    ASSERT_EQ(balas(2), 3);
    EXPECT_EQ(sim->sounds_named("snd_balaroca"), 1);
    EXPECT_EQ(sim->sounds_named("snd_disparoj6"), disparos + 2);
    // The touching bullet bounced; the two new ones left the rock's place with
    // its velocity, 5 px per frame faster down and up.
    auto todas = zr::all<obj_proyectil2j6>();
    obj_proyectil2j6* vieja = todas[0];
    EXPECT_GT(vieja->vx(), 0);
    for (int k : {1, 2}) {
        EXPECT_NEAR(todas[k]->vx(), vieja->vx(), 0.3);
        EXPECT_NEAR(std::abs(todas[k]->vy() - vieja->vy()), kDesvioRoca, 0.3);
        EXPECT_NEAR(todas[k]->x, px + todas[k]->vx(), 20);
        EXPECT_NEAR(todas[k]->y, py + todas[k]->vy(), 20);
    }
    EXPECT_NEAR(todas[1]->vy() + todas[2]->vy(), 2 * vieja->vy(), 0.5);
}

TEST_F(Juego6Obstaculos, ABulletThatComesBackToItsShooterScoresForTheOtherSide) {
    entrar();
    despejar();
    esperar_armas();
    // A cactus right in front of red's gun sends the shot straight back.
    delante<obj_cactusj6>(1, 90, 20);
    tocar(1);
    for (int i = 0; i < 60 && puntos(2) == 0; ++i) frame();
    EXPECT_EQ(puntos(2), 1);
    EXPECT_EQ(puntos(1), 0);
    EXPECT_GE(sim->sounds_named("snd_balacactus"), 1);
}

TEST_F(Juego6Obstaculos, ACactusBreaksOnItsThirdFrameOfContact) {
    entrar();
    despejar();
    esperar_armas();
    obj_cactusj6* cactus = delante<obj_cactusj6>(1, 300, 20);
    const int id = cactus->id();
    // It grows from a tenth of its size to full size in nine frames.
    EXPECT_DOUBLE_EQ(cactus->xscale, 0.1);
    frames(9);
    EXPECT_DOUBLE_EQ(cactus->xscale, 1.0);
    // Each shot that bounces off it counts its frames of contact.
    int tiros = 0;
    while (zr::find(id) && tiros < 6) {
        esperar_armas();
        pistolero(1)->set_position(pistolero(1)->x, cactus->y - 20);
        tocar(1);
        ++tiros;
        frames(40);
        if (zr::find(id)) {
            EXPECT_LT(cactus->choques, kGolpesCactus);
        }
    }
    EXPECT_EQ(zr::find(id), nullptr);
    EXPECT_GE(tiros, 2);  // a clean bounce is one frame of contact, not three
    EXPECT_EQ(zr::count<obj_anclacactus>(), 1);  // its anchor stays in the ground
}

TEST_F(Juego6, BothSidesCanScoreInTheSameFrame) {
    entrar();
    despejar();
    // Two bullets already on their way, one at each cart.
    PistoleroJ6* rojo = pistolero(1);
    PistoleroJ6* azul = pistolero(2);
    zr::spawn<obj_proyectil1j6>(azul->x - 60, azul->y);
    zr::spawn<obj_proyectil2j6>(rojo->x + 60, rojo->y);
    frames(10);
    EXPECT_EQ(puntos(1), 1);
    EXPECT_EQ(puntos(2), 1);
}

TEST_F(Juego6, TheSpawnerFillsEightObstaclesAndReplacesBrokenOnes) {
    entrar();
    auto obstaculos = [] {
        return zr::count<obj_barrilj6>() + zr::count<obj_cactusj6>() + zr::count<obj_piedraj6>();
    };
    auto creador = [] { return zr::first<obj_creadordecosasj6>(); };
    frames(40);
    EXPECT_EQ(obstaculos(), kMaxObstaculos);
    EXPECT_EQ(creador()->creeiniciales, 1);
    EXPECT_EQ(creador()->cuantas, kMaxObstaculos);
    // None on top of another.
    std::vector<zr::Entity*> todos;
    for (auto* e : zr::all<obj_barrilj6>()) todos.push_back(e);
    for (auto* e : zr::all<obj_cactusj6>()) todos.push_back(e);
    for (auto* e : zr::all<obj_piedraj6>()) todos.push_back(e);
    for (size_t i = 0; i < todos.size(); ++i)
        for (size_t j = i + 1; j < todos.size(); ++j) EXPECT_GT(zr::gap(*todos[i], *todos[j]), 0);

    // Two broken obstacles come back one at a time, never more than eight.
    todos[0]->destroy();
    todos[1]->destroy();
    int maximo = 0, vuelta = -1;
    for (int i = 0; i < 300; ++i) {
        frame();
        maximo = std::max(maximo, obstaculos());
        if (vuelta < 0 && obstaculos() == kMaxObstaculos) vuelta = i;
    }
    EXPECT_EQ(maximo, kMaxObstaculos);
    EXPECT_GE(vuelta, 10);  // at most one per timer firing
}

TEST_F(Juego6, TheWinStopsTheReloadSoundAndTheTouchRegions) {
    entrar();
    despejar();
    sim->rt.global("puntajej1j6") = 4;
    ASSERT_TRUE(apuntar_y_disparar(1));
    for (int i = 0; i < 200 && puntos(1) < 5; ++i) frame();
    ASSERT_EQ(puntos(1), 5);
    frames(2);
    ASSERT_NE(sim->first("obj_win"), nullptr);
    EXPECT_TRUE(zr::physics_paused());
    // The shot's reload and any later one stay silent; a touch on the button
    // area no longer presses.
    const int clics = sim->sounds_named("snd_armado1j6");
    const double y = pistolero(2)->y;
    frames(kRecarga + 5);
    EXPECT_EQ(sim->sounds_named("snd_armado1j6"), clics);
    EXPECT_DOUBLE_EQ(pistolero(2)->y, y);  // the scene is frozen
    EXPECT_EQ(pistolero(1)->armado, 1);
    sim->rt.finger_down(1, 110, 646);
    frame();
    EXPECT_FALSE(zr::key_held(zr::KEY_F1));
    EXPECT_EQ(balas(1), 0);
    EXPECT_EQ(puntos(1), 5);
}

}  // namespace

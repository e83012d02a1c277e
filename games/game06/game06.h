// Gliding gunslingers: two cowboys ride mine carts up and down their own rail,
// red on the left, blue on the right, and shoot across a field of barrels,
// cacti and rocks. A press fires while the gun is loaded and reverses the cart
// while it reloads. A bullet on a gunslinger scores for that gunslinger's
// opponent, whoever fired it.
//
// Shared with other arenas: the bullet wall obj_solidoj6balas and the debris
// sprites A to H (see escombros below).
#pragma once

#include <array>

#include "runtime/api.h"

namespace game06 {

// ---- tuning ------------------------------------------------------------------
// Seen from above, no gravity, 50 px per metre. Bullets are heavy little discs
// (a 6 px radius at this density weighs about 69 kg) so that the shot impulse
// of 1000 sends them off at 12 px per frame at 60 frames per second; at 30 and
// 40 they keep the same speed in metres per second, so a bullet always takes
// about 0.85 s to cross and the 2 px per frame burst line (120 px/s at 60,
// 60 px/s at 30) stays well under a barrel-slowed bullet (a fifth of 12 px per
// frame at 60, a fifth of 24 at 30).
constexpr double kPixelsPorMetro = 50;
constexpr double kGravedad = 0;

constexpr double kRadioBala = 6;
constexpr double kDensidadBala = 1535;
constexpr double kImpulsoBala = 1000;
// Bounces are set by what a bullet hits (the livelier of two bodies counts):
// a bullet itself is dead.
constexpr double kRestitucionBala = 0;
constexpr double kFriccionBala = 0;
constexpr double kVelocidadMinimaBala = 2;  // px per frame: slower bullets burst
constexpr double kSalidaBala = 32;          // the muzzle, px in front of the gunslinger
constexpr double kDesvioRoca = 5;           // px per frame up and down for a rock's split
constexpr double kFrenoBarril = 5;          // a barrel divides the bullet's velocity by this

// The carts are moved by setting their position; the body is heavy and damped
// so that a bullet's knock does not leave it drifting.
constexpr double kPaso = 4;  // px per frame along the rail
constexpr double kDensidadPistolero = 200;
constexpr double kAmortiguacionPistolero = 20;
constexpr int kRecarga = 60;        // frames from a shot (or the start) to a loaded gun
constexpr int kDestello = 5;        // frames of the hit look
constexpr double kSubimPaso = 0.5;  // reload dial: sub-images per drawing
constexpr double kSubimMax = 32;

// Obstacles. Barrels are light and loose: a bullet ploughs through (and slows
// down) instead of bouncing back. Rocks are fixed and hard, cacti heavy and
// soft, swaying on a springy weld: a shot that comes back off either is slower
// than it left (80 % off a rock, 60 % off a cactus), so a shooter who sees it
// coming can reverse out of its way.
constexpr double kDensidadBarril = 2;
constexpr double kDensidadCactus = 600;
constexpr double kRestitucionPiedra = 0.8;
constexpr double kRestitucionCactus = 0.6;
constexpr double kAmortiguacionCactus = 2;
constexpr double kFrecuenciaCactus = 2;  // Hz
constexpr double kAmortiguacionResorteCactus = 0.7;
constexpr double kCrecimientoCactus = 0.1;  // scale per frame from 0.1 to 1
constexpr int kGolpesCactus = 3;
constexpr int kParticulas = 30;

// The spawner.
constexpr double kZonaX0 = 326, kZonaX1 = 900, kZonaY0 = 170, kZonaY1 = 460;
constexpr int kMaxObstaculos = 8;
constexpr double kHuecoInicial = 32;  // px of clearance during the first fill
constexpr double kHuecoReposicion = 48;
constexpr int kPrimeraReposicionMin = 15, kPrimeraReposicionMax = 60;
constexpr int kReposicionMin = 10, kReposicionMax = 30;
constexpr double kMedioCreador = 32;  // half-size of the spawner's probe box

// Arena.
constexpr double kRielRojo = 236, kRielAzul = 990;  // the two rails' x
constexpr double kLineaY = 320;                     // where the carts start

// ---- debris sprites A to H --------------------------------------------------------
// Smoke puff, spark, ember, dust puff, two cactus chunks and two barrel pieces.
// Other arenas take their own picks from these.
namespace escombros {
inline constexpr const char* A = "spr_escombroj6_a";
inline constexpr const char* B = "spr_escombroj6_b";
inline constexpr const char* C = "spr_escombroj6_c";
inline constexpr const char* D = "spr_escombroj6_d";
inline constexpr const char* E = "spr_escombroj6_e";
inline constexpr const char* F = "spr_escombroj6_f";
inline constexpr const char* G = "spr_escombroj6_g";
inline constexpr const char* H = "spr_escombroj6_h";
}  // namespace escombros

// ---- shared walls --------------------------------------------------------------------

// A wall placed scaled to any size: it tiles its picture over its box instead
// of stretching it (one tile is the sprite's own size).
struct ParedMosaico : zr::Entity {
    void on_draw() override;
};

// A wall that stops bullets and balls.
struct obj_solidoj6balas : ParedMosaico {
    ZR_ENTITY(obj_solidoj6balas, zr::Entity)
};

// ---- arena types ---------------------------------------------------------------------

struct obj_proyectil1j6;
struct obj_proyectil2j6;

// The buffer stops at the two ends of each rail.
struct obj_topearribaj6 : zr::Entity {
    ZR_ENTITY(obj_topearribaj6, zr::Entity)
};
struct obj_topeabajoj6 : zr::Entity {
    ZR_ENTITY(obj_topeabajoj6, zr::Entity)
};

// Both gunslingers: the cart's glide, the turn at the stops, the first
// loading, the hit look and the reload dial.
struct PistoleroJ6 : zr::Entity {
    using Base = zr::Entity;
    int direccion = 0;  // 0 up, 1 down
    int armado = 0;     // 1 while the gun is loaded
    double subim = 0;   // the reload dial's fill, 0..32
    ZR_VARS(direccion, armado, subim)

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void tocar_tope_arriba(obj_topearribaj6&) { direccion = 1; }
    void tocar_tope_abajo(obj_topeabajoj6&) { direccion = 0; }
    void tocar_bala1(obj_proyectil1j6&) { golpe(); }
    void tocar_bala2(obj_proyectil2j6&) { golpe(); }

    virtual int lado() const = 0;  // 1 red, 2 blue

private:
    void golpe();
};

struct obj_jugador1j6 : PistoleroJ6 {
    ZR_ENTITY(obj_jugador1j6, PistoleroJ6)
    int lado() const override { return 1; }
};
struct obj_jugador2j6 : PistoleroJ6 {
    ZR_ENTITY(obj_jugador2j6, PistoleroJ6)
    int lado() const override { return 2; }
};

struct obj_barrilj6;
struct obj_cactusj6;
struct obj_piedraj6;

// Both bullets: launch, steering the picture along the flight, the trail, the
// contacts and the burst.
struct BalaJ6 : zr::Entity {
    using Base = zr::Entity;
    void on_create() override;
    void on_step() override;
    void on_outside_room() override { destroy(); }
    void on_destroy() override;

    void tocar_pared(obj_solidoj6balas&) { destroy(); }
    void tocar_barril(obj_barrilj6& b);
    void tocar_cactus(obj_cactusj6& c);
    void tocar_piedra(obj_piedraj6& p);
    void tocar_rojo(obj_jugador1j6& j);
    void tocar_azul(obj_jugador2j6& j);

    virtual int lado() const = 0;
};

struct obj_proyectil1j6 : BalaJ6 {
    ZR_ENTITY(obj_proyectil1j6, BalaJ6)
    int lado() const override { return 1; }
    void tocar_bala_rival(obj_proyectil2j6& b);
};
struct obj_proyectil2j6 : BalaJ6 {
    ZR_ENTITY(obj_proyectil2j6, BalaJ6)
    int lado() const override { return 2; }
    void tocar_bala_rival(obj_proyectil1j6& b);
};

// Obstacles break at the end of the frame they are hit in, so that the bullet
// that hit them still gets its own contact in the same frame.
struct ObstaculoJ6 : zr::Entity {
    using Base = zr::Entity;
    bool roto = false;
    void on_end_step() override {
        if (roto) destroy();
    }
};

struct obj_barrilj6 : ObstaculoJ6 {
    ZR_ENTITY(obj_barrilj6, ObstaculoJ6)
    void tocar_bala1(obj_proyectil1j6&) { romper(); }
    void tocar_bala2(obj_proyectil2j6&) { romper(); }

private:
    void romper();
};

struct obj_anclacactus : zr::Entity {
    ZR_ENTITY(obj_anclacactus, zr::Entity)
};

struct obj_cactusj6 : zr::Entity {
    ZR_ENTITY(obj_cactusj6, zr::Entity)
    int choques = 0;
    int ancla = 0;    // id of its anchor
    int anclado = 0;  // its weld joint
    ZR_VARS(choques, ancla, anclado)

    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_draw() override;
    void tocar_bala1(obj_proyectil1j6&) { choques += 1; }
    void tocar_bala2(obj_proyectil2j6&) { choques += 1; }
};

struct obj_piedraj6 : ObstaculoJ6 {
    ZR_ENTITY(obj_piedraj6, ObstaculoJ6)
    void tocar_bala1(obj_proyectil1j6& b);
    void tocar_bala2(obj_proyectil2j6& b);
};

struct obj_creadordecosasj6 : zr::Entity {
    ZR_ENTITY(obj_creadordecosasj6, zr::Entity)
    int creeiniciales = 0;
    int cuantas = 0;
    ZR_VARS(creeiniciales, cuantas)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;

private:
    bool lejos_de_todo(double hueco) const;
    void crear_una();
};

}  // namespace game06

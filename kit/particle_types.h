// Short-lived effect entities that games spawn where something hits, breaks
// or explodes. The spawner places one and gives it a debris sprite; it fades
// out by itself and is removed when its opacity reaches 0. Nothing reads them
// back.
#pragma once

#include "runtime/api.h"

// Fades by `fade` every frame and removes itself at opacity 0.
struct FadingParticle : zr::Entity {
    double fade = 0.04;
    void on_step() override;
};

// Debris with a physics body that takes a random kick of `kick` on creation.
struct KickedParticle : FadingParticle {
    double kick = 2;
    void on_create() override;
};

// Flies off in a random direction, turned and scaled at random.
struct obj_particulas : KickedParticle {
    ZR_ENTITY(obj_particulas, zr::Entity)
    void on_create() override;
};

// The same kick, drawn behind the play.
struct obj_particulasfondo : KickedParticle {
    ZR_ENTITY(obj_particulasfondo, zr::Entity)
};

// A gentle drift.
struct obj_particulaslentas : KickedParticle {
    ZR_ENTITY(obj_particulaslentas, zr::Entity)
    obj_particulaslentas() { kick = 0.2; }
};

// Slower still: the dust of a broken axe hangs in the air.
struct obj_particulasmaslentas : KickedParticle {
    ZR_ENTITY(obj_particulasmaslentas, zr::Entity)
    obj_particulasmaslentas() { kick = 0.08; }
};

// Stays where it was put and fades.
struct obj_particulas_tiro : FadingParticle {
    ZR_ENTITY(obj_particulas_tiro, zr::Entity)
};

// No physics: a still flake, scaled 0.1..max_scale and turned at random, that
// fades fast.
struct StillFlake : FadingParticle {
    double max_scale = 1.5;
    StillFlake() { fade = 0.08; }
    void on_create() override;
};

struct obj_particulas_sinfisica : StillFlake {
    ZR_ENTITY(obj_particulas_sinfisica, zr::Entity)
};

// As above, a little smaller (0.1..1); a type of its own, not a kind of
// obj_particulas_sinfisica.
struct obj_particulas_sinf_menor : StillFlake {
    ZR_ENTITY(obj_particulas_sinf_menor, zr::Entity)
    obj_particulas_sinf_menor() { max_scale = 1; }
};

// Rises 6 pixels a frame, fading slowly (200 frames): embers over lava.
struct obj_particula_sube : FadingParticle {
    ZR_ENTITY(obj_particula_sube, zr::Entity)
    obj_particula_sube() { fade = 0.005; }
    void on_step() override;
};

// A sparkle where something was collected. It twinkles: grows, shrinks and
// fades, and is gone within a second, so arenas that spawn one every frame
// keep a bounded number of them.
struct obj_brillo : zr::Entity {
    ZR_ENTITY(obj_brillo, zr::Entity)
    int edad = 0;     // frames since creation
    int vida = 40;    // length of the twinkle in frames
    double tam = 1;   // largest scale of the twinkle
    double giro = 0;  // degrees per frame
    ZR_VARS(edad, vida, tam, giro)
    void on_create() override;
    void on_step() override;
};

// A piece thrown up and spinning; it stays until the room ends.
struct obj_particula_muerte : zr::Entity {
    ZR_ENTITY(obj_particula_muerte, zr::Entity)
    void on_create() override;
};

// Lava surface that keeps sending embers up across the whole width.
struct obj_lava3 : zr::Entity {
    ZR_ENTITY(obj_lava3, zr::Entity)
    void on_create() override;
    void on_timer(int n) override;
};

namespace kit {

// Twinkle length of a sparkle in frames (drawn uniformly).
constexpr int kBrilloMinVida = 30;
constexpr int kBrilloMaxVida = 50;

}  // namespace kit

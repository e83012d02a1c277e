// The thrown swords: the throw's impulse and spin, the trail of sparks, the
// strike on the other knight.
#include "games/game16/game16.h"
#include "kit/debris.h"

namespace game16 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_espada1j4", "spr_espada2j4"};
constexpr kit::BySide<const char*> kThrowSound{"snd_head_shot", "snd_mepusearmadura"};
constexpr kit::BySide<const char*> kTrail{"spr_estela1j16", "spr_estela2j16"};
constexpr kit::BySide<double> kSpin{kThrowTorque, -kThrowTorque};
// The ring shown over the struck knight, in his colour.
constexpr kit::BySide<uint32_t> kRingColour{0xFF0000, 0x0000FF};

void define_sword(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.depth = -5;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic, .density = kSwordDensity, .bullet = true};
}

}  // namespace

ZR_DEFINE(obj_espada1j4) {
    define_sword(t, 1);
}
ZR_DEFINE(obj_espada2j4) {
    define_sword(t, 2);
}

void Sword::on_create() {
    const Knight* k = Knight::of_side(side());
    if (!k) return;
    const double r = k->rotacion;
    impulse(x, y, kThrowImpulse * zr::dcos(r), -kThrowImpulse * zr::dsin(r));
    // The world's angles grow clockwise on screen: red's sword, thrown
    // rightwards, turns clockwise, blue's counterclockwise.
    torque(kSpin[side()]);
    kit::sfx(kThrowSound[side()]);
}

void Sword::on_step() {
    for (int i = 0; i < kTrailSparks; ++i) {
        const double px = x + zr::random_range(-kTrailSpread, kTrailSpread);
        const double py = y + zr::random_range(-kTrailSpread, kTrailSpread);
        if (zr::Entity* p = zr::spawn<obj_particulas_sinfisica>(px, py))
            p->set_sprite(kTrail[side()]);
    }
}

void Sword::on_outside_room() {
    // One that flies off sideways or over the top may still come back down.
    if (y > kDropOutY) destroy();
}

void Sword::strike(Knight& rival) {
    kScores.point_for(side());
    kit::debris_burst<obj_particulaslentas>(kHitPieces, *this,
                                            {"spr_trozoj16", "spr_trozoj16", kTrail[side()]});
    destroy();
    kit::sfx("snd_enelblancoj2");
    zr::effect_create(zr::EffectKind::Ring, rival.x, rival.y, zr::EffectSize::Medium,
                      kRingColour[rival.side()]);
}

}  // namespace game16

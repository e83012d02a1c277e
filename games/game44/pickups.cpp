// The weapon pickups: they tumble down from the sky, knock on the street
// when they land, sink with a splash in the harbour, and a gangster who
// touches one takes the weapon.
#include "games/game42/game42.h"
#include "games/game44/game44.h"

namespace game44 {

namespace {

void define_pickup(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = kPickupDepth;
    // In metres, so that mass over area gives a pickup weighing kPickupMass.
    const double w = 64 / kPixelsPerMetre, h = 28 / kPixelsPerMetre;  // the box in sprites.txt
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kPickupMass / (w * h),
                         .friction = kPickupFriction,
                         .restitution = kPickupBounce,
                         .angular_damping = kPickupSpinDamping};
}

}  // namespace

ZR_DEFINE(obj_revolver_44) {
    define_pickup(t, "spr_revolver_44");
    t.touch(&obj_revolver_44::touch_water);
    t.touch(&obj_revolver_44::touch_gangster1);
    t.touch(&obj_revolver_44::touch_gangster2);
    t.touch(&obj_revolver_44::touch_street);
}
ZR_DEFINE(obj_laser_44) {
    t.sprite = "spr_laser_44";
}
ZR_DEFINE(obj_escopeta_44) {
    t.sprite = "spr_escopeta_44";
}
ZR_DEFINE(obj_trabuco_44) {
    t.sprite = "spr_trabuco_44";
}
ZR_DEFINE(obj_bazuca_44) {
    t.sprite = "spr_bazuca_44";
}

// Uses the same weapon numbers as Arm::fire(). Number 1 and anything outside 2 to 5 give the
// revolver, so there is a type for every input.
zr::TypeInfo& pickup_type(int weapon) {
    switch (weapon) {
        case 2:
            return obj_laser_44::type_info();
        case 3:
            return obj_escopeta_44::type_info();
        case 4:
            return obj_trabuco_44::type_info();
        case 5:
            return obj_bazuca_44::type_info();
        default:
            return obj_revolver_44::type_info();
    }
}

void obj_revolver_44::on_create() {
    puedesonar = 0;
    // The random sign makes it tumble either way.
    torque(zr::random_range(-kPickupSpin, kPickupSpin));
}

void obj_revolver_44::on_step() {
    // Free space below arms the knock, and touch_street() plays it and disarms it. A pickup lying
    // on the street therefore stays silent, and one that bounces must rise clear of the probe
    // before it can knock again.
    if (zr::place_free(*this, x, y + kPickupProbe)) puedesonar = 1;
    // Only the sides are checked here; one that falls in the harbour is removed by touch_water().
    if (x < 0 || x > 1280) destroy();
}

void obj_revolver_44::touch_water(obj_agua_44&) {
    kit::sfx_unless_over("snd_splash");
    for (int i = 0; i < kSplashDrops; ++i) {
        const zr::Vec2 p = zr::random_point_in_box(*this);
        zr::spawn<game42::obj_gotaagua_42>(p.x, p.y);
    }
    destroy();
}

void obj_revolver_44::taken() {
    kit::sfx_unless_over("snd_cargacorto");
}

void obj_revolver_44::touch_street(obj_calle_44&) {
    // Contact alone is not enough: the pickup must have been clear of the ground since its last
    // knock.
    if (puedesonar != 1) return;
    kit::sfx_unless_over("snd_impactonavesj8");
    puedesonar = 0;
}

}  // namespace game44

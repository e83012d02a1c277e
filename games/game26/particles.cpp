// The classic physics particle: blood where a gunslinger is hit, bits of a
// burst martian. Each one is a tiny body that collides with nothing.
#include "games/game26/game26.h"

namespace game26 {

ZR_DEFINE(obj_particulaclasica) {
    t.sprite = "spr_part_roja";
    t.anim_speed = 0;
    t.depth = -20;  // above the play
}

void obj_particulaclasica::on_create() {
    anim_speed = 0;
    frame = zr::irandom(frame_count() - 1);  // one of the sprite's variants
    const double ppm = zr::pixels_per_metre();
    const double r_m = kParticleRadius / ppm;
    const double mass = kParticleMassAt50 * ppm / 50.0;
    zr::BodyDef def;
    def.density = mass / (zr::kPi * r_m * r_m);
    def.linear_damping = kParticleDamping;
    def.shapes = {zr::Shape::circle(0, 0, kParticleRadius)};
    make_body(def);
    set_body_angle(zr::random_range(0, 360));
    const double a = zr::random_range(0, 360);
    const double b = zr::random_range(0, 360);
    impulse(x, y, kParticleKick * zr::dcos(a), -kParticleKick * zr::dsin(b));
}

void obj_particulaclasica::on_step() {
    alpha -= kParticleFade;
    if (alpha <= 1e-9) destroy();
}

void obj_particulaclasica::on_outside_room() {
    destroy();
}

void particle_burst(int n, const zr::Entity& e, const char* sprite) {
    for (int i = 0; i < n; ++i) {
        const zr::Vec2 p = zr::random_point_in_box(e);
        particles_at(1, p.x, p.y, sprite);
    }
}

void particles_at(int n, double x, double y, const char* sprite) {
    for (int i = 0; i < n; ++i)
        if (obj_particulaclasica* p = zr::spawn<obj_particulaclasica>(x, y)) p->set_sprite(sprite);
}

}  // namespace game26

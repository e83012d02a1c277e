// The buckets: filled in the lake, emptied on their own house for a point.
#include "games/game35/game35.h"
#include "kit/debris.h"

namespace game35 {

namespace {

// A steam puff three times in four, else a drop of water.
constexpr const char* kSteam = "spr_vapor_j35";
constexpr const char* kDrop = "spr_gota_j35";

// The air rescue's board made a bucket: its own picture and a squarer body
// that keeps upright.
template <class Other, class OwnPlane>
void define_bucket(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    const zr::Shape s = zr::Shape::box(-16, -12, 16, 16);
    const double area = (32.0 / kPixelsPerMetre) * (28.0 / kPixelsPerMetre);
    t.mask = s;
    t.body->shapes = {s};
    t.body->density = kBucketMass / area;
    t.body->linear_damping = kBucketDamping;
    t.body->fixed_rotation = true;
    t.collide_with<obj_suelo_j35>();
    t.collide_with<Other>();     // the other side's house: solid, nothing more
    t.collide_with<OwnPlane>();  // swung up, it knocks against its plane
}

// A uniformly random point of the entity's picture as drawn.
zr::Vec2 point_in_picture(const zr::Entity& e) {
    const zr::SpriteInfo* s = zr::Sprites::get().find(e.sprite());
    if (!s) return zr::random_point_in_box(e);
    const double l = e.x - s->xorigin * e.xscale;
    const double t = e.y - s->yorigin * e.yscale;
    return {zr::random_range(l, l + s->width * e.xscale),
            zr::random_range(t, t + s->height * e.yscale)};
}

}  // namespace

ZR_DEFINE(obj_tablaj11_new) {
    define_bucket<obj_casa2, obj_avion1j11_new_new>(t, "spr_tablaj11_new");
    t.touch(&obj_tablaj11_new::touch_water);
    t.touch(&obj_tablaj11_new::touch_own);
}
ZR_DEFINE(obj_tabla2j11_new) {
    define_bucket<obj_casa1, obj_avion2j11_new_new>(t, "spr_tabla2j11_new");
    t.touch(&obj_tabla2j11_new::touch_water);
    t.touch(&obj_tabla2j11_new::touch_own);
}

template <class BoardBase>
void Bucket<BoardBase>::on_create() {
    BoardBase::on_create();
    lleno = 0;
    this->frame = 0;
}

// Unlike a board, a bucket left behind stays until it leaves the arena.
template <class BoardBase>
void Bucket<BoardBase>::on_step() {
    if (!game11::Plane::of_side(this->side())) {
        this->destroy();
        return;
    }
    this->frame = lleno;
}

template <class BoardBase>
void Bucket<BoardBase>::touch_water(obj_agua_j35&) {
    if (lleno != 0) return;
    kit::sfx("snd_splash");
    lleno = 1;
    this->frame = lleno;
}

template <class BoardBase>
void Bucket<BoardBase>::douse(House& house) {
    if (lleno != 1) return;
    kScores.point_for(this->side());
    for (int i = 0; i < kDouseDrops; ++i) {
        const zr::Vec2 p = point_in_picture(*this);
        kit::debris_at<obj_particulas_tiro>(p.x, p.y, {kSteam, kSteam, kSteam, kDrop});
    }
    kit::sfx("snd_apagar");
    kit::sfx("snd_gotita");
    lleno = 0;
    this->frame = lleno;
    // The fire shrinks at once (and goes out with the winning point).
    house.update_fire();
}

template struct Bucket<game23::obj_tablaj11>;
template struct Bucket<game23::obj_tabla2j11>;

}  // namespace game35

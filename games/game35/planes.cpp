// The firefighting planes: the air rescue's towing planes with a bucket on
// the rope instead of a board.
#include "games/game35/game35.h"

namespace game35 {

namespace {

void define_plane(zr::TypeInfo& t) {
    t.collide_with<obj_suelo_j35>();
    t.collide_with<obj_techo_j35>();
}

}  // namespace

ZR_DEFINE(obj_avion1j11_new_new) {
    define_plane(t);
}
ZR_DEFINE(obj_avion2j11_new_new) {
    define_plane(t);
}

template <class TowingBase>
zr::TypeInfo& FirePlane<TowingBase>::board_type() const {
    return this->side() == 1 ? obj_tablaj11_new::type_info() : obj_tabla2j11_new::type_info();
}

template struct FirePlane<game23::obj_avion1j11_new>;
template struct FirePlane<game23::obj_avion2j11_new>;

zr::Entity* towed_bucket(int side) {
    const int id =
        side == 1
            ? (zr::exists<obj_avion1j11_new_new>() ? zr::first<obj_avion1j11_new_new>()->tabla : 0)
            : (zr::exists<obj_avion2j11_new_new>() ? zr::first<obj_avion2j11_new_new>()->tabla : 0);
    return id ? zr::find(id) : nullptr;
}

}  // namespace game35

// The hold buttons of game 42: holding charges the power, which swings up and
// down while the ball waits on the tee; the ball itself shoots on the
// release (balls.cpp). Player 1's button also brings the platforms and the
// clouds and shakes the camera while a platform moves.
#include "games/game42/game42.h"
#include "kit/shared.h"

namespace game42 {

double power_of(int side, bool* exists) {
    const zr::Entity* button = nullptr;
    double f = kPowerMin;
    if (side == 1) {
        if (const auto* red = zr::first<obj_boton1j42>()) {
            button = red;
            f = red->fuerza;
        }
    } else if (const auto* blue = zr::first<obj_boton2j42>()) {
        button = blue;
        f = blue->fuerza;
    }
    if (exists) *exists = button != nullptr;
    return f;
}

template <int Side>
void PowerButton<Side>::on_hold() {
    Ball* b = nearest_ball(Side, kTeeX[Side], kTeeY);
    if (!b || b->lanzada != 0 || b->cerca != 1) return;
    fuerza += aumentar == 1 ? kPowerStep : -kPowerStep;
    if (fuerza >= kPowerMax) aumentar = 0;
    if (fuerza <= kPowerMin) aumentar = 1;
}

template <int Side>
void PowerButton<Side>::on_release() {
    this->set_timer(0, kPowerResetAfter);
}

template <int Side>
void PowerButton<Side>::on_timer(int n) {
    if (n == 0) fuerza = kPowerMin;  // the direction is left as it was
}

// The marker on the power bar, in the room; the button itself is on the
// screen layer until the overlay comes.
template <int Side>
void PowerButton<Side>::on_draw() {
    obj_boton_base::on_draw();
    const zr::Entity* bar = Side == 1 ? static_cast<const zr::Entity*>(zr::first<obj_barra_42>())
                                      : zr::first<obj_barra2_42>();
    if (!bar) return;
    const double mx = Side == 1 ? bar->x + fuerza : bar->x - fuerza;
    zr::draw_sprite("spr_marcador_42", Side - 1, mx, bar->y);
}

template struct PowerButton<1>;
template struct PowerButton<2>;

ZR_DEFINE(obj_boton1j42) {}
ZR_DEFINE(obj_boton2j42) {}

void obj_boton1j42::on_button_create() {
    // The shake's global is game 37's too: start this game still.
    zr::global("temblar") = 0;
    zr::global("bajar") = 0;
    xxv = zr::camera().x;
    yyv = zr::camera().y;
    set_timer(4, kFirstCloud);
}

void obj_boton1j42::on_button_step() {
    if (!kScores.decided() && puedocrearplat == 1 && !zr::exists<obj_plataforma1_42>()) {
        set_timer(1, kPlatformAfter);
        puedocrearplat = 0;
    }

    // The shake: around the resting position while a platform moves; back
    // at rest the first frame it stops (and under the result overlay, which
    // shows the arena still).
    const bool shaking = zr::global("temblar").num() == 1 && !kit::match_over();
    if (shaking) {
        zr::camera().x = xxv + zr::random_range(-kShake, kShake);
        zr::camera().y = yyv + zr::random_range(-kShake, kShake);
    } else if (was_shaking_) {
        zr::camera().x = xxv;
        zr::camera().y = yyv;
    }
    was_shaking_ = shaking;
}

void obj_boton1j42::on_timer(int n) {
    switch (n) {
        case 1: {
            if (kit::match_over() || kScores.decided()) return;
            const int kind = zr::choose({kKindLot[0], kKindLot[1], kKindLot[2], kKindLot[3],
                                         kKindLot[4], kKindLot[5], kKindLot[6], kKindLot[7],
                                         kKindLot[8], kKindLot[9], kKindLot[10]});
            zr::spawn(platform_type(kind), zr::random_range(kPlatformXMin, kPlatformXMax),
                      kPlatformY);
            set_timer(2, kPlatformRearm);
            break;
        }
        case 2:
            puedocrearplat = 1;
            break;
        case 4:
            zr::spawn<obj_nube_42>(kCloudX, zr::random_range(kCloudYMin, kCloudYMax));
            set_timer(4, zr::random_range(kCloudMin, kCloudMax));
            break;
        default:
            PowerButton<1>::on_timer(n);
    }
}

}  // namespace game42

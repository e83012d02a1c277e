// The thrown flails: a head, four hinged links, and the hidden twin through
// which a flail can hit its own thrower.
#include <algorithm>
#include <cmath>

#include "games/game14/game14.h"
#include "kit/debris.h"

namespace game14 {

void debris(bool behind, int n, const zr::Entity& e, std::initializer_list<const char*> sprites) {
    // Both kinds count against the one limit. With 280 pieces alive a burst of 50 is cut to 20; at
    // or past the limit the room is zero or negative, and the clamp below keeps n from going
    // negative.
    const int room = kMostDebris - zr::count<obj_particulas>() - zr::count<obj_particulasfondo>();
    n = std::min(n, std::max(room, 0));
    if (behind)
        kit::debris_burst<obj_particulasfondo>(n, e, sprites);
    else
        kit::debris_burst<obj_particulas>(n, e, sprites);
}

// ---- heads ---------------------------------------------------------------------------

static void define_head(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = -2;
    t.body = zr::BodyDef{.density = kHeadDensity,
                         .friction = kHeadFriction,
                         .restitution = kHeadRestitution,
                         .bullet = true};
}

ZR_DEFINE(obj_mazasc) {
    define_head(t, "spr_mazasc");
    t.touch(&obj_mazasc::knock);
    t.touch(&obj_mazasc::touch_head);
    t.touch(&obj_mazasc::touch_rival);
    t.touch(&obj_mazasc::touch_circ);
    t.touch(&obj_mazasc::touch_cuad);
}

ZR_DEFINE(obj_mazasc2) {
    define_head(t, "spr_mazasc2");
    t.touch(&obj_mazasc2::knock);
    t.touch(&obj_mazasc2::touch_rival);
    t.touch(&obj_mazasc2::touch_circ);
    t.touch(&obj_mazasc2::touch_cuad);
}

zr::Entity* obj_mazasc::new_twin() {
    return zr::spawn<obj_mazasc_inv>(x, y);
}
zr::Entity* obj_mazasc2::new_twin() {
    return zr::spawn<obj_mazasc2_inv>(x, y);
}

// Builds the whole flail around the new head: links first, then hinges, then the push. The
// warrior's fuerza is read here, so it must still hold the throw's power when the head is created.
// With no warrior the chain hangs straight down and the flail gets no push.
void Flail::on_create() {
    cree = 0;
    golpes = 0;
    sonar = 1;
    Warrior* w = Warrior::of_side(side());
    // The chain hangs back towards the thrower.
    const double back = w ? zr::point_direction(x, y, w->x, w->y) : 270;
    // The head comes first, so the first link hinges on it and each later link on the one before.
    // A link that failed to spawn is left out and its id stays 0.
    std::vector<zr::Entity*> chain{this};
    int* ids[4] = {&eslabon1, &eslabon2, &eslabon3, &eslabon4};
    for (int i = 0; i < 4; ++i) {
        zr::Entity* l = zr::spawn<obj_eslabon_j2>(x + zr::lengthdir_x(kLinkAt[i], back),
                                                  y + zr::lengthdir_y(kLinkAt[i], back));
        if (!l) continue;
        l->set_body_angle(-back);
        *ids[i] = l->id();
        chain.push_back(l);
    }
    zr::joint_chain(chain, zr::HingeOpts{.collide = true});
    if (w) {
        // The offset from the warrior gives the push both its direction and its size, so the spawn
        // position matters. At power 60, k is 60 / 2 / 20 = 1.5, and a 74 px offset gives 1.5 x 74
        // = 111.
        const double k = w->fuerza / kPowerDivisor / kImpulseDivisor;
        impulse(x, y, (x - w->x) * k, (y - w->y) * k);
    }
    kit::sfx("snd_lanzarj2");
}

void Flail::on_step() {
    // The head starts right beside its thrower, so a twin made at the throw could count as a hit
    // on him at once. cree goes from 0 to 1 a single time; with no warrior to measure from, the
    // twin comes on the first step.
    if (cree == 0) {
        Warrior* w = Warrior::of_side(side());
        if (!w || zr::gap(*this, *w) > kTwinGap) {
            if (zr::Entity* t = new_twin()) invisible = t->id();
            cree = 1;
        }
    }
    // The twin has a body of its own that would drift off under physics, so each step puts it back
    // on the head and gives it the head's speed for the movement to come.
    if (cree == 1) {
        if (zr::Entity* t = zr::find(invisible)) {
            t->set_position(x, y);
            t->set_velocity(vx(), vy());
        }
    }
    // knock() only counts; the break waits for this step. Obstacles add nothing to golpes, just
    // the arena's solids do. The return keeps a broken head from leaving more trail.
    if (golpes >= kMaxKnocks) {
        destroy();
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const double px = x + zr::random_range(-kTrail, kTrail);
        const double py = y + zr::random_range(-kTrail, kTrail);
        if (zr::Entity* p = zr::spawn<obj_particulas_sinfisica>(px, py))
            p->set_sprite(side() == 1 ? "spr_estela1j14" : "spr_estela2j14");
    }
    // This distance is beyond kBreakShownWithin, so on_destroy skips the head's burst and sound
    // for a flail lost this way.
    if (zr::point_distance(x, y, 640, 360) > kLostDistance) {
        destroy();
        return;
    }
    // A flail lying still where nothing counts its knocks goes after a while.
    if (!kit::match_over()) {
        // The still frames must follow one another: a single frame at or above kRestSpeed starts
        // the count again from 0.
        still_ = body_speed() < kRestSpeed ? still_ + 1 : 0;
        if (still_ >= kRestFrames) destroy();
    }
}

void Flail::on_timer(int n) {
    // Timer 0 is started by obj_obst_cuad::struck, which shuts sonar after a knock sound; this
    // lets the head sound again.
    if (n == 0) sonar = 1;
}

// Every way a flail ends comes through here, so its parts are cleared in one place. The links
// throw their own debris as they go.
void Flail::on_destroy() {
    for (int id : {eslabon1, eslabon2, eslabon3, eslabon4})
        if (zr::Entity* l = zr::find(id)) l->destroy();
    // Its twin goes with it: a twin left behind could still hit its thrower.
    if (zr::Entity* t = zr::find(invisible)) t->destroy();
    if (zr::point_distance(x, y, 640, 360) <= kBreakShownWithin) {
        debris(true, kBreakParticles, *this, {kit::debris::A, kit::debris::D});
        kit::sfx("snd_hachasedestruye");
    }
}

// Reached from touch_rival of either colour. The hit's burst comes on top of the break's, which
// destroy() sets off through on_destroy.
void Flail::on_target() {
    kScores.point_for(side());
    kit::sfx("snd_enelblancoj2");
    debris(false, kHitParticles, *this,
           {"spr_chispaj14", side() == 1 ? kit::debris::kRed : kit::debris::kBlue});
    destroy();
}

// Red's handler breaks both heads, whichever of them is moving; blue has no
// handler of its own for red heads.
void obj_mazasc::touch_head(obj_mazasc2& other) {
    // Neither side scores when heads meet; each flail takes its links and twin along.
    other.destroy();
    destroy();
}

// ---- links ---------------------------------------------------------------------------

ZR_DEFINE(obj_eslabon_j2) {
    t.sprite = "spr_eslabon_j2";
    t.anim_speed = 0;
    t.depth = -1;
    t.body = zr::BodyDef{.density = kLinkDensity,
                         .friction = kLinkFriction,
                         .linear_damping = kLinkDamping,
                         .angular_damping = kLinkDamping};
    // No handler goes with this contact, so links bump on the arena without adding to the head's
    // golpes.
    t.collide_with<obj_solidoj14>();
}

void obj_eslabon_j2::on_destroy() {
    debris(false, kLinkParticles, *this, {kit::debris::B, "spr_chispaj14"});
}

// ---- twins ---------------------------------------------------------------------------

static void define_twin(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.visible = false;
    t.anim_speed = 0;
    // A sensor reports contacts without pushing, so the twin can register the thrower but never
    // bounces off him.
    t.body = zr::BodyDef{.density = kHeadDensity, .bullet = true, .sensor = true};
}

ZR_DEFINE(obj_mazasc_inv) {
    define_twin(t, "spr_mazasc");
    t.touch(&obj_mazasc_inv::touch_owner);
}

ZR_DEFINE(obj_mazasc2_inv) {
    define_twin(t, "spr_mazasc2");
    t.touch(&obj_mazasc2_inv::touch_owner);
}

static bool heads_of(int side) {
    return side == 1 ? zr::exists<obj_mazasc>() : zr::exists<obj_mazasc2>();
}

void FlailTwin::on_step() {
    // This looks for any head of the colour, not the twin's own; a twin's own head removes it in
    // Flail::on_destroy.
    if (!heads_of(side())) destroy();
}

void FlailTwin::own_hit() {
    // Two red twins may reach the thrower together: the first gives blue the point and breaks all
    // red flails, which destroys both twins, so the second stops here and no second point is
    // given.
    if (!alive()) return;
    kScores.point_for(side() == 1 ? 2 : 1);
    kit::sfx("snd_enelblancoj2");
    debris(false, kHitParticles, *this,
           {"spr_chispaj14", side() == 1 ? kit::debris::kRed : kit::debris::kBlue});
    // Every flail of the colour breaks, and with them their twins (this one too).
    if (side() == 1)
        zr::destroy_all<obj_mazasc>();
    else
        zr::destroy_all<obj_mazasc2>();
}

}  // namespace game14

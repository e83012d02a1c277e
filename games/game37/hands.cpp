// The two hands: striking, pulling back, the cage, the slap and the miss.
// Every hand handles its own key and its own twelve timers.
#include <algorithm>
#include <string>

#include "games/game37/game37.h"

namespace game37 {

namespace {

// Five picture styles a side; the forearm shows under all but the second.
constexpr kit::BySide<const char*> kSpriteStem{"spr_mano", "spr_manoazul"};
constexpr int kStyles = 5;

bool has_forearm(int style) {
    return style != 2;
}

int attacker() {
    return static_cast<int>(zr::global("atacante").num());
}

void define_hand(zr::TypeInfo& t, int side) {
    t.sprite = std::string(kSpriteStem[side]) + "1";
    t.anim_speed = 0;
}

}  // namespace

ZR_DEFINE(obj_mano1) {
    define_hand(t, 1);
}
ZR_DEFINE(obj_mano2) {
    define_hand(t, 2);
}

Hand* Hand::of_side(int side) {
    return side == 1 ? static_cast<Hand*>(zr::first<obj_mano1>())
                     : static_cast<Hand*>(zr::first<obj_mano2>());
}

Hand* Hand::rival() const {
    return of_side(kit::rival(side()));
}

bool Hand::attacks() const {
    return attacker() == side();
}

// The picture set here replaces style 1 from the type definition: a draw of 3 on side 1 gives
// "spr_mano3".
void Hand::on_create() {
    anim_speed = 0;
    style = zr::irandom_range(1, kStyles);
    set_sprite(std::string(kSpriteStem[side()]) + std::to_string(style));
}

void Hand::on_step() {
    const int s = side();
    // Multiplying a difference in x by out lets one comparison serve both sides. For side 2, with
    // x at 900 and a limit of 500, -1 * (500 - 900) is 400, so there is still way to go and x
    // falls by kStep.
    const double out = s == 1 ? 1 : -1;  // toward the other side
    depth = attacks() ? 0 : 1;           // the attacker's hand over the defender's

    if (atacar == 1 && out * (kStrikeLimit[s] - x) > 0) x += out * kStep;
    if (volver == 1) {
        if (out * (x - kRestX[s]) > 0) x -= out * kStep;
        set_timer(3, kBackStopGuard);
    }
    if (retraer == 1 && out * (x - kPullLimit[s]) > 0) x -= out * kStep;
    if (volverderetraer == 1 && out * (kRestX[s] - x) > 0) x += out * kStep;

    // Worked out afresh in each step, so refilling intentos is enough to open the cage; nothing
    // else has to clear prision.
    prision = intentos <= 0 ? 1 : 0;

    if (quieroescapar == 1) {
        y += movescape == 1 ? -1 : 1;
        if (y < kWriggleTop) movescape = 0;
        if (y > kWriggleBottom) movescape = 1;
    }
    if (atacar == 1) {
        xscale = x > kSwellFrom[s] && x < kSwellTo[s] ? kSwell : 1;
        yscale = xscale;
    }
    distancia = zr::random_range(kSparkRadiusMin, kSparkRadiusMax);
    frame = std::min(4.0, kScores.of(kit::rival(s)));
}

// strike() leaves the roles alone, so one press leads to a strike or a pull, not both. The
// defender is held off by atacando, which the attacker's timer 0 sets only kAttackingAfter frames
// after the press; until then a pull can still answer the strike.
void Hand::on_key_pressed(int k) {
    if (k != own_key() || zr::global("listos").num() != 1) return;
    Hand* o = rival();
    if (!o) return;
    if (zr::global("nadieataca").num() == 0 && attacks() && prision == 0 && puedoatacar == 1)
        strike(*o);
    // Both sides pull under the same rule: not while strikes are blocked.
    if (!attacks() && prision == 0 && puedoretraer == 1 && o->atacando == 0 &&
        zr::global("nadieataca").num() == 0)
        pull();
}

// The defender's retraer at the moment of the press picks the course. If it is 1, timer 10 gives
// the attack away; if it is 0, timer 11 calls land(), which looks at retraer again. Timer 1 runs
// in both cases to bring the hand back.
void Hand::strike(Hand& defender) {
    atacar = 1;
    kit::sfx_unless_over("snd_atacar");
    set_timer(0, kAttackingAfter);
    if (defender.retraer == 1) {
        // Pulled back already: the strike will hit the table.
        set_timer(1, kTableMissBack);
        set_timer(10, kTableMissBack);
        if (sonarmesa == 1) {
            kit::sfx_unless_over("snd_golpemesa");
            sonarmesa = 0;
        }
        smoke();
    } else {
        set_timer(1, kStrikeLands);
        set_timer(11, kStrikeLands);
    }
    puedoatacar = 0;
}

// Two chains start here: timer 4 leads through 5 to 6, which allows the next pull, and timer 8
// leads to 9, with strikes and pulls of both hands blocked in between. The try is spent at once,
// and the one that brings intentos to 0 cages the hand from its next step.
void Hand::pull() {
    kit::sfx_unless_over("snd_escondido");
    retraer = 1;
    set_timer(4, kPullHeld);
    set_timer(8, kBlockFrom);
    puedoretraer = 0;
    intentos -= 1;
}

void Hand::smoke() const {
    const double sx = kSmokeX[side()];
    for (int i = 0; i < kSmokePuffs; ++i) {
        const double px = sx + zr::choose({-1.0, 1.0}) * zr::random_range(0, kSmokeJitter);
        const double py = y + zr::choose({-1.0, 1.0}) * zr::random_range(0, kSmokeJitter);
        zr::spawn<obj_humo>(px, py);
    }
}

void Hand::land(Hand& defender) {
    if (defender.retraer == 0) {
        // A slap.
        kit::sfx_unless_over("snd_chirlo");
        for (int i = 0; i < kSparks; ++i) {
            const double dir = i * 45.0;
            zr::spawn<obj_efectogolpe>(defender.x + zr::lengthdir_x(distancia, dir),
                                       defender.y + zr::lengthdir_y(distancia, dir));
        }
        if (defender.intentos <= 0) {
            // The defender faces the other way, so the sign is the opposite of the attacker's and
            // agrees with x - out * kCageDx in on_draw(): the halves appear at the x where the
            // cage was drawn.
            const double cx = defender.x + (side() == 1 ? kCageDx : -kCageDx);
            zr::spawn<obj_medioprision1>(cx, defender.y);
            zr::spawn<obj_medioprision2>(cx, defender.y);
            defender.intentos = kPullsFull;
            defender.quieroescapar = 0;
            defender.sonarcandado = 1;
        }
        // A strike still on its way when the match is decided scores nothing.
        if (!kit::match_over() && !kScores.decided()) kScores.point_for(side());
    } else {
        // The defender got away: the roles swap.
        zr::global("atacante") = kit::rival(side());
        intentos = kPullsFull;
        defender.intentos = kPullsFull;
        kit::sfx_unless_over("snd_golpemesa");
        smoke();
    }
}

void Hand::on_timer(int n) {
    Hand* o = rival();
    switch (n) {
        case 0:
            atacando = 1;
            break;
        case 1:
            volver = 1;
            // atacar has to end as volver begins: with both at 1, a step would add kStep and take
            // it off again, and the hand would stand still.
            atacar = 0;
            set_timer(2, kBackToReady);
            break;
        case 2:
            puedoatacar = 1;
            volver = 0;
            atacando = 0;
            break;
        case 3:
            volver = 0;
            break;
        case 4:
            if (o && o->atacando == 1) {
                // A strike is under way: stay back a while longer.
                volverderetraer = 0;
                // With both flags at 0 the hand stays where it is until timer 7 starts the way
                // back. Timer 5 ends that way, so kPullBackRunLonger has to be longer than
                // kPullHeldLonger or the hand would not move.
                retraer = 0;
                set_timer(7, kPullHeldLonger);
                set_timer(5, kPullBackRunLonger);
            } else {
                volverderetraer = 1;
                retraer = 0;
                set_timer(5, kPullBackRun);
            }
            break;
        case 5:
            volverderetraer = 0;
            set_timer(6, 1);
            break;
        case 6:
            puedoretraer = 1;
            break;
        case 7:
            volverderetraer = 1;
            break;
        case 8:
            zr::global("nadieataca") = 1;
            set_timer(9, kBlockFor);
            break;
        case 9:
            zr::global("nadieataca") = 0;
            break;
        case 10:
            // Struck at a hand already pulled back: the attack is lost.
            zr::global("atacante") = kit::rival(side());
            intentos = kPullsFull;
            if (o) o->intentos = kPullsFull;
            sonarmesa = 1;
            break;
        case 11:
            if (o) land(*o);
            break;
        default:
            break;
    }
}

void Hand::on_draw() {
    const int s = side();
    const double out = s == 1 ? 1 : -1;
    if (has_forearm(style))
        zr::draw_sprite_ext("spr_alarguemanonor", 0, x + kForearmDx[s], y + kForearmDy[s], xscale,
                            1, kForearmAngle[s], 0xFFFFFF, 1);
    draw_self();
    const obj_fondo* table = zr::first<obj_fondo>();
    const double facing = s == 1 ? 180 : 0;  // the table faces the other side
    // The table stops on exactly 0 or 180, so == works on the angle, and the count stays hidden
    // while it turns. Three pulls left show frame 2, one left shows frame 0.
    if (!attacks() && intentos > 0 && table && table->angle == facing)
        zr::draw_sprite_ext("spr_3intentos", intentos - 1, kPullsX[s], kPullsY, out, 1, 0, 0xFFFFFF,
                            1);
    if (prision == 1 && out * (x - kCagedFrom[s]) > 0) {
        zr::draw_sprite_ext("spr_prision", 0, x - out * kCageDx, kHandY, 1, out, 270, 0xFFFFFF, 1);
        // The wriggle in on_step() starts from here, once the caged hand has come far enough for
        // the cage to be drawn; a slap in land() ends it and rearms the sound for the next cage.
        quieroescapar = 1;
        if (sonarcandado == 1) {
            kit::sfx_unless_over("snd_prision");
            sonarcandado = 0;
        }
    }
}

}  // namespace game37

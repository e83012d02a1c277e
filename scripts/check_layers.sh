#!/usr/bin/env bash
# Checks the layering of the game code (run by the test suite, so CI runs it):
#  - a file of games/gameNN/ includes only runtime/api.h, kit/, the screens'
#    cards and language headers, its own folder,
#    the header of a game on the allow-list below, and the standard library;
#  - files of kit/, screens/ and shell/ include no library but the standard one
#    (SDL and Box2D belong to runtime/; the build refuses them too);
#  - no file of games/, kit/, screens/ or shell/ reaches the runtime object
#    itself (zr::rt(), Runtime::get()): what game code may call is in
#    runtime/api.h.
# Prints one line per finding and exits 1 if there is any.
#
#   scripts/check_layers.sh [ROOT]      ROOT: the source tree (default: this one)
set -uo pipefail

root=${1:-"$(dirname "$0")/.."}
cd "$root" || exit 2

# Where the design shares an entity type between games, the game that uses it
# includes the owning game's header: "GAME: OWNERS". Add a pair only where a
# type (not a sprite or a rule) is shared.
ALLOW=(
  "11: 15"        # the drifting clouds
  "13: 01"        # football's runners, food and power-up
  "14: 02 15 26"  # the axe duel's fighters and chain; clouds; obj_nube_vik
  "16: 04 26"     # the swords obj_espada1j4 / obj_espada2j4; obj_nube_vik
  "17: 05"        # the weight game's players and anchor bar
  "18: 06"        # the gunslingers' wall type
  "19: 07"        # the fliers' steering and walls
  "20: 08"        # the space ships and their shots
  "21: 15"        # the drifting clouds
  "23: 11 15"     # the planes, bullets and pickups; clouds
  "24: 12"        # the rain drop and lightning
  "25: 01"        # football's runners
  "26: 15"        # the drifting clouds
  "27: 15"        # the archers, arrows, catch body and clouds
  "28: 26"        # obj_particulaclasica
  "29: 05 26"     # the weight game's players; obj_nube_vik
  "30: 06 18"     # the wall type; the paddle game's ball
  "31: 07"        # the paramotor walls
  "32: 08 20"     # the space ships; the bumper ships' obstacles
  "34: 02"        # the axe duel's lava and embers
  "35: 11 15 23"  # the planes; clouds; the towing planes
  "36: 12"        # the rain game's people
  "40: 26"        # obj_particulaclasica
  "43: 01"        # football's goals and goal frames
  "44: 26 32 40 42"  # obj_particulaclasica; obj_rayita; obj_wr_humo; obj_gotaagua_42
)

allowed_owner() {  # game owner
  local line
  for line in "${ALLOW[@]}"; do
    [ "${line%%:*}" = "$1" ] || continue
    for o in ${line#*:}; do [ "$o" = "$2" ] && return 0; done
  done
  return 1
}

findings=0
report() {
  echo "$1"
  findings=$((findings + 1))
}

# Standard library headers: <cmath>, <string_view>, ... (no extension, no folder).
is_std() { [[ $1 =~ ^[a-z_0-9]+$ ]]; }

sources() { find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | LC_ALL=C sort; }

# ---- includes of the game folders ---------------------------------------------------
while IFS= read -r f; do
  own=$(sed -nE 's|^games/game([0-9]+)/.*|\1|p' <<<"$f")
  while IFS=: read -r n line; do
    inc=$(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"][^>"]*[>"]).*/\1/p' <<<"$line")
    name=${inc:1:-1}
    case "$inc" in
      \<*) is_std "$name" && continue ;;
      \"runtime/api.h\" | \"kit/*) continue ;;
      # What the screens offer the games: the first-play cards and the
      # device language (screens/README.md).
      \"screens/cards.h\" | \"screens/language.h\") [ -n "$own" ] && continue ;;
      # The games table (games/table.*) stands beside the game folders.
      \"games/table.h\") [ -z "$own" ] && continue ;;
      \"games/game*/*)
        other=$(sed -nE 's|^games/game([0-9]+)/.*|\1|p' <<<"$name")
        [ -n "$own" ] && [ "$other" = "$own" ] && continue
        [ -n "$own" ] && [ -n "$other" ] && allowed_owner "$own" "$other" && continue ;;
    esac
    report "$f:$n: includes ${inc:-"$line"}: a game includes only runtime/api.h, kit/, its own folder and the header of an owner game on the list in scripts/check_layers.sh"
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$f")
done < <(sources games)

# ---- libraries in kit, screens and shell ---------------------------------------------
while IFS= read -r f; do
  while IFS=: read -r n line; do
    inc=$(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*(<[^>]*>).*/\1/p' <<<"$line")
    [ -z "$inc" ] && continue
    is_std "${inc:1:-1}" && continue
    report "$f:$n: includes $inc: only the runtime uses libraries other than the standard one"
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<' "$f")
done < <(sources kit screens shell)

# ---- the runtime object ---------------------------------------------------------------
while IFS= read -r f; do
  # Comments do not count: drop everything after //.
  while IFS=: read -r n line; do
    report "$f:$n: reaches the runtime object ($(grep -oE '(zr::)?rt\(\)|Runtime::get\(\)' <<<"$line" | head -1)): call what runtime/api.h declares"
  done < <(sed -E 's|//.*$||' "$f" | grep -nE '(^|[^A-Za-z0-9_.>])rt\(\)|Runtime::get\(\)')
done < <(sources games kit screens shell)

if [ "$findings" -gt 0 ]; then
  echo "$findings finding(s)"
  exit 1
fi
echo "layers: games, kit, screens and shell keep to runtime/api.h"

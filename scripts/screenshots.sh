#!/usr/bin/env bash
# Takes the screenshots the AppStream data lists (packaging/), for the home
# page's screenshots/ folder: menu.png, football.png, axes.png (1280 x 720).
#   scripts/screenshots.sh [OUT_DIR]      default: build/screenshots
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
mkdir -p "$out"
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=dummy

# ROOM FRAME NAME [more options]
shot() {
  build/zorbling --headless --data-dir "$settings" --seed 7 --room "$1" --frames $(($2 + 1)) \
    --screenshot "$out/$3.png" --shot-frame "$2" "${@:4}"
}
shot room0_ozz 90 menu
shot room_juego1 420 football --autoplay
shot room_juego2 420 axes --autoplay
echo "screenshots in $out"

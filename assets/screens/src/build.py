#!/usr/bin/env python3
"""Writes every SVG of assets/screens and its sprites.txt.

Run with the system Python (it needs fontTools: Debian's python3-fonttools):
    /usr/bin/python3 assets/screens/src/build.py
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
OUTDIR = os.path.dirname(HERE)

import cards  # noqa: E402
import pictures  # noqa: E402
import ui  # noqa: E402
from svgkit import svg  # noqa: E402

manifest = []


def emit(name, frames, origin, shape, comment=None):
    """frames: list of (w, h, body). One file when there is one frame."""
    w, h = frames[0][0], frames[0][1]
    for fw, fh, _ in frames:
        assert (fw, fh) == (w, h), name
    if len(frames) == 1:
        files = [name + ".svg"]
    else:
        files = ["%s_%d.svg" % (name, i) for i in range(len(frames))]
    for f, (fw, fh, body) in zip(files, frames):
        with open(os.path.join(OUTDIR, f), "w") as out:
            out.write(svg(fw, fh, body))
    if comment:
        manifest.append("# " + comment)
    manifest.append("%-24s %-7d %-13s %s" % (name, len(frames), origin, shape))


def main():
    for f in os.listdir(OUTDIR):
        if f.endswith(".svg"):
            os.remove(os.path.join(OUTDIR, f))

    manifest.append("# name                   frames  origin        shape")
    emit("spr_juegos", [(256, 256, pictures.frame_picture(n)) for n in range(1, 45)], "center",
         "box", "Roulette: one picture per game (frame k - 1 for game k)")
    emit("spr_cuadro_sombra", [(256, 256, ui.window_shadow())], "center", "none")
    emit("spr_cuadro_flash", [(256, 256, ui.window_flash())], "center", "none")
    emit("spr_mascara_oro", [(320, 320, ui.golden_frame())], "center", "none")
    emit("spr_fondo_ozz", [(1280, 720, ui.background())], "0 0", "none", "Menu")
    emit("spr_fondo_todos", [(1280, 720, ui.background(reel=False))], "0 0", "none")
    emit("spr_logo_ozz", [ui.logo()], "center", "none")
    emit("spr_play_ozz", [ui.play_button()], "center", "box -144 -62 144 62")
    emit("spr_play_halo", [ui.play_halo()], "center", "none")
    emit("spr_play_sombra", [ui.play_shadow()], "center", "none")
    emit("spr_iconos_ozz", [(100, 100, b) for b in ui.icons()], "center", "circle 0 2 46",
         "Icons: exit, reset totals, share, share 2, sound on, sound off, rate, back, all games")
    emit("spr_bot_ozz", [(100, 100, b) for b in ui.robots()], "center", "circle 0 2 46",
         "One-player switch: off, easy, fair, hard")
    emit("spr_total_ozz", [ui.total_badge(ui.RED), ui.total_badge(ui.BLUE)], "70 73",
         "box -56 -57 56 57", "Match totals: the origin is the middle of the badge under the crown")
    emit("spr_reset_ozz", [ui.reset_confirm()], "center", "box")
    emit("spr_aviso_ozz", [ui.note_panel()], "center", "none")
    emit("spr_brillo_ozz", [ui.sparkle_sprite()], "center", "none")
    emit("spr_part_ozz", [ui.confetti_piece(i) for i in range(11)], "center", "none")
    emit("spr_fondo_alpha", [ui.dark_square()], "center", "none", "Result overlay")
    emit("spr_win_grande", [ui.win_big(ui.RED), ui.win_big(ui.BLUE)], "center", "none")
    emit("spr_winner_chico", [ui.winner_small(ui.RED), ui.winner_small(ui.BLUE)], "center",
         "none")
    emit("spr_restart", [ui.round_button(ui.ORANGE, ui.ico_restart())], "center",
         "circle 0 0 62")
    emit("spr_home", [ui.round_button(ui.PURPLE, ui.ico_home())], "center", "circle 0 0 62")
    emit("spr_siguiente", [ui.round_button(ui.GREEN, ui.ico_next())], "center", "circle 0 0 62")
    emit("spr_resultado", [ui.result_badge(ui.RED), ui.result_badge(ui.BLUE)], "90 90", "box -74 -56 74 56")
    emit("spr_promo1", [ui.promo1()], "center", "box -84 -84 84 84")
    emit("spr_promo2", [ui.promo2()], "center", "box -84 -84 84 84")
    emit("spr_ads", [ui.ads_label()], "center", "none")
    emit("spr_rate_ing", [(780, 400, ui.rate_card("ing", i)[2]) for i in (0, 1)], "center",
         "none", "Rate prompt")
    emit("spr_rate_es", [(780, 400, ui.rate_card("es", i)[2]) for i in (0, 1)], "center", "none")
    emit("spr_sirate", [ui.answer_button(ui.GREEN, "YES"), ui.answer_button(ui.GREEN, "SÍ")],
         "center", "box")
    emit("spr_norate", [ui.answer_button(ui.RED, "NO")], "center", "box")

    names = {12: "spr_cartelhombrevela", 20: "spr_cartelchocones", 22: "spr_cartelduelo_new",
             26: "spr_cartelduelo26", 27: "spr_cartelglobos", 28: "spr_cartelrockets",
             32: "spr_cartelbotes", 36: "spr_cartelbox", 39: "spr_cartelninjas",
             41: "spr_carteljirafa41", 44: "spr_cartelgangsters"}
    emit("spr_cartelduelo", [(720, 400, cards.card(10, "en", cards.duel_picture(lit)))
                             for lit in ("red", "green")], "center", "none",
         "Instruction cards: frame 0 English, frame 1 Spanish (game 10: a sprite per language, "
         "animated)")
    emit("spr_cartel_esp", [(720, 400, cards.card(10, "es", cards.duel_picture(lit)))
                            for lit in ("red", "green")], "center", "none")
    for game, name in names.items():
        emit(name, [(720, 400, cards.card(game, lang)) for lang in ("en", "es")], "center", "none")

    with open(os.path.join(OUTDIR, "sprites.txt"), "w") as out:
        out.write("\n".join(manifest) + "\n")


if __name__ == "__main__":
    main()

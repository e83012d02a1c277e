"""The 44 game pictures of the roulette, one per game, 256 x 256 each."""
import math

from parts import *

S = 256


def p1():  # spin-and-run football, top view
    b = grass_stripes()
    b += rect(16, 16, 224, 224, "none", 0, WHITE, 4, opacity=0.85)
    b += line(128, 16, 128, 240, WHITE, 4, opacity=0.85)
    b += circle(128, 128, 34, "none", WHITE, 4, opacity=0.85)
    b += rect(-10, 92, 36, 72, "none", 0, WHITE, 4, opacity=0.85)
    b += rect(230, 92, 36, 72, "none", 0, WHITE, 4, opacity=0.85)
    b += shadow_ellipse(82, 170, 30, 8) + guy(82, 140, 28, RED, (1, 0))
    b += curved_arrow(82, 140, 44, 200, 320, GOLD, 5)
    b += shadow_ellipse(188, 110, 28, 8) + guy(188, 82, 26, BLUE, (-1, 0))
    b += shadow_ellipse(136, 192, 14, 5) + football(134, 180, 14)
    return b


def p2():  # axe duel on moving platforms over lava
    b = fill_bg("#4A2E5E") + circle(200, 50, 30, "#FF8C5A", None, opacity=0.5)
    b += lava(196)
    b += block(20, 150, 84, 22, WOOD, 6) + block(152, 120, 84, 22, WOOD, 6)
    b += motion_lines(18, 180, 2, 16, 8, WHITE, 3) + motion_lines(250, 150, 2, 16, 8, WHITE, 3)
    b += guy(62, 122, 24, RED, (1, -0.3))
    b += guy(194, 92, 24, BLUE, (-1, 0))
    b += axe(128, 80, 0.8, 40)
    b += curved_arrow(128, 80, 30, 190, 320, WHITE, 4)
    return b


def p3():  # log dodge
    b = fill_bg(SKY) + cloud(190, 50, 0.8) + cloud(60, 70, 0.6)
    b += rect(0, 196, 256, 60, GRASS, 0, OUT, 4)
    b += shadow_ellipse(100, 200, 30, 6)
    b += guy(100, 108, 30, RED, (1, 0), "open", arms=[(150, 14), (30, 14)])
    b += line(74, 150, 70, 162, WHITE, 3) + line(126, 150, 130, 162, WHITE, 3)
    b += g(log_piece(0, 0, 110, 46), transform=tr(150, 172, 1, -8))
    b += curved_arrow(150, 172, 60, 200, 260, WHITE, 4)
    return b


def p4():  # spinning creatures race for food
    b = fill_bg("#7CCB5E")
    for x, y in ((30, 40), (210, 220), (40, 210), (220, 40)):
        b += circle(x, y, 10, "#6ABA4E", None)
    b += food_apple(128, 128, 22)
    b += guy(58, 80, 26, RED, (1, 1), "open")
    b += curved_arrow(58, 80, 40, 100, 220, WHITE, 4)
    b += guy(196, 182, 34, BLUE, (-1, -1), "open")
    b += curved_arrow(196, 182, 50, 280, 400, WHITE, 4)
    return b


def p5():  # duck the falling weight
    b = fill_bg("#FFD9A0") + rect(0, 206, 256, 50, "#C98A4B", 0, OUT, 4)
    b += line(128, 0, 128, 34, OUT, 4)
    b += weight(128, 84, 1.2)
    b += motion_lines(80, 70, 3, 18, 12, WHITE, 4)
    b += shadow_ellipse(128, 210, 44, 7)
    b += oval(128, 186, 40, 22, RED)
    b += eyes(128, 180, 26, 8, (0, -1), 3)
    b += line(66, 140, 80, 150, OUT, 3) + line(190, 140, 176, 150, OUT, 3)
    return b


def p6():  # gliding gunslingers
    b = fill_bg("#FFD08A") + circle(128, 70, 40, "#FFB45A", None)
    b += rect(0, 200, 256, 56, SAND, 0, OUT, 4)
    b += g(path("M0 0 L0 -70 M0 -40 L-18 -40 L-18 -56 M0 -30 L16 -30 L16 -50", "none", OUT, 16) +
           path("M0 0 L0 -70 M0 -40 L-18 -40 L-18 -56 M0 -30 L16 -30 L16 -50", "none", GREEN, 9),
           transform=tr(128, 206))
    b += guy(44, 110, 24, RED, (1, 0)) + cowboy_hat(44, 90, 48)
    b += revolver(76, 118, 0.5)
    b += line(44, 60, 44, 160, WHITE, 3, opacity=0.5)
    b += guy(212, 150, 24, BLUE, (-1, 0)) + cowboy_hat(212, 130, 48)
    b += revolver(180, 158, 0.5, 180)
    b += bullet(120, 120, 0.9)
    return b


def p7():  # paramotor shoot-out
    b = fill_bg(SKY) + cloud(60, 200, 0.8) + cloud(200, 60, 0.6)
    for cx, cy, col, d in ((80, 90, RED, 1), (180, 150, BLUE, -1)):
        b += path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            cx - 46, cy - 20, cx, cy - 56, cx + 46, cy - 20, cx, cy - 34, cx - 46, cy - 20),
            col, OUT, 4)
        b += line(cx - 40, cy - 22, cx - 6, cy + 16, OUT, 2) + line(cx + 40, cy - 22, cx + 6,
                                                                    cy + 16, OUT, 2)
        b += guy(cx, cy + 24, 16, col, (d, 0))
        b += circle(cx - 20 * d, cy + 26, 12, GREY, OUT, 3)
    b += circle(134, 122, 8, OUT, None) + motion_lines(124, 122, 1, 20, 0, WHITE, 4)
    return b


def p8():  # space dogfight with power-ups
    b = stars_bg(22)
    b += circle(200, 200, 40, PURPLE, OUT, 4) + ellipse(200, 200, 60, 12, "none", GOLD, 4)
    b += rocket(76, 92, 1.1, RED, 20)
    b += rocket(180, 110, 1.0, BLUE, 200)
    for i in range(3):
        b += line(112 + i * 14, 104 + i * 5, 120 + i * 14, 107 + i * 5, "#FF6B6B", 4)
    b += ball(70, 190, 16, GOLD) + poly(star_points(70, 190, 9, 4), WHITE, None)
    return b


def p9():  # tug of war
    b = fill_bg(SKY) + rect(0, 180, 256, 76, GRASS, 0, OUT, 4)
    b += line(16, 150, 240, 150, OUT, 10) + line(16, 150, 240, 150, "#E3B174", 6)
    b += poly([(124, 150), (132, 150), (136, 176), (120, 176)], GOLD, OUT, 3)
    b += rect(126, 140, 4, 40, OUT, 0, None) + poly([(130, 140), (150, 146), (130, 152)], GOLD,
                                                     OUT, 3)
    b += guy(50, 150, 26, RED, (-1, 0), "open", arms=[(0, 12)])
    b += guy(206, 150, 26, BLUE, (1, 0), "open", arms=[(180, 12)])
    b += line(128, 196, 128, 244, WHITE, 4, opacity=0.8)
    return b


def p10():  # quick-draw duel
    b = fill_bg("#FF9B5A") + circle(128, 170, 60, "#FFD166", None)
    b += rect(0, 196, 256, 60, "#C46A3A", 0, OUT, 4)
    b += guy(44, 160, 24, RED, (1, 0)) + cowboy_hat(44, 140, 46)
    b += guy(212, 160, 24, BLUE, (-1, 0)) + cowboy_hat(212, 140, 46)
    b += rect(102, 28, 52, 80, DARK, 10, OUT, 4)
    b += circle(128, 50, 14, "#5A5566", OUT, 3)
    b += circle(128, 86, 14, GREEN, OUT, 3) + circle(124, 82, 4, WHITE, None, opacity=0.5)
    b += rect(124, 108, 8, 40, DARK, 0, OUT, 3)
    return b


def p11():  # plane dogfight
    b = fill_bg(SKY) + cloud(200, 200, 0.9) + cloud(50, 50, 0.7)
    b += biplane(86, 110, 1.0, RED, -10)
    b += biplane(186, 170, 0.9, BLUE, 12, True)
    b += bullet(140, 132, 0.8, 20)
    return b


def p12():  # umbrellas in the rain
    b = fill_bg("#6C7FA8") + cloud(70, 36, 1.0, "#D5DCEB") + cloud(190, 30, 1.0, "#D5DCEB")
    b += rect(0, 212, 256, 44, "#5E8F55", 0, OUT, 4)
    for i, (x, y) in enumerate(((30, 90), (90, 110), (150, 80), (210, 120), (60, 160),
                                (230, 170), (130, 150))):
        b += drop(x, y, 0.7)
    b += umbrella(96, 132, 1.0, RED)
    b += guy(96, 192, 20, RED, (0, -1))
    b += poly([(196, 60), (180, 100), (196, 100), (184, 140), (212, 90), (196, 90), (206, 60)],
              GOLD, OUT, 3)
    return b


def p13():  # spin-and-run food race
    b = grass_stripes(n=6, vertical=False)
    b += burger(128, 120, 1.2)
    b += shadow_ellipse(60, 206, 24, 6) + guy(60, 184, 22, RED, (1, -1))
    b += shadow_ellipse(200, 86, 24, 6) + guy(200, 64, 22, BLUE, (-1, 1))
    b += ball(204, 196, 18, GOLD)
    b += poly([(208, 180), (196, 198), (206, 198), (200, 212), (214, 192), (204, 192)], WHITE,
              OUT, 2)
    b += curved_arrow(60, 184, 36, 200, 330, WHITE, 4)
    return b


def p14():  # flail duel
    b = fill_bg("#5D4A7A") + rect(0, 200, 256, 56, "#7A6A8E", 0, OUT, 4)
    b += guy(60, 170, 24, RED, (1, 0))
    b += guy(196, 170, 24, BLUE, (-1, 0))
    b += polyline([(80, 160), (100, 130), (120, 110), (138, 98)], OUT, 5)
    for x, y in ((92, 142), (110, 120), (128, 104)):
        b += circle(x, y, 5, "none", GREY, 3)
    b += ball(150, 90, 22, "#5A5F73")
    for a in range(0, 360, 45):
        x, y = 150 + 28 * math.cos(math.radians(a)), 90 + 28 * math.sin(math.radians(a))
        b += poly([(150 + 20 * math.cos(math.radians(a - 14)), 90 + 20 * math.sin(math.radians(a - 14))),
                   (x, y), (150 + 20 * math.cos(math.radians(a + 14)), 90 + 20 * math.sin(math.radians(a + 14)))],
                  GREY, OUT, 2)
    b += curved_arrow(150, 90, 44, 20, 140, WHITE, 4)
    return b


def p15():  # archery duel
    b = fill_bg(SKY) + cloud(128, 50, 0.9) + rect(0, 206, 256, 50, GRASS, 0, OUT, 4)
    b += guy(40, 170, 22, RED, (1, 0)) + bow(70, 150, 0.8, 0, WOOD, 1)
    b += guy(216, 170, 22, BLUE, (-1, 0)) + g(bow(0, 0, 0.8, 0, WOOD, 0),
                                              transform=tr(186, 150) + " scale(-1 1)")
    b += arrow(128, 124, 1.0, -12)
    return b


def p16():  # sword-throwing knights
    b = fill_bg("#A7C7E7") + rect(0, 196, 256, 60, "#8C8C8C", 0, OUT, 4)
    for x in range(0, 256, 40):
        b += rect(x, 188, 24, 12, "#8C8C8C", 0, OUT, 3)
    b += knight_helmet(56, 150, 28, GREY, RED)
    b += knight_helmet(200, 150, 28, GREY, BLUE)
    b += sword(128, 96, 0.9, 60)
    b += curved_arrow(128, 96, 40, 190, 330, WHITE, 4)
    return b


def p17():  # hammer strike
    b = fill_bg("#FFE08A") + rect(0, 206, 256, 50, "#C98A4B", 0, OUT, 4)
    b += hammer(92, 80, 1.0, -35)
    b += motion_lines(150, 70, 3, 20, 12, WHITE, 4)
    b += guy(80, 182, 22, RED, (1, -1), "open")
    b += oval(190, 192, 34, 18, BLUE)
    b += eyes(190, 186, 22, 7, (-1, -1), 3)
    b += impact(190, 160, 16, WHITE)
    return b


def p18():  # four-lane paddle ball
    b = fill_bg("#2C3E66")
    for i in range(1, 4):
        b += line(i * 64, 12, i * 64, 244, WHITE, 3, opacity=0.35)
    b += line(12, 128, 244, 128, WHITE, 3, opacity=0.6)
    b += paddle(96, 30, 56, 16, BLUE)
    b += paddle(160, 226, 56, 16, RED)
    b += ball(120, 120, 14, WHITE)
    b += motion_lines(106, 112, 3, 18, 8, GOLD, 3)
    return b


def p19():  # lap race
    b = fill_bg(GRASS)
    b += rect(20, 40, 216, 176, "#6B6F80", 88, OUT, 4)
    b += rect(70, 90, 116, 76, GRASS, 38, OUT, 4)
    b += rect(44, 64, 168, 128, "none", 64, WHITE, 2, opacity=0.6)
    for i in range(6):
        b += rect(124, 40 + i * 8.3, 8, 8.3, WHITE if i % 2 == 0 else OUT, 0, None)
    b += car_top(80, 196, 0.9, RED, 0)
    b += car_top(186, 60, 0.9, BLUE, 180)
    return b


def p20():  # bumper ships
    b = stars_bg(14, seed=8)
    b += rect(20, 20, 216, 216, "none", 30, "#FF6B6B", 4, opacity=0.7)
    b += rocket(94, 128, 1.1, RED, 0, True)
    b += rocket(168, 130, 1.1, BLUE, 180, True)
    b += impact(131, 128, 18, GOLD)
    b += motion_lines(40, 112, 3, 18, 12, WHITE, 3)
    return b


def p21():  # zombie race
    b = fill_bg("#5B4C78") + circle(200, 50, 26, STAR, None)
    b += rect(0, 200, 256, 56, "#3F6B3A", 0, OUT, 4)
    b += zombie(60, 130, 22, RED)
    b += zombie(110, 150, 20, BLUE)
    b += guy(210, 170, 20, "#F5C9A0", (-1, 0), "open", arms=[(60, 12), (120, 12)])
    return b


def p22():  # spot the happy face
    b = fill_bg("#FFE6A8")
    for i, (x, y) in enumerate(((56, 60), (128, 60), (200, 60), (56, 132), (128, 132),
                                (200, 132), (56, 204), (128, 204), (200, 204))):
        b += face_disc(x, y, 28, i == 5, GOLD if i == 5 else "#9FB4D6")
    b += circle(200, 132, 36, "none", GREEN, 5)
    return b


def p23():  # air rescue
    b = fill_bg(SKY) + water(200)
    b += biplane(110, 56, 0.9, RED)
    b += line(70, 60, 96, 130, OUT, 3) + line(70, 60, 150, 130, OUT, 3)
    b += rect(86, 128, 80, 12, WOOD, 4, OUT, 3)
    for x in (104, 128, 150):
        b += guy(x, 112, 11, "#F5C9A0", (0, -1), "open", feet=False)
    return b


def p24():  # raindrop catch
    b = fill_bg("#9CC8F0") + cloud(128, 34, 1.2, WHITE)
    b += rect(0, 210, 256, 46, GRASS, 0, OUT, 4)
    for x, y in ((80, 96), (170, 80), (120, 140)):
        b += drop(x, y, 0.9)
    b += guy(96, 186, 22, RED, (1, -1), "open", arms=[(60, 16)])
    b += bucket(120, 150, 0.9)
    b += guy(196, 186, 22, BLUE, (-1, -1), "smile", arms=[(120, 16)])
    b += curved_arrow(96, 186, 40, 240, 300, WHITE, 4)
    return b


def p25():  # spin-and-run paintball
    b = grass_stripes(n=6)
    for x, y, r, col in ((60, 60, 26, BLUE), (190, 200, 30, RED), (200, 60, 16, RED),
                         (50, 190, 18, BLUE)):
        b += poly(star_points(x, y, r, r * 0.6, 9), col, None, opacity=0.85)
    b += guy(80, 150, 24, RED, (1, -1))
    b += guy(180, 110, 24, BLUE, (-1, 1))
    b += ball(130, 130, 9, RED) + motion_lines(120, 134, 1, 18, 0, WHITE, 4)
    return b


def p26():  # sweeping-sight showdown
    b = fill_bg("#E8B070") + rect(0, 190, 256, 66, "#C27A44", 0, OUT, 4)
    b += guy(44, 162, 22, RED, (1, 0)) + cowboy_hat(44, 143, 44)
    b += guy(212, 162, 22, BLUE, (-1, 0)) + cowboy_hat(212, 143, 44)
    b += rect(20, 40, 216, 34, "#F4F4F4", 10, OUT, 4)
    b += rect(72, 42, 112, 30, GOLD, 0, None) + rect(106, 42, 44, 30, GREEN, 0, None)
    b += rect(20, 40, 216, 34, "none", 10, OUT, 4)
    b += poly([(136, 30), (148, 30), (142, 44)], RED, OUT, 3) + line(142, 44, 142, 72, OUT, 4)
    b += revolver(112, 124, 0.9)
    return b


def p27():  # balloon archery
    b = fill_bg(SKY) + rect(0, 214, 256, 42, GRASS, 0, OUT, 4)
    b += balloon(110, 70, 22, PURPLE) + balloon(150, 120, 20, GOLD)
    b += balloon(136, 40, 16, GREEN)
    b += guy(34, 188, 20, RED, (1, -1)) + bow(58, 168, 0.7, -30, WOOD, 1)
    b += guy(222, 188, 20, BLUE, (-1, -1))
    b += arrow(110, 112, 0.8, -40)
    b += impact(150, 120, 26, WHITE) + balloon(150, 120, 16, GOLD)
    return b


def p28():  # martian shooting
    b = stars_bg(16, seed=5)
    b += martian(90, 120, 1.1, GREEN) + martian(180, 100, 0.9, "#FF7AD9")
    b += motion_lines(230, 110, 3, 18, 10, WHITE, 3)
    b += rocket(128, 222, 0.9, RED, -90, True)
    b += rocket(60, 30, 0.8, BLUE, 90, True)
    b += rect(86, 150, 6, 20, GOLD, 3, OUT, 2)
    return b


def p29():  # frog tongues
    b = fill_bg("#BDE6A0") + ellipse(128, 228, 150, 40, "#6ABA4E", OUT, 4)
    b += frog(64, 196, 30, GREEN)
    b += frog(196, 196, 30, "#3FA89B")
    b += path("M70 176 Q100 100 150 80", "none", OUT, 10) + path("M70 176 Q100 100 150 80",
                                                                  "none", "#FF6F91", 6)
    b += circle(150, 80, 8, "#FF6F91", OUT, 3)
    b += fly(160, 70, 1.0) + fly(90, 50, 0.8)
    return b


def p30():  # sliding paddle ball
    b = fill_bg("#3A2E5C")
    b += line(128, 12, 128, 244, WHITE, 3, opacity=0.4)
    b += paddle(34, 90, 18, 64, RED) + paddle(222, 170, 18, 64, BLUE)
    b += line(34, 60, 34, 40, GOLD, 3) + poly([(28, 44), (34, 30), (40, 44)], GOLD, None)
    b += line(222, 200, 222, 220, GOLD, 3) + poly([(216, 216), (222, 230), (228, 216)], GOLD, None)
    b += ball(140, 120, 14, WHITE) + motion_lines(124, 112, 3, 20, 8, GOLD, 3)
    return b


def p31():  # pizza grab
    b = fill_bg("#F7E2C4")
    b += circle(128, 128, 66, "#E9D0B0", None)
    b += pizza(128, 128, 56)
    b += curved_arrow(128, 128, 74, 200, 300, WHITE, 5)
    b += hand(40, 190, 0.8, SKIN[0], 50, RED)
    b += hand(216, 66, 0.8, SKIN[1], 230, BLUE)
    return b


def p32():  # castaway rescue boats
    b = fill_bg(WATER)
    for x, y in ((30, 40), (120, 60), (200, 30), (60, 130), (190, 150), (100, 220), (220, 220)):
        b += path("M%d %d q8 -5 16 0" % (x, y), "none", FOAM, 3)
    b += float_ring(150, 110, 18) + guy(150, 104, 12, "#F5C9A0", (0, 0), "open", feet=False,
                                        arms=[(60, 8), (120, 8)])
    b += boat_top(70, 80, 1.0, RED, 30)
    b += boat_top(180, 200, 1.0, BLUE, 200)
    return b


def p33():  # arm ball
    b = fill_bg("#55A3D9") + line(128, 0, 128, 256, WHITE, 4, opacity=0.6)
    b += rect(8, 40, 12, 176, GREY, 4, OUT, 3) + rect(236, 40, 12, 176, GREY, 4, OUT, 3)
    b += line(20, 120, 70, 120, OUT, 16) + line(20, 120, 70, 120, RED, 10)
    b += fist(84, 120, 0.8, SKIN[0], 90)
    b += line(236, 150, 190, 150, OUT, 16) + line(236, 150, 190, 150, BLUE, 10)
    b += fist(176, 150, 0.8, SKIN[1], -90)
    b += ball(128, 104, 16, GOLD)
    return b


def p34():  # spring-jumper climb
    b = fill_bg("#3C2A4D") + lava(214)
    for x, y in ((40, 176), (150, 132), (60, 84), (170, 40)):
        b += block(x, y, 70, 16, "#8E7CC3", 6)
    b += spring_guy(186, 96, 0.8, BLUE)
    b += spring_guy(76, 140, 0.8, RED)
    b += curved_arrow(120, 140, 40, 200, 300, WHITE, 4)
    return b


def p35():  # firefighting planes
    b = fill_bg(SKY) + water(210)
    b += house(186, 170, 0.9) + flame(186, 118, 0.6) + flame(206, 130, 0.45)
    b += biplane(80, 60, 0.8, RED)
    b += line(76, 70, 76, 108, OUT, 3) + bucket(76, 122, 0.8)
    for x, y in ((150, 100), (162, 112), (140, 116)):
        b += drop(x, y, 0.5)
    return b


def p36():  # karate chop
    b = fill_bg("#F1E0C5") + rect(0, 200, 256, 56, "#C98A4B", 0, OUT, 4)
    b += rect(40, 168, 176, 14, WOOD, 4, OUT, 3)
    b += rect(56, 182, 10, 26, WOOD, 2, OUT, 3) + rect(190, 182, 10, 26, WOOD, 2, OUT, 3)
    b += log_piece(128, 150, 100, 34)
    b += hand(110, 80, 0.9, SKIN[0], 100, RED)
    b += motion_lines(170, 70, 3, 18, 10, OUT, 3, 0.6)
    b += animal_face(214, 126, 0.7, "pig")
    return b


def p37():  # hand slap
    b = fill_bg("#C8A2E0") + rect(14, 120, 228, 120, "#A07BC0", 22, OUT, 4)
    b += hand(184, 186, 0.85, SKIN[1], -90, BLUE)
    b += hand(70, 112, 0.9, SKIN[0], 100, RED)
    b += motion_lines(40, 40, 3, 18, 12, WHITE, 4)
    b += path("M60 40 Q120 30 150 80", "none", WHITE, 4, opacity=0.8)
    b += impact(150, 150, 14, WHITE)
    return b


def p38():  # finger pinning duel
    b = fill_bg("#FFD6E0")
    b += rect(20, 26, 216, 20, WHITE, 8, OUT, 3) + rect(22, 28, 120, 16, RED, 7, None)
    b += rect(20, 26, 216, 20, "none", 8, OUT, 3)
    b += finger(100, 170, 1.0, SKIN[0], 20)
    b += finger(150, 146, 1.0, SKIN[1], -30)
    b += impact(122, 110, 14, GOLD)
    return b


def p39():  # board-breaking race
    b = fill_bg("#F3D5A6") + rect(0, 214, 256, 42, "#A0522D", 0, OUT, 4)
    b += rect(28, 150, 80, 64, "#8E7CC3", 6, OUT, 3) + rect(148, 150, 80, 64, "#8E7CC3", 6, OUT, 3)
    b += board_stack(68, 146, 70, 5) + board_stack(188, 146, 70, 5)
    b += guy(44, 84, 22, OUT, (1, 0)) + headband(44, 84, 22, RED)
    b += guy(212, 84, 22, OUT, (-1, 0)) + headband(212, 84, 22, BLUE)
    b += impact(90, 76, 12, WHITE) + impact(166, 76, 12, WHITE)
    return b


def p40():  # two-headed wrestler
    b = fill_bg("#4A5A8A") + rect(20, 180, 216, 60, "#E6E1D3", 6, OUT, 4)
    for y in (176, 186, 196):
        b += line(20, y - 40, 236, y - 40, "#FF6B6B", 3, opacity=0.6)
    b += rect(96, 110, 64, 70, GOLD, 18, OUT, 4)
    b += line(108, 176, 92, 220, OUT, 14) + line(108, 176, 92, 220, RED, 8)
    b += line(148, 176, 164, 220, OUT, 14) + line(148, 176, 164, 220, BLUE, 8)
    b += buddy(104, 88, 22, SKIN[0], (-1, 0), "open") + buddy(152, 88, 22, SKIN[1], (1, 0), "open")
    return b


def p41():  # spot the giraffe
    b = fill_bg("#9BD17A")
    b += rect(88, 8, 80, 240, "#FFF4DC", 16, OUT, 4)
    b += animal_face(128, 46, 0.9, "pig")
    b += giraffe_head(128, 110, 0.85)
    b += animal_face(128, 210, 0.9, "cat")
    b += rect(88, 8, 80, 240, "none", 16, OUT, 4)
    b += motion_lines(60, 90, 3, 28, 20, WHITE, 4)
    b += circle(128, 114, 44, "none", RED, 5)
    return b


def p42():  # rising-platform golf
    b = fill_bg(SKY) + cloud(60, 50, 0.7) + water(196)
    b += block(120, 130, 100, 26, GREEN, 8)
    b += rect(140, 156, 60, 50, "#8C8C8C", 4, OUT, 4)
    b += line(170, 210, 170, 170, WHITE, 3, opacity=0.7)
    b += poly([(162, 200), (170, 186), (178, 200)], WHITE, None, opacity=0.7)
    b += golf_flag(190, 132, 0.9)
    b += circle(60, 120, 9, WHITE, OUT, 3)
    b += path("M66 114 Q110 50 150 118", "none", WHITE, 3, opacity=0.8)
    return b


def p43():  # two-a-side football, side view
    b = fill_bg(SKY) + rect(0, 200, 256, 56, GRASS, 0, OUT, 4)
    b += goal_side(16, 200, 1.0) + goal_side(240, 200, 1.0, True)
    b += guy(70, 176, 18, RED, (1, 0)) + guy(106, 150, 18, RED, (1, -1), "open")
    b += guy(156, 176, 18, BLUE, (-1, 0)) + guy(190, 160, 18, BLUE, (-1, 0))
    b += football(132, 120, 13)
    return b


def p44():  # gangster shootout
    b = fill_bg("#F2B880") + rect(0, 120, 256, 60, "#A68A75", 0, OUT, 4)
    for x in range(10, 256, 50):
        b += rect(x, 80, 30, 40, "#C9A98F", 2, OUT, 3)
    b += water(196)
    b += rect(0, 176, 256, 22, "#7A6A5E", 0, OUT, 4)
    b += guy(56, 146, 22, RED, (1, 0)) + fedora(56, 126, 48, "#3B3B4F", RED)
    b += tommy_gun(92, 152, 0.6)
    b += guy(204, 146, 22, BLUE, (-1, 0)) + fedora(204, 126, 48, "#3B3B4F", BLUE)
    b += bullet(140, 148, 0.8)
    return b


PICTURES = [globals()["p%d" % n] for n in range(1, 45)]


def frame_picture(n):
    """Picture of game n in its rounded window, with the game's number."""
    body = PICTURES[n - 1]()
    clip = ('<defs><clipPath id="c"><rect x="6" y="6" width="244" height="244" rx="30"/>'
            '</clipPath></defs>')
    out = clip + g(body, clip="c")
    out += rect(6, 6, 244, 244, "none", 30, WHITE, 10, opacity=0.9)
    out += rect(3, 3, 250, 250, "none", 33, OUT, 6)
    # Number tag in the lower right corner.
    label = str(n)
    out += rect(196, 212, 48, 34, OUT, 14, None, opacity=0.8)
    out += text(label, 220, 238, 26, WHITE, None, shadow=False)
    return out

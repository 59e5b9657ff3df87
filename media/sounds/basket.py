"""The game of baskets and what hides in them."""

from synth.band import HARP, PIZZICATO, play
from synth.foley import HELD, boing, bubble, chirp, creak, pop, slide_whistle, snap, sparkle, squeak, whoosh, wood
from synth.master import sound
from synth.signals import at, every, mix


@sound("Games/EggGame/appear.mp3", 0.7, gain=-3)
def baskets_slide_in():
    return every(0.13, [whoosh(0.16, [pitch, pitch * 2.2], octaves=0.7) for pitch in (600, 780, 1000, 1300)])


@sound("Games/EggGame/slide.mp3", 0.4, gain=-2)
def pops_out():
    return slide_whistle(0.32, ["C5", "F5", "E6"])


@sound("Games/EggGame/floor.mp3", 0.9, gain=-1)
def rope():
    running = mix(creak(0.4, [45, 130], 900), whoosh(0.4, [1600, 800], HELD) * 0.5)
    return mix(running * 0.55, at(0.38, mix(boing(0.5, ["E3", "C3"], 19, 0.06), play(PIZZICATO, "C4") * 0.7)))


@sound("Games/EggGame/egg-open.mp3", 0.6)
def egg_opens():
    return mix(snap(1400) * 0.5, at(0.02, pop("D5")), at(0.1, sparkle(0.22, 4, "E6 G6 C7 E7") * 0.6))


@sound("Games/EggGame/flower.mp3", 1.5, room=0.35)
def flower_dances():
    return play(HARP, "E5 G5 E5 G5 E5 A5 G5 A5 G5 C6 E6", 0.058)


@sound("Games/EggGame/hit.mp3", 0.6)
def rabbit_tapped():
    return mix(wood("C5", 0.18), bubble(520, 0.2, 0.45) * 0.7, at(0.2, squeak(0.24, [950, 1500, 1150]) * 0.6))


@sound("Games/EggGame/bird.mp3", 1.4, gain=-3.5, room=0.3)
def bird_flies_past():
    tweets = every(0.13, [chirp(0.08, [2300, 3500, 2900]) for _ in range(3)])
    return mix(tweets * 0.8, at(0.45, chirp(0.28, [3300, 2900, 2400], 0.1)),
               at(0.82, every(0.15, [chirp(0.11, [3500, 2300, 2800]), chirp(0.13, [2400, 3600])]) * 0.55))

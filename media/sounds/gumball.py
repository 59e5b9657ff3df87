"""The gumball machines and their plastic eggs."""

from synth.foley import (bloop, bounces, bubble, clatter, glass, metal, motor, plastic, pop, ratchet, roll, thud,
                         whoosh, wood)
from synth.master import sound
from synth.signals import at, every, level, mix, rng, vibrato


def chute(pitch, seconds, rebounds):
    """An egg rolls down for `seconds` and drops out."""
    return mix(plastic(pitch * 1.2) * 0.6, roll(seconds, [9, 18], pitch, [0.5, 0.8, 1, 0.3]) * 0.45,
               at(seconds, bounces(lambda: plastic(pitch, 50 / pitch + 0.03), 0.19, rebounds)))


def eggs_in_bowl(seconds, count):
    bowl = clatter(seconds, count // 3, glass, 1750, 1900)
    return level(mix(clatter(seconds, count, plastic, 650, 1400), bowl * 0.3))


def slurp(low, high, gurgle):
    air = whoosh(0.6, [low, low * 1.5, high], [0.25, 0.6, 1, 0.5], 0.6) * vibrato(0.6, [14, 30], gurgle)
    return mix(air * 0.8, bloop(0.6, [low / 2, high / 3], 0.04, [0.2, 0.6, 1, 0.3]) * 0.35, at(0.59, pop(high / 6)))


@sound("gumball/Egg-selected-fall1.mp3", 0.9)
def light_egg_drops():
    return chute(1250, 0.3, 5)


@sound("gumball/Egg-selected-fall2.mp3", 0.9, room=0.5)
def hollow_egg_drops():
    return mix(chute(560, 0.35, 2), at(0.35, pop(340, 0.25) * 0.8))


@sound("gumball/Egg-selected-fall3.mp3", 0.9)
def rolling_egg_drops():
    return chute(700, 0.66, 1)


@sound("gumball/Egg-selected-fall4.mp3", 0.9)
def bouncing_egg_drops():
    return chute(880, 0.28, 4)


@sound("gumball/Egg-selected-fall5.mp3", 0.9)
def heavy_egg_drops():
    return mix(chute(420, 0.42, 3), at(0.42, thud(150) * 0.8))


@sound("gumball/Eggs-fall1.mp3", 1.0)
def a_few_eggs_fall():
    return every(0.22, [bounces(lambda: eggs_in_bowl(0.01, 3), 0.15, 3) for _ in range(3)])


@sound("gumball/Eggs-fall2.mp3", 1.0)
def seven_eggs_fall():
    pitches = (900, 1150, 760, 1300, 840, 1050, 700)
    eggs = [bounces(lambda: plastic(pitch), rng.uniform(0.1, 0.16), 4) for pitch in pitches]
    return mix(level(every(0.09, eggs)), clatter(0.55, 7, glass, 1750, 1900) * 0.35)


@sound("gumball/Eggs-shake1.mp3", 1.0)
def crank():
    turn = ratchet(0.42, [14, 22], lambda: mix(metal(820, 0.05), wood(480, 0.05)))
    return mix(turn * 0.7, at(0.45, eggs_in_bowl(0.36, 14)))


@sound("gumball/Game3-Eggs-shake2.mp3", 4.0, gain=-1)
def long_shake():
    rattles = every(0.5, [eggs_in_bowl(0.3, 12) for _ in range(7)])
    return mix(rattles, motor(3.5, {0: 80, 0.1: 130, 0.85: 135, 1: 70}) * 0.22, at(3.35, eggs_in_bowl(0.45, 6) * 0.4))


@sound("gumball/Game3-Egg-suck1.mp3", 0.8, gain=-1)
def egg_sucked_up():
    return slurp(500, 2400, 0.3)


@sound("gumball/Game3-egg-suck2.mp3", 0.8, gain=-1)
def egg_sucked_up_high():
    return slurp(900, 4000, 0.1)


@sound("gumball/Game3-egg-suck3.mp3", 0.8, gain=-1)
def egg_sucked_up_bubbling():
    return mix(slurp(320, 1500, 0.8), every(0.07, [bubble(200 * 1.12 ** n, 0.09) for n in range(8)]) * 0.45)


@sound("gumball/Machine-shake1.mp3", 0.9)
def machine_rocks():
    return every(0.2, [mix(metal(pitch, 0.2) * 0.8, eggs_in_bowl(0.14, 6)) * 0.85 ** n
                       for n, pitch in enumerate((390, 330, 390, 330))])


@sound("gumball/Machine-shake2.mp3", 0.9)
def machine_clunks():
    clunks = (230, 190, 215)
    return every(0.27, [mix(metal(pitch, 0.3), thud(130) * 0.7, eggs_in_bowl(0.18, 5) * 0.5) for pitch in clunks])

"""The egg-catching game."""

from synth.foley import bell, bubble, clatter, crackle, thud, whoosh
from synth.master import sound
from synth.signals import at, mix, vibrato


@sound("Games/EggCatch/rabbit-flip1.mp3", 0.15, gain=-3.5)
def rabbit_flips_low():
    return whoosh(0.11, [450, 1100, 700])


@sound("Games/EggCatch/rabbit-flip2.mp3", 0.15, gain=-3.5)
def rabbit_flips():
    return whoosh(0.11, [1000, 2600, 1900])


@sound("Games/EggCatch/egg-catch.mp3", 0.4)
def caught():
    return mix(bubble(300, 0.12, 2.2), crackle(0.07, 800, 1200, 3200, [1, 0]) * 0.2, at(0.07, bell("C6", 0.45) * 0.8))


@sound("Games/EggCatch/egg-miss.mp3", 0.4, gain=-1)
def missed():
    squelch = whoosh(0.26, [2000, 800, 400], {0: 1, 0.3: 0.5, 1: 0}, 1.4) * vibrato(0.26, [45, 20], 0.7)
    drops = clatter(0.18, 4, lambda pitch: bubble(pitch, 0.06), 450, 1000)
    return mix(thud(180) * 0.7, squelch, at(0.08, drops * 0.35))

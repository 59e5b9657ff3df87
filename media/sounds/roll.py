"""The egg-rolling race."""

import numpy as np

from synth.foley import (SWELL, bell, bloop, bubble, crackle, eggshell, foil, motor, slide_whistle, sparkle, thud, tick,
                         whoosh, wood)
from synth.master import loop, sound
from synth.signals import at, every, glide, level, lowpass, mix, tone, vibrato


@loop("Game/engine.wav", gain=-10)
def engine():
    """Every part repeats a whole number of times a second. The egg plays it from a tenth of its pitch, standing, to
    twice, in a turbo; slowed to a tenth, only what lies above 3 kHz still reaches a small speaker, so the brushes of
    the little motor crackle up there, in time with its putts."""
    hum = tone(glide(1, 98), (0.7, 1, 0.8, 0.55, 0.4, 0.25, 0.18, 0.12, 0.08, 0.05)) * vibrato(1, 14, 0.5)
    putts = every(1 / 14, [mix(wood(330, 0.09), tick(1500, 0.03) * 0.25) for _ in range(14)])
    brushes = lowpass(crackle(1, 1400, 2500, 8000, 1, 0.004), 9000)
    brushes = brushes * (1 + 0.7 * tone(np.full(len(brushes), 14.0)))
    return mix(level(hum), at(0.03, level(putts) * 0.6), level(brushes) * 2.5), 1


@sound("Game/move1.mp3", 0.35, gain=-3)
def changes_lane():
    return mix(whoosh(0.3, [600, 1900, 1200]), bloop(0.26, ["E4", "C5", "A4"], volume=SWELL) * 0.55)


@sound("Game/hit3.mp3", 0.3)
def bonk():
    return mix(wood(340, 0.24), thud(170, 0.22) * 0.6)


@sound("Game/star1.mp3", 0.5, gain=-1)
def star_picked_up():
    return every(0.065, [bell("G6", 0.25) * 0.7, mix(bell("C7", 0.5), bell("C6", 0.5) * 0.6)])


@sound("Game/turbo1.mp3", 2.9, gain=-1)
def turbo():
    volume = {0: 0.3, 0.15: 1, 0.6: 0.8, 1: 0}
    return mix(whoosh(2.85, [400, 1300, 2000, 2600], volume, 1.6), motor(2.85, [130, 330, 440, 520], volume) * 0.5,
               at(0.3, sparkle(2.1, 20) * 0.45))


@sound("Game/endjump2.mp3", 1.15, gain=-2)
def leaps_into_pan():
    return slide_whistle(0.95, {0: "G4", 0.4: "G6", 0.55: "G6", 1: "C5"}, 0.02)


@sound("Game/omelette1.mp3", 1.5, gain=-1)
def omelette():
    volume = {0: 0.3, 0.12: 1, 0.6: 0.7, 1: 0}
    sizzle = mix(foil(1.3, 2600, 3000, 8000, volume), crackle(1.3, 45, 900, 2600, volume) * 0.5)
    return mix(eggshell(0.12), at(0.12, bubble(260, 0.14) * 0.6), at(0.18, sizzle * 0.5))

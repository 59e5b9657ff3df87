"""The game in which an egg jumps from nest to nest."""

from synth.foley import boing, crackle, eggshell, slide_whistle, thud
from synth.master import sound
from synth.signals import at, lowpass, mix


@sound("BirdGame/jump.mp3", 0.4, gain=-1)
def jump():
    return boing(0.38, ["A3", "G4", "D5"], 18, 0.07)


@sound("BirdGame/egg-sitting.mp3", 0.35, gain=-2)
def settles():
    return mix(thud(210), crackle(0.28, [900, 150], 1000, 4000, [1, 0.6, 0]) * 0.55)


@sound("BirdGame/fall.mp3", 0.9, gain=-2)
def falls():
    crack = mix(lowpass(eggshell(0.14), 3500), thud(200) * 0.6)
    return mix(slide_whistle(0.62, ["E6", "B5", "C5"]) * 0.7, at(0.62, crack))

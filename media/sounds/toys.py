"""What a toy does when it is tapped."""

from synth.band import DRUMS, XYLOPHONE, play
from synth.foley import (boing, clatter, foil, glass, metal, plastic, ratchet, reed, shake, slide_whistle, squeak, thud,
                         tick, wood)
from synth.master import sound
from synth.signals import RATE, at, every, mix, vibrato
from synth.voice import say


@sound("eggs/click-toy-1.mp3", 0.6, gain=-2)
def rubber_squeak():
    return mix(squeak(0.22, [850, 1350, 1250]), at(0.27, squeak(0.24, [1400, 1500, 950]) * 0.7))


@sound("eggs/click-toy-2.mp3", 0.6)
def spring():
    return boing(0.58, {0: "D3", 0.2: "A3", 1: "C4"}, 15)


@sound("eggs/click-toy-3.mp3", 0.65, gain=-1)
def bulb_horn():
    return every(0.25, [reed(seconds, {0: 300, 0.2: 392, 0.8: 388, 1: 330}, (850, 1500)) for seconds in (0.17, 0.26)])


@sound("eggs/click-toy-4.mp3", 0.6, gain=-2)
def bicycle_bell():
    def trill():
        return every(0.036, [glass("C7", 0.7) * strength for strength in (0.6, 0.7, 1)])

    return every(0.2, [mix(trill(), tick(3000) * 0.3) for _ in range(2)])


@sound("eggs/click-toy-5.mp3", 0.6, gain=-2)
def rattle():
    """Three quick shakes, a breath, and one big one."""
    shakes = ((0, 3000, 0.8), (0.075, 2400, 0.65), (0.15, 3000, 0.7), (0.3, 2600, 1))
    return mix(*(at(moment, mix(shake(pitch), clatter(0.04, 3, plastic, 1200, 1900) * 0.5) * strength)
                 for moment, pitch, strength in shakes))


@sound("eggs/click-toy-6.mp3", 0.7, gain=-2)
def whistle_up_and_down():
    return slide_whistle(0.56, ["D5", "E6", "E5"])


@sound("eggs/click-toy-7.mp3", 0.6, gain=-2)
def wind_up_key():
    """Three turns of a key, each a little tighter, higher and shorter: the clockwork clicks wood on metal."""
    def turn(pitch, seconds):
        return ratchet(seconds, [48, 62], lambda: mix(wood(pitch, 0.02), metal(pitch * 2.1, 0.02) * 0.35))

    turns = ((800, 0.11, 1), (900, 0.1, 0.8), (1000, 0.08, 0.55))
    return every(0.18, [turn(pitch, seconds) * strength for pitch, seconds, strength in turns])


@sound("eggs/click-toy-8.mp3", 0.6)
def xylophone():
    return play(XYLOPHONE, "C6 E6 G6", 0.12)


@sound("eggs/click-toy-9.mp3", 0.6, gain=-1)
def duck():
    quacks = [say("w25 A130 a50 k15", [pitch, pitch * 1.1, pitch * 0.8], 1.55, growl=0.7) for pitch in (270, 240)]
    return every(0.27, quacks)


@sound("eggs/click-toy-10.mp3", 0.6, gain=-2)
def robot():
    words = [("b20 i90", "G4"), ("b20 u90", "C4"), ("b20 i60", "E4"), ("w50 i130", ["G4", "C5", "C5"])]
    speech = every(0.11, [say(phones, pitch, wobble=0, breathy=0) for phones, pitch in words])
    return speech * vibrato(len(speech) / RATE, 55, 0.6)


@sound("eggs/click-toy-11.mp3", 0.6, gain=-2)
def party_blower():
    toot = reed(0.48, {0: 330, 0.25: 520, 0.8: 535, 1: 420}, (1200, 2300), 0.02)
    return mix(toot * vibrato(0.48, 38, 0.3), foil(0.14, 700, 1200, 4000, [1, 0]) * 0.35)


@sound("eggs/click-toy-12.mp3", 0.6, gain=-1)
def drum_roll():
    snare, splash = "D2 ", "G3"
    taps = play(DRUMS, snare * 7, 0.042, velocities=(55, 90))
    return mix(taps, at(0.3, mix(play(DRUMS, splash) * 0.5, thud(200) * 0.7)))

"""The other ways to open an egg, and the props that come out."""

from synth.band import GLOCKENSPIEL, KALIMBA, MARIMBA, VIBRAPHONE, play
from synth.foley import (SWELL, bell, bloop, boing, creak, eggshell, motor, plastic, pop, ratchet, shake, slide_whistle,
                         snap, squeak, swishes, whoosh, wood)
from synth.master import sound
from synth.signals import at, every, mix, shape, vibrato
from synth.voice import say


@sound("brake.mp3", 0.35)
def shell_cracks():
    return mix(eggshell(0.24), at(0.09, snap(1050) * 0.6))


@sound("firstseen1.mp3", 1.0, room=0.4)
def wow_chime():
    wow = say("w90 a260 o140 u120", [330, 520, 560, 400], 1.35, breathy=0.12)
    return mix(play(VIBRAPHONE, "C5 G5 C6+E6", 0.11), wow * 0.7)


@sound("firstseen3.mp3", 1.3, gain=-1, room=0.4)
def bell_run():
    run = play(GLOCKENSPIEL, "E7 C7 G6 E6 G6 C7 E7 C7+G7", 0.055)
    return mix(run, play(KALIMBA, "C5 . . . G5 . . C6", 0.055) * 0.6)


@sound("eggs/toy-swing-shake.mp3", 1.4, gain=-3)
def toy_shakes():
    return swishes(0.2, (1700, 1250, 1600, 1150, 1450, 1050), 0.78)


@sound("eggs/toy-swing-spin.mp3", 1.0, gain=-2)
def toy_spins():
    whirl = slide_whistle(0.95, ["E5", "D6", "G5"], 0.13, [6, 13, 7], [0.4, 1, 0.8, 0])
    return mix(whirl, whoosh(0.95, [900, 2200, 1000]) * vibrato(0.95, [6, 13, 7], 0.8) * 0.5)


@sound("type4/egg4-open.mp3", 2.4)
def lid_flies_off():
    rising = {0: 0.35, 0.95: 1, 1: 0.2}
    cogs = ratchet(1.97, [8, 38], lambda: plastic(1300, 0.03))
    whirr = mix(motor(2, [90, 190, 520], rising), shape(cogs, rising) * 0.5)
    return mix(whirr * 0.6, at(2, mix(pop(480, 0.2), bell("C6", 0.4) * 0.4)))


@sound("type4/egg4-popup-1.mp3", 0.6, gain=-1)
def prop_bloops():
    return bloop(0.52, ["A3", "E5", "C4"], 0.03)


@sound("type4/egg4-popup-2.mp3", 0.6, gain=-2)
def prop_squeaks():
    return mix(bloop(0.46, ["G4", "C6", "E6", "C5"], 0.05), at(0.14, squeak(0.2, ["C6", "G6", "D6"]) * 0.5))


@sound("type4/egg4-moveupdown-1.mp3", 1.25, gain=-1)
def prop_steps():
    notes = "C6 A5 G5 E5 G5"  # The last has died away before the file ends.
    wobbles = every(0.2, [bloop(0.22, note, 0.05, [1, 0.6, 0]) for note in notes.split()])
    return mix(wobbles, play(MARIMBA, notes, 0.2, hold=0.25) * 0.6)


@sound("type4/egg4-moveupdown-2.mp3", 1.25, gain=-2)
def prop_seesaws():
    up, down = ([110, 260], 820), ([210, 90], 620)
    beats = (up, down, up, down, up)
    return every(0.2, [mix(wood(body / 1.6) * 0.5, creak(0.18, rate, body, SWELL)) for rate, body in beats])


@sound("type4/egg4-moveleftright-1.mp3", 1.5, gain=-3)
def prop_sways():
    return slide_whistle(1.25, ["G5", "C6", "E5", "A5", "E5", "G5"])


@sound("type4/egg4-moveleftright-2.mp3", 1.4, gain=-3)
def prop_swishes():
    return swishes(0.3, (950, 1350, 850, 1200), 0.7)


@sound("type4/egg4-shakeleftright-1.mp3", 0.6, gain=-3)
def prop_rattles():
    return every(0.085, [shake(pitch, 0.09) * strength for pitch, strength in ((4600, 1), (3700, 0.6)) * 3])


@sound("type4/egg4-shakeleftright-2.mp3", 0.6)
def prop_twangs():
    return mix(boing(0.56, ["G4", "E4"], 24, 0.07) * vibrato(0.56, 24, 0.5), wood(700) * 0.3)

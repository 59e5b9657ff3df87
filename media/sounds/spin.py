"""The prize wheel."""

from synth.band import GLOCKENSPIEL, HARP, MARIMBA, MUSIC_BOX, play
from synth.foley import bubble, creak, plastic, pop, ratchet, roll, whoosh, wood
from synth.master import sound
from synth.signals import at, mix, rng, shape


@sound("miniGames/wheel-spinning.mp3", 5.0, gain=-3)
def wheel_spins():
    slowing = {0: 24, 0.3: 19, 0.7: 8, 1: 2.5}
    pegs = ratchet(4.4, slowing, lambda: mix(wood(rng.uniform(850, 930), 0.06), plastic(1500) * 0.4))
    return mix(pegs, whoosh(3, [900, 400], [0.6, 1, 0.4, 0]) * 0.15, at(4.46, wood(700, 0.6) * 0.5))


@sound("miniGames/spinner-roll.mp3", 2.5, gain=-3)
def wheel_rolls_in():
    knocks = ratchet(2.2, [9, 6, 2.5], lambda: wood(rng.uniform(290, 350)))
    return mix(roll(2.4, [9, 6, 2], 380, [0.7, 1, 0.6, 0]), shape(knocks, [1, 0.9, 0.5]) * 0.7)


@sound("miniGames/spinner-btn-pullse.mp3", 0.45, gain=-3.5)
def invitation():
    return mix(play(MARIMBA, "E5 G5", 0.08, velocities=(60, 70)), bubble("E4", 0.12, 1.5) * 0.4)


@sound("miniGames/chest-open.mp3", 1.3, room=0.4)
def lid_and_chime():
    chime = mix(play(HARP, "C5 E5 G5 C6 E6", 0.05), at(0.2, play(GLOCKENSPIEL, "G6+C7") * 0.7))
    return mix(creak(0.4, [35, 70, 150], 560) * 0.5, at(0.36, chime))


@sound("Unlock/egg-pop.mp3", 0.8, room=0.35)
def prize_egg():
    return mix(pop("G4", 0.2), at(0.08, play(MUSIC_BOX, "C6 G6 E6 C7", 0.06) * 0.7))

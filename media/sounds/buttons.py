"""Buttons, panels and the gallery."""

from synth.band import GLOCKENSPIEL, play
from synth.foley import bell, bloop, bubble, metal, pop, tick, whoosh, wood
from synth.master import sound
from synth.signals import RATE, at, decay, every, mix


@sound("click.mp3", 0.12, gain=-3)
def click():
    return mix(wood("G5", 0.07), bubble(420, 0.08, 1.5) * 0.8)


@sound("Button.mp3", 0.15, gain=-1)
def bubbly_button():
    return mix(bubble("C5", 0.08) * 0.8, at(0.045, bubble("G5", 0.1)))


@sound("eggs/btn-pop.mp3", 0.15, gain=-2)
def small_pop():
    return pop("E5", 0.1)


@sound("pop.mp3", 0.15, gain=-1)
def plain_pop():
    return mix(bubble(480, 0.13, 3), tick(2500) * 0.15)


@sound("slider_pop.mp3", 0.15, gain=-3)
def shelf_pop():
    return mix(pop("A5", 0.08), wood("A4") * 0.4)


@sound("swipe.mp3", 0.3, gain=3)  # The game plays it at half the volume of the other effects.
def swipe():
    return whoosh(0.27, [900, 2300, 3000], {0: 0.1, 0.3: 1, 1: 0}, 1.4)


@sound("button-appearing.mp3", 0.35, gain=-1)
def button_appears():
    return mix(bloop(0.13, ["C4", "C5"], volume=[0.3, 1, 0.5]) * 0.5, at(0.11, pop("G5", 0.18)))


@sound("star.mp3", 0.6, gain=-1)
def star():
    return mix(decay(play(GLOCKENSPIEL, "G6")[:RATE]), bell("G5", 0.6) * 0.5, at(0.02, bell("D7", 0.4) * 0.3))


@sound("eggs/slider-lock.mp3", 0.3, gain=-3)
def padlock():
    return mix(every(0.065, [metal(pitch, 0.09) for pitch in (1500, 1950, 1400)]), at(0.13, wood(420) * 0.7))

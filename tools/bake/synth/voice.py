"""Cartoon voices: the harmonics of a wavering glottis, and breath, through the moving resonances of a mouth."""

from typing import NamedTuple

import numpy as np
from scipy import ndimage

from .signals import (RATE, TAU, curve, cycles, drift, fade, glide, level, noise, reshape, resonance, samples, vibrato)

STEP = 64  # Samples between two positions of the mouth.
HIGH_FORMANTS = (3500, 4500, 5500, 6500)


class Phone(NamedTuple):
    formants: tuple[float, float, float]
    voiced: float = 1
    breath: float = 0
    closed: float = 0


PHONES = {
    "a": Phone((780, 1220, 2600)),  # father
    "A": Phone((700, 1700, 2500)),  # cat
    "e": Phone((520, 1900, 2550)),  # bed
    "i": Phone((310, 2250, 2950), 0.8),  # see
    "o": Phone((500, 860, 2500)),  # more
    "u": Phone((340, 780, 2350), 0.8),  # moon
    "@": Phone((590, 1220, 2450)),  # cup
    "w": Phone((300, 620, 2250), 0.5),
    "y": Phone((270, 2200, 3000), 0.55),
    "r": Phone((380, 1100, 1500), 0.65),
    "l": Phone((350, 1150, 2750), 0.55, closed=0.3),
    "m": Phone((300, 1100, 2200), 0.55, closed=1),
    "b": Phone((220, 800, 2200), 0.15, closed=1),
    "p": Phone((450, 900, 2100), 0, 0.3),
    "k": Phone((400, 1750, 2200), 0, 0.4),
    "f": Phone((900, 1700, 2800), 0, 0.15),
}
BORROWED = {"h": {"voiced": 0.04, "breath": 0.4}, "_": {"voiced": 0, "breath": 0}}  # These keep a neighbour's mouth.


def _phones(names):
    for index, name in enumerate(names):
        neighbour = next(PHONES[other] for other in names[index:] + names[index::-1] if other in PHONES)
        yield neighbour._replace(**BORROWED.get(name, {}))


def say(words, pitches, size=1.25, wobble=0.012, breathy=0.06, growl=0.0, volume=1):
    """Speaks phones with their milliseconds, as in "h40 a120 _50", to a curve of pitch.

    `size` scales the formants: 0.8 is a big monster, 1.25 a child, 1.6 a mouse. `growl` roughens the voice.
    """
    phones = list(_phones([word[0] for word in words.split()]))
    lengths = np.array([samples(int(word[1:]) / 1000) for word in words.split()])
    seconds, moments = lengths.sum() / RATE, np.arange(lengths.sum())

    def switched(values):
        return ndimage.uniform_filter1d(np.repeat(np.array(values, float), lengths), samples(0.022))

    def glided(values):
        holds = (lengths.cumsum()[:, None] - lengths[:, None] * [0.7, 0.35]).ravel()
        return np.interp(moments, holds, np.repeat(values, 2))

    formants = [glided(track) * size for track in zip(*(phone.formants for phone in phones))]
    closed = switched([phone.closed for phone in phones])

    def mouth(frequency, moment):
        gain = np.exp(np.minimum(frequency / size, 4500) ** 2 / 7e6)  # What the formants above ours would add.
        gain = gain / (1 + closed[moment] * frequency / (1200 * size))
        for centre in [track[moment] for track in formants] + [high * size for high in HIGH_FORMANTS]:
            gain = gain * resonance(frequency, centre, (90 + 130 * closed[moment]) * size + centre * 0.055)
        return gain

    pitch = glide(seconds, pitches) * vibrato(seconds, 6.5, wobble) * drift(seconds, 90, 0.005 + growl * 0.02)
    phase = TAU * cycles(pitch)
    numbers = np.arange(1, int(6000 * size / pitch.min()))[:, None]
    gains = mouth(numbers * pitch[::STEP], moments[::STEP]) / numbers
    gains /= np.linalg.norm(gains, axis=0)
    glottis = sum((np.interp(moments, moments[::STEP], gain) * np.exp(1j * n * phase)).real
                  for n, gain in enumerate(gains, 1))
    glottis *= drift(seconds, 50, 0.05) * (1 + growl * np.sin(phase / 2))

    def breath_through_mouth(frequency, moment):
        gain = abs(mouth(frequency, moment)) * frequency / (frequency + 600) / (1 + frequency / 1500)
        return gain / np.sqrt((gain ** 2).mean(axis=0))

    air = reshape(noise(seconds), breath_through_mouth) * 0.7
    voiced, breath = switched([phone.voiced for phone in phones]), switched([phone.breath for phone in phones])
    speech = voiced * (glottis + breathy * air * (1 + 0.7 * np.cos(phase))) + breath * air
    return level(fade(speech * curve(seconds, volume), 0.012, 0.05))


def cluck(pitch):
    """A hen's "pock"."""
    return say("b12 o30 @55 _15 k20", {0: pitch * 0.75, 0.35: pitch * 1.2, 1: pitch * 0.8}, 1.45, growl=0.45)

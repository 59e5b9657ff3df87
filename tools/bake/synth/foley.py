"""Things that pop, rustle, rattle and boing."""

import numpy as np

from .signals import (TAU, at, bandpass, clock, convolve, curve, cycles, decay, drift, every, fade, glide, hertz, level,
                      lowpass, mix, modes, noise, pulses, reshape, resonance, rng, samples, shape, sweep, tone, vibrato)

SWELL = {0: 0.08, 0.45: 1, 1: 0}
HELD = {0: 0.3, 0.08: 1, 0.8: 0.9, 1: 0}


# Struck things

def tick(pitch, seconds=0.008):
    """The noise of a contact."""
    return level(decay(bandpass(noise(seconds), hertz(pitch) * 0.5, min(hertz(pitch) * 1.8, 12000))))


def wood(pitch, ring=0.12):
    return level(mix(level(modes(pitch, ring, {1: 1, 1.58: 0.5, 2.57: 0.45, 4.1: 0.2})), tick(hertz(pitch) * 3) * 0.2))


def plastic(pitch, ring=0.06):
    """A hollow shell; no two knocks on it are quite alike."""
    partials = {ratio: rng.uniform(0.5, 1) / ratio for ratio in (1, 1.42, 2.05, 2.9, 3.7)}
    return level(mix(level(modes(pitch, ring, partials)), tick(hertz(pitch) * 2.5) * 0.3))


def metal(pitch, ring=0.2):
    return level(modes(pitch, ring, {1: 1, 1.47: 0.7, 2.09: 0.55, 2.56: 0.4, 3.43: 0.25, 4.6: 0.12}))


def glass(pitch, ring=0.4):
    return level(modes(pitch, ring, {1: 1, 1.004: 0.5, 2.32: 0.4, 4.25: 0.15}))


def bell(pitch, ring=0.8):
    return level(modes(pitch, ring, {1: 1, 1.003: 0.3, 2: 0.15, 2.76: 0.22, 5.4: 0.06}))


def thud(pitch, seconds=0.2):
    """Something soft landing; the overtones carry it on a small speaker."""
    body = tone(glide(seconds, {0: pitch * 1.9, 0.2: pitch, 1: pitch * 0.8}), (1, 0.6, 0.3, 0.12))
    return level(mix(level(decay(body, 0.002)), tick(pitch * 4, 0.05) * 0.35))


def clap():
    return level(decay(sweep(noise(0.06), glide(0.06, rng.uniform(850, 2000)), 1.3)))


def clatter(seconds, count, strike, low, high):
    """`count` knocks of `strike(pitch)` that thin out and weaken."""
    moments = np.linspace(0, 1, count) ** 1.4 + np.r_[0, rng.uniform(0, 0.8 / count, count - 1)]
    return level(mix(*(at(moment * seconds, strike(rng.uniform(low, high)) * rng.uniform(0.5, 1) * (1 - 0.6 * moment))
                       for moment in moments)))


def bounces(strike, gap, count):
    """`strike()` and its rebounds, each sooner and softer."""
    return level(mix(*(at(gap * (1 - 0.68 ** n) / 0.32, strike() * 0.62 ** n) for n in range(count))))


def ratchet(seconds, rate, strike):
    """`strike()` at a curve of clicks a second."""
    train = pulses(glide(seconds, rate))
    return level(mix(*(at(moment, strike() * rng.uniform(0.7, 1)) for moment in clock(seconds)[train > 0])))


def sparkle(seconds, count, notes="C7 D7 E7 G7 A7 C8"):
    """Little bells strewn over a time, fading."""
    order = np.resize(rng.permutation(notes.split()), count)
    return level(mix(*(at(seconds * (n + rng.uniform(0, 0.6)) / count, bell(str(note), 0.4) * (1 - 0.7 * n / count))
                       for n, note in enumerate(order))))


# Air and water

def bubble(pitch, seconds=0.12, rise=2.0):
    """A bubble's note climbs as it reaches the surface."""
    return level(decay(tone(glide(seconds, [pitch, hertz(pitch) * rise]), (1, 0.1)), 0.002))


def pop(pitch, seconds=0.12):
    """A cork leaving a hollow."""
    pitch = hertz(pitch)
    hollow = tone(glide(seconds, {0: pitch * 0.55, 0.12: pitch, 1: pitch * 1.2}), (1, 0.2, 0.12))
    return level(mix(level(decay(hollow, 0.001)), tick(pitch * 3, 0.015) * 0.3))


def bloop(seconds, pitches, wobble=0.0, volume=HELD):
    """A round, rubbery note."""
    return level(shape(tone(glide(seconds, pitches) * vibrato(seconds, 11, wobble), (1, 0.3, 0.1, 0.03)), volume))


def whoosh(seconds, pitches, volume=SWELL, octaves=1.0):
    centre = glide(seconds, pitches)
    air = level(sweep(noise(seconds), centre, octaves)) + 0.6 * level(sweep(noise(seconds), centre, 0.25))
    return level(shape(air, volume))


def slide_whistle(seconds, pitches, wobble=0.012, rate=6.5, volume=HELD):
    pitch = glide(seconds, pitches) * vibrato(seconds, rate, wobble) * drift(seconds, 30, 0.003)
    pipe = level(tone(pitch, (1, 0.07, 0.12, 0.015, 0.02))) * drift(seconds, 25, 0.05)
    breath = 0.12 * level(sweep(noise(seconds), pitch, 0.25)) + 0.04 * level(sweep(noise(seconds), pitch * 3, 1.2))
    return level(shape(pipe + breath, volume))


def chirp(seconds, pitches, trill=0.0):
    return level(shape(tone(glide(seconds, pitches) * vibrato(seconds, 48, trill), (1, 0.06)), SWELL))


# Rubber, reeds and springs

def _through(sound, formants):
    return reshape(sound, lambda frequency, _: sum(abs(resonance(frequency, centre, centre / 5)) * frequency
                                                   / (frequency + centre) for centre in formants))


def reed(seconds, pitches, formants, rough=0.01, volume=HELD):
    """A buzzing reed in a body that rings at `formants`: horns, squeakers, party blowers."""
    buzz = tone(glide(seconds, pitches) * drift(seconds, 120, rough), 1 / np.arange(1, 25) ** 0.8)
    return level(shape(_through(buzz + 0.04 * noise(seconds), formants), volume))


def squeak(seconds, pitches):
    return reed(seconds, pitches, (1500, 2700), 0.012, {0: 0.2, 0.25: 1, 0.7: 0.9, 1: 0})


def creak(seconds, rate, body, volume=HELD):
    """Sticking and slipping `rate` times a second on a `body` pitch: slow for a hinge, fast for rubber."""
    slips = pulses(glide(seconds, rate) * drift(seconds, 40, 0.04)) * drift(seconds, 60, 0.2)
    return level(convolve(shape(slips, volume), modes(body, 0.025, {1: 1, 1.7: 0.7, 2.6: 0.4, 3.9: 0.15})))


def boing(seconds, pitches, rate=13, depth=0.14):
    """A spring: a twanging note whose pitch and colour shiver together."""
    shiver = np.sin(TAU * cycles(curve(seconds, [rate * 1.15, rate * 0.85]))) * curve(seconds, [1, 0.6, 0.3])
    pitch = glide(seconds, pitches) * (1 + depth * shiver)
    colour = pitch * curve(seconds, {0: 2, 0.25: 4.5, 1: 5.5}) * (1 + 0.25 * shiver)
    twang = level(sweep(tone(pitch, 1 / np.arange(1, 16)), colour, 0.8)) + 0.9 * level(tone(pitch, (1, 0.3)))
    return level(shape(twang, {0: 1, 0.3: 0.6, 0.7: 0.18, 1: 0}))


def motor(seconds, pitches, volume=HELD):
    pitch = glide(seconds, pitches) * drift(seconds, 20, 0.008)
    hum = level(tone(pitch, (1, 0.8, 0.6, 0.3, 0.25, 0.1, 0.08))) + 0.3 * level(sweep(noise(seconds), pitch * 7, 1))
    return level(shape(hum * (1 + 0.45 * tone(pitch / 9)), volume))


# Things made of many small events

def crackle(seconds, density, low, high, volume=HELD, ring=0.006):
    """`density` tiny snaps a second, a few strong and many weak, each ringing somewhere from `low` to `high`."""
    chance = curve(seconds, density) * np.maximum(drift(seconds, 45, 0.7), 0.1) * seconds / samples(seconds)
    envelope = curve(seconds, volume)

    def grains(pitch):
        snaps = (rng.rand(len(chance)) < chance / 16) * np.minimum(rng.pareto(2, len(chance)) + 0.15, 2.5)
        return convolve(snaps * envelope, modes(pitch, ring, {1: 1, 1.37: -0.7, 1.9: 0.4}))

    return level(mix(*map(grains, np.geomspace(low, high, 16)), tick(np.sqrt(low * high)) * 0.03 * envelope[0]))


def foil(seconds, density, low, high, volume):
    """Crackle over the hiss of the sheet sliding on itself."""
    hiss = shape(bandpass(noise(seconds), low, high) * drift(seconds, 70, 0.45), volume)
    return level(lowpass(mix(crackle(seconds, density, low, high, volume, 0.009), level(hiss) * 0.3), 9000))


def snap(pitch):
    """Something brittle giving way: two small cracks, then the break."""
    crack = mix(level(modes(pitch, 0.04, {0.45: 0.7, 1: 1, 1.7: 0.8, 2.8: 0.6})), tick(pitch * 2.2, 0.035))
    return level(mix(tick(pitch * 2.5) * 0.3, at(0.009, tick(pitch * 1.8) * 0.4), at(0.021, crack)))


def eggshell(seconds=0.2):
    return level(mix(snap(1500), at(0.04, crackle(seconds, [420, 90], 1400, 4800, [1, 0.7, 0.1]) * 0.6)))


def shake(pitch, seconds=0.11):
    """Beads thrown once against the wall of a rattle."""
    return crackle(seconds, [3500, 1800, 300], pitch * 0.7, pitch * 1.5, {0: 0.25, 0.2: 1, 1: 0}, 0.004)


def roll(seconds, rate, body, volume=HELD):
    """Something not quite round, turning `rate` times a second."""
    rumble = crackle(seconds, 900, body * 0.6, body * 1.8, volume, 0.03)[:samples(seconds)]
    return level(fade(rumble * vibrato(seconds, rate, 0.6)))


def swishes(gap, pitches, fall=0.75):
    """One swish at each pitch, to and fro, each `fall` times as loud as the last."""
    return level(every(gap, [whoosh(gap * 1.15, [pitch * 0.6, pitch * 1.2, pitch * 0.7]) * fall ** n
                             for n, pitch in enumerate(pitches)]))

"""Curves, oscillators, filters and mixing."""

import numpy as np
from scipy import interpolate, ndimage, signal

RATE = 44100
TAU = 2 * np.pi

rng = np.random.RandomState()  # Seeded afresh for each recipe, from its file's name.


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def decibels(gain):
    return 20 * np.log10(np.maximum(gain, 1e-9))


def gain_of(decibel):
    return 10 ** (decibel / 20)


def key_of(note):
    """The MIDI key of a name such as "C4" or "F#5"."""
    return "C.D.EF.G.A.B".index(note[0]) + note.count("#") - note.count("b") + 12 * (int(note[-1]) + 1)


def hertz(pitch):
    return 440 * 2 ** ((key_of(pitch) - 69) / 12) if isinstance(pitch, str) else pitch


def curve(seconds, points, scale=float):
    """A smooth line through one value, a list of evenly spaced values, or {fraction of the time: value}."""
    if not isinstance(points, (list, dict)):
        points = [points, points]
    if isinstance(points, list):
        points = dict(zip(np.linspace(0, 1, len(points)), points))
    line = interpolate.PchipInterpolator(list(points), [scale(value) for value in points.values()])
    return line(np.linspace(0, 1, samples(seconds)))


def glide(seconds, pitches):
    """A curve of pitch, even to the ear. An array is one already."""
    if isinstance(pitches, np.ndarray):
        return pitches
    return np.exp(curve(seconds, pitches, lambda pitch: np.log(hertz(pitch))))


def cycles(frequency):
    return np.cumsum(frequency) / RATE


def vibrato(seconds, rate, depth):
    """A factor that swings round 1."""
    return 1 + curve(seconds, depth) * np.sin(TAU * cycles(curve(seconds, rate)))


def drift(seconds, rate, depth):
    """A factor that wanders round 1, turning about `rate` times a second."""
    return 1 + depth * curve(seconds, list(rng.randn(2 + int(seconds * rate))))


def tone(frequency, harmonics=(1,)):
    """An oscillator that follows a curve of pitch, with its harmonics at the given strengths."""
    phase = TAU * cycles(frequency)
    return sum(strength * np.sin(n * phase) * (n * frequency < 16000) for n, strength in enumerate(harmonics, 1))


def pulses(rate):
    """Single clicks, as many a second as the curve says, the first at once."""
    return np.diff(np.floor(cycles(rate)), prepend=-1)


def noise(seconds):
    return rng.randn(samples(seconds))


def modes(pitch, ring, partials):
    """A struck body. `partials` maps frequency ratios to strengths; the lowest dies away in `ring` seconds."""
    time = clock(ring)
    return fade(sum(strength * np.sin(TAU * hertz(pitch) * ratio * time) * np.exp(-6 * time / ring * ratio ** 0.6)
                    for ratio, strength in partials.items() if hertz(pitch) * ratio < 16000), 0.0004)


def _filter(sound, kind, frequency):
    return signal.sosfilt(signal.butter(2, frequency, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, frequency):
    return _filter(sound, "lowpass", frequency)


def highpass(sound, frequency):
    return _filter(sound, "highpass", frequency)


def bandpass(sound, low, high):
    return _filter(sound, "bandpass", (low, high))


def resonance(frequency, centre, width):
    """The complex gain at `frequency` of a two-pole resonator."""
    return centre ** 2 / (centre ** 2 - frequency ** 2 + 1j * frequency * width)


def reshape(sound, response):
    """A filter that moves: `response(column of frequencies, row of sample numbers)` is its gain."""
    frequencies, times, spectrum = signal.stft(sound, RATE, nperseg=512, noverlap=384)
    moments = np.minimum((times * RATE).astype(int), len(sound) - 1)
    spectrum *= response(np.maximum(frequencies, 1)[:, None], moments)
    return signal.istft(spectrum, RATE, nperseg=512, noverlap=384)[1][:len(sound)]


def sweep(sound, centre, octaves):
    """Keeps a band `octaves` wide round a curve of pitch."""
    return reshape(sound, lambda frequency, moment: np.exp(-2 * (np.log2(frequency / centre[moment]) / octaves) ** 2)
                   / np.sqrt(frequency / 1000))


def convolve(sound, response):
    return signal.fftconvolve(sound, response)


def fade(sound, attack=0.003, release=0.01):
    position = np.arange(len(sound))
    ramp = np.minimum(position / samples(attack), position[::-1] / samples(release))
    return (sound.T * np.sin(np.minimum(ramp, 1) * np.pi / 2) ** 2).T


def shape(sound, points):
    """Gives a sound a curve of volume."""
    return fade(sound * curve(len(sound) / RATE, points))


def decay(sound, attack=0.0005):
    """Lets a sound die away over its own length."""
    return fade(sound * np.exp(np.linspace(0, -5, len(sound))), attack, min(0.01, len(sound) / RATE / 4))


def at(seconds, sound):
    return np.concatenate([np.zeros((samples(seconds), *sound.shape[1:])), sound])


def mix(*sounds):
    total = np.zeros(max(sound.shape for sound in sounds))
    for sound in sounds:
        total[:len(sound)] += sound
    return total


def every(seconds, sounds):
    return mix(*(at(n * seconds, sound) for n, sound in enumerate(sounds)))


def power(sound):
    """Each sample's power as it is heard from a tablet, whose speaker has no bass."""
    heard = highpass(sound, 180)
    heard = heard + 0.6 * signal.lfilter(*signal.butter(1, 1800, "highpass", fs=RATE), heard, axis=0)
    return (heard ** 2).reshape(len(sound), -1).mean(axis=1)


def loudness(sound):
    """The strength of the loudest 0.15 s."""
    return np.sqrt(ndimage.uniform_filter1d(power(sound), samples(0.15), mode="constant").max())


def level(sound):
    return sound / loudness(sound)


def reverberate(sound, amount, seconds):
    """Adds a room, whose highs die first."""
    def room(channel):
        echoes = at(0.012, mix(decay(bandpass(noise(seconds), 200, 2500), 0.01),
                               decay(bandpass(noise(seconds / 2), 2500, 7000), 0.01) * 0.6))
        return mix(channel, convolve(channel, echoes / np.linalg.norm(echoes)) * amount * 0.5)

    return np.apply_along_axis(room, 0, sound)

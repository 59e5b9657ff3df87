"""The decorators that make a recipe a file: trimmed, brought to a common loudness, limited and encoded."""

import subprocess
import wave
import zlib
from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy import ndimage

from jobs import BakeError

from .signals import RATE, fade, gain_of, highpass, level, lowpass, power, reverberate, rng, samples

EFFECT_LOUDNESS = -17  # Decibels, of an effect's loudest moment.
LOOP_LOUDNESS = -14.5  # Decibels, on average: music is played at a tenth of full volume.
CEILING = gain_of(-2.5)  # Leaves room for the encoder's overshoot.


@dataclass
class Recipe:
    path: str
    make: Callable[[], np.ndarray]
    ring_on: Callable[[], np.ndarray] | None = None

    def bake(self, file):
        _write(self._take(self.make), file)

    def uncut(self):
        """An effect before its length is cut and faded, as it would ring on, with the same chance as its bake."""
        return self._take(self.ring_on)

    def _take(self, make):
        rng.seed(zlib.crc32(self.path.encode()))
        return make()


def fade_out_seconds(length):
    """How long the bake fades out an effect of this many seconds at its end."""
    return min(0.3, length / 5)


def cut(effect, seconds):
    """An effect as the bake cuts it to at most `seconds`, faded in and out."""
    effect = effect[:samples(seconds)]
    return fade(effect, 0.001, fade_out_seconds(len(effect) / RATE))


def sound(path, seconds, gain=0, room=0.2):
    """A mono effect of at most `seconds`, `gain` decibels louder than the others, with some `room` round it."""
    def whole(effect):
        effect = lowpass(highpass(effect.reshape(len(effect), -1).mean(axis=1), 70), 11000)
        effect = reverberate(effect, room, 0.5)
        start = np.argmax(abs(effect) > abs(effect).max() * gain_of(-32))
        end = np.flatnonzero(abs(effect) > abs(effect).max() * gain_of(-54))[-1]
        return effect[max(0, start - samples(0.002)):end]

    def finish(effect):
        return _limit(level(cut(effect, seconds)) * gain_of(EFFECT_LOUDNESS + gain), "nearest")

    return lambda recipe: Recipe(path, lambda: finish(whole(recipe())), lambda: whole(recipe()))


def loop(path, gain=0, room=0.0):
    """The recipe answers (sound, seconds); what rings on after `seconds` is wrapped round to the start."""
    def finish(tune, seconds):
        tune = reverberate(highpass(np.concatenate([tune, np.zeros_like(tune[:RATE])]), 55), room, 1.3)
        circle = np.zeros_like(tune[:samples(seconds)])
        for start in range(0, len(tune), len(circle)):
            lap = tune[start:start + len(circle)]
            circle[:len(lap)] += lap
        return _limit(circle / np.sqrt(power(circle).mean()) * gain_of(LOOP_LOUDNESS + gain), "wrap")

    return lambda recipe: Recipe(path, lambda: finish(*recipe()))


def _limit(audio, edges):
    """Ducks smoothly under the ceiling, ahead of each peak."""
    gain = CEILING / np.maximum(abs(audio).reshape(len(audio), -1).max(axis=1), CEILING)
    reach = samples(0.012)
    gain = ndimage.minimum_filter1d(gain, 2 * reach + 1, mode=edges)
    for _ in range(2):
        gain = ndimage.uniform_filter1d(gain, reach, mode=edges)
    return (audio.T * gain).T


def _write(audio, file):
    pcm = np.round(audio * 32767).astype("<i2").tobytes()
    if file.suffix == ".wav":
        with wave.open(str(file), "wb") as out:
            out.setparams((audio.ndim, 2, RATE, 0, "NONE", ""))
            out.writeframes(pcm)
        return
    # Given a real file, lame writes the header that tells a decoder how much padding to drop.
    encoder = subprocess.run(["lame", "--quiet", "-r", "-s", "44.1", "--resample", "44.1", "--noreplaygain", "-V", "3",
                              "-m", "m" if audio.ndim == 1 else "j", "-", file], input=pcm, capture_output=True)
    if encoder.returncode:
        raise BakeError(f"lame: {encoder.stderr.decode()}")

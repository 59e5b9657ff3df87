#!/usr/bin/python3
"""Measures the baked sounds as the game decodes and plays them, and fails if one is faulty.

It hears each file at the volume at which the game plays it, as src/services/sound_control.h gives them, and through a
small speaker as well: a phone's or tablet's, which gives nothing below 300 Hz.
"""

import argparse
import ctypes
import re
import sys
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

import sounds
from synth.master import cut, fade_out_seconds
from synth.signals import RATE, decibels, highpass, loudness, power, samples

PROJECT = Path(__file__).resolve().parents[2]
BUDGET = 7 << 20
READ_MODE = 0x10

SPREAD = 3  # Decibels that an effect as played may lie from the middle of them all.
SMALL_SPEAKER = 300  # Hertz below which it gives nothing.
OVER_MUSIC = 8  # Decibels by which an effect must stand out of the music through a small speaker.
CENTRED = decibels(0.596)  # The mixer plays a mono sound this much softer in each of the two speakers.
PITCHES = (0.1, 0.5, 1, 2)  # At which a scene may play its loop: the egg roll's engine, from standing to turbo.
SLOWED = 8  # Decibels by which a loop may sound softer on a small speaker at another of its pitches than at its own.
ALIKE = 9.5  # Numbered variants whose pictures of sound (below) are less far apart than this are hard to tell apart.
STILL_LOUD = -1  # Decibels from its loudness that an effect may not reach any more once the bake fades it out,
HEARD_AT_ONCE = 0.02  # measured over this many seconds: about as long as a click, or as the start of a syllable.
TAKEN = -6  # Decibels that the bake's fade or cut takes off an effect where it must have died away by itself,
DIED_AWAY = -15  # to this far under its loudest note, a note measured over
NOTE = 0.05  # this many seconds: about as long as a sound must last to be heard as a note.


class SoundInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64),
                *((name, ctypes.c_int) for name in ("rate", "channels", "format", "sections", "seekable"))]


def decode(file):
    """Frames by channels, or None unless libsndfile reads sound at our rate from the file."""
    library, info = ctypes.CDLL("libsndfile.so.1"), SoundInfo()
    library.sf_open.restype = ctypes.c_void_p
    handle = ctypes.c_void_p(library.sf_open(bytes(file), READ_MODE, ctypes.byref(info)))
    if not handle:
        return None
    audio = np.zeros((info.frames, info.channels))
    count = library.sf_readf_double(handle, ctypes.c_void_p(audio.ctypes.data), ctypes.c_int64(info.frames))
    library.sf_close(handle)
    return audio[:count] if count and info.rate == RATE else None


class Volumes:
    """How loud the game plays each file, read from its code: music, loops that scenes start, and effects by key."""

    def __init__(self, source):
        text = (source / "services/sound_control.h").read_text()
        kinds = dict(re.findall(r"\b(music|loop|effect)Volume = ([\d.]+)", text))
        declared = re.search(r"\beffectVolumes\{(.*)\};", text)
        if len(kinds) != 3 or not declared:
            raise SystemExit("cannot read the game's volumes from src/services/sound_control.h")
        self.music, self.loop, self.effect = (decibels(float(kinds[kind])) for kind in ("music", "loop", "effect"))
        keys = {}
        for code in source.rglob("*.[ch]*"):
            for key, path in re.findall(r'\{"([^"]+)",\s*"(Assets/Sounds/[^"]+)"\}', code.read_text()):
                keys.setdefault(key, set()).add(path)
        self.keyed = set().union(*keys.values())
        self.own = {}
        for key, volume in re.findall(r'\{"([^"]+)", ([\d.]+)\}', declared[1]):
            if key not in keys:
                raise SystemExit(f"the key {key} of src/services/sound_control.h names no sound")
            self.own.update(dict.fromkeys(keys[key], decibels(float(volume))))

    def of(self, path, loops):
        if loops:
            return self.loop if path in self.keyed else self.music
        return self.own.get(path, self.effect)


def small_speaker(audio):
    """Each sample's power, heard from a speaker without anything under 300 Hz."""
    return power(highpass(audio, SMALL_SPEAKER))


def loudest(strength):
    return decibels(np.sqrt(ndimage.uniform_filter1d(strength, samples(0.15), mode="constant").max()))


def steady(strength):
    return decibels(np.sqrt(strength.mean()))


def repitched(audio, pitch, seconds=10):
    """A loop as the mixer plays it at another pitch, for some seconds."""
    place = np.arange(samples(seconds)) * pitch % len(audio)
    return np.array([np.interp(place, np.arange(len(audio) + 1), np.r_[channel, channel[:1]]) for channel in audio.T]).T


def _effect_faults(audio):
    size = abs(audio).max(axis=1)
    start = np.argmax(size > size.max() / 100) / RATE
    if start > 0.01:
        yield f"starts after {start * 1000:.0f} ms"
    if size[-samples(0.001):].max() > 0.004:
        yield "ends with a click"


def _loop_faults(audio):
    reach = samples(0.02)
    seam = np.concatenate([audio[-reach:], audio[:reach]])
    kinks = abs(np.diff(seam, 2, axis=0)).max(axis=1)
    join = slice(reach - 3, reach + 1)
    if kinks[join].max() > 1.5 * np.delete(kinks, join).max():
        yield "clicks at its seam"
    if min(side.std() for side in np.split(seam, 2)) < audio.std() / 30:
        yield "has a gap at its seam"


def faults(audio, loops):
    peak = decibels(abs(audio).max())
    if peak > -1:
        yield f"peaks at {peak:.1f} dBFS"
    yield from _loop_faults(audio) if loops else _effect_faults(audio)


def picture(audio, bands=24, moments=24):
    """Decibels in bands of a third of an octave or so, at moments spread over the sound's length."""
    edges = np.geomspace(100, 11000, bands + 1)
    frequencies, _, spectrum = signal.stft(audio.mean(axis=1), RATE, nperseg=1024, noverlap=768)
    strength = abs(spectrum) ** 2
    banded = np.array([strength[(low <= frequencies) & (frequencies < high)].sum(axis=0)
                       for low, high in zip(edges[:-1], edges[1:])])
    banded = 10 * np.log10(banded + 1e-12)
    banded = np.maximum(banded - banded.max(), -50)
    columns = np.linspace(0, banded.shape[1] - 1, moments)
    return np.array([np.interp(columns, np.arange(banded.shape[1]), row) for row in banded])


def alike_faults(heard):
    """Files whose names differ only by a number are variants, and each must sound like itself."""
    families = {}
    for path, audio in heard.items():
        families.setdefault(re.sub(r"-?\d+(\.\w+)$", r"\1", path).lower(), []).append(path)
    for family in families.values():
        pictures = {path: picture(heard[path]) for path in family}
        for n, first in enumerate(family):
            for second in family[n + 1:]:
                apart = np.sqrt(np.mean((pictures[first] - pictures[second]) ** 2))
                if apart < ALIKE:
                    yield f"{second} is hard to tell from {first}: {apart:.1f} dB apart, of {ALIKE} at least"


def choked(whole, seconds):
    """How far under its loudest note an uncut take is at its loudest where the bake's fade or cut, at a length of
    `seconds`, takes 6 dB or more off: decibels, and the moment in seconds."""
    gain = cut(np.ones(len(whole)), seconds)
    fading = len(gain) - samples(fade_out_seconds(len(gain) / RATE))
    left = np.r_[gain[fading:], np.zeros(len(whole) - len(gain))]
    taken = fading + np.flatnonzero(decibels(left) <= TAKEN)
    notes = ndimage.uniform_filter1d(power(whole), samples(NOTE), mode="constant")
    there = taken[np.argmax(notes[taken])]
    return decibels(np.sqrt(notes[there] / notes.max())), there / RATE


def cut_faults(module, name, seconds):
    """Whether the bake's fade or its length cap, rather than the sound itself, ends the effect.

    The effect is heard as it would ring on, uncut. Wherever the fade or the cut takes 6 dB or more off, even its
    loudest note there must lie far under its loudest note of all: a chord still swelling when the file ends is choked,
    however soft one moment of it reads, as where an ocarina's vibrato dips. A click, or the start of a syllable, lasts
    about a fiftieth of a second, so where the bake fades out an effect that rings past its length, it must also be
    under its loudness over that short a stretch: over a longer one the last ticks of a clockwork, cut off at full
    strength, would average with the silence between them and seem to have died away already.
    """
    whole = sounds.recipe(module, name).uncut()
    if (there := choked(whole, seconds))[0] > DIED_AWAY:
        yield (f"is {there[0]:+.1f} dB from its loudest note at {there[1]:.2f} s, where the bake's fade or cut takes "
               f"{-TAKEN} dB or more off, of {DIED_AWAY} at most: lengthen it where it should ring on, or let it die "
               f"away by itself within {seconds} s")
        return
    if len(whole) > (kept := samples(seconds)):
        ticks = ndimage.uniform_filter1d(power(whole[:kept]), samples(HEARD_AT_ONCE), mode="constant")
        fading = kept - samples(fade_out_seconds(seconds))
        if (left := decibels(np.sqrt(ticks[fading:].max()) / loudness(whole[:kept]))) > STILL_LOUD:
            yield (f"is {left:+.1f} dB from its loudness where the bake fades it out to end it at {seconds} s, of "
                   f"{STILL_LOUD} at most: let it die away by itself")


def level_faults(played, music, loops):
    """Effects as the game plays them must be about equally loud, and stand out of the music on a small speaker."""
    middle = np.median([level for level, _ in played.values()])
    for path, (level, small) in played.items():
        if abs(level - middle) > SPREAD:
            yield f"{path} is played at {level:.1f} dB, {level - middle:+.1f} from the middle of effects, of ±{SPREAD}"
        if small - music < OVER_MUSIC:
            yield f"{path} stands {small - music:.1f} dB out of the music on a small speaker, of {OVER_MUSIC} at least"
    for path, strengths in loops.items():
        for pitch, strength in strengths.items():
            if strength < strengths[1] - SLOWED:
                yield (f"{path} at {pitch} times its pitch is {strength - strengths[1]:.1f} dB from its own on a "
                       f"small speaker, of -{SLOWED} at least")
            if strength < music:
                yield f"{path} at {pitch} times its pitch is {music - strength:.1f} dB under the music, on a phone"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sources", type=Path, default=PROJECT / "media")
    parser.add_argument("--code", type=Path, default=PROJECT / "src")
    parser.add_argument("--out", type=Path, default=PROJECT / "build/media")
    options = parser.parse_args()
    volumes = Volumes(options.code)

    found, heard, twins, size = [], {}, {}, 0
    played, music, scene_loops = {}, [], {}
    for module, name, path, loops, seconds in sounds.recipes(options.sources / "sounds"):
        audio = decode(options.out / path)
        if audio is None:
            found.append(f"{path} is missing, or is not sound at {RATE} Hz")
            continue
        found += [f"{path} {fault}" for fault in faults(audio, loops)]
        if (twin := twins.setdefault(audio.tobytes(), path)) != path:
            found.append(f"{path} is the same as {twin}")
        size += (options.out / path).stat().st_size
        heard[path] = audio
        volume = volumes.of(path, loops)
        centred = CENTRED if audio.shape[1] == 1 else 0
        if not loops:
            played[path] = decibels(loudness(audio)) + volume, loudest(small_speaker(audio)) + volume + centred
            found += [f"{path} {fault}" for fault in cut_faults(module, name, seconds)]
        elif path in volumes.keyed:
            scene_loops[path] = {pitch: steady(small_speaker(repitched(audio, pitch))) + volume + centred
                                 for pitch in PITCHES}
        else:
            music.append(steady(small_speaker(audio)) + volume)
    found += level_faults(played, max(music), scene_loops)
    found += alike_faults({path: audio for path, audio in heard.items() if path not in scene_loops})
    if not 0 < size <= BUDGET:
        found.append(f"the sounds take {size} bytes, of {BUDGET} allowed")
    print(*found, f"{len(heard)} sounds, {size / (1 << 20):.1f} MiB, {len(found)} faults", sep="\n")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Measures the baked sounds as the game decodes them, and fails if one is faulty."""

import argparse
import ctypes
import sys
from pathlib import Path

import numpy as np

import sounds
from synth.master import EFFECT_LOUDNESS
from synth.signals import RATE, decibels, loudness, samples

PROJECT = Path(__file__).resolve().parents[2]
BUDGET = 7 << 20
READ_MODE = 0x10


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


def _effect_faults(audio):
    size = abs(audio).max(axis=1)
    start = np.argmax(size > size.max() / 100) / RATE
    if start > 0.01:
        yield f"starts after {start * 1000:.0f} ms"
    if size[-samples(0.001):].max() > 0.004:
        yield "ends with a click"
    excess = decibels(loudness(audio)) - EFFECT_LOUDNESS
    if not -8 < excess < 2:
        yield f"is {excess:+.1f} dB from the common loudness"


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


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sources", type=Path, default=PROJECT / "media")
    parser.add_argument("--out", type=Path, default=PROJECT / "build/media")
    options = parser.parse_args()

    found, heard, size = [], {}, 0
    for _, _, path, loops in sounds.recipes(options.sources / "sounds"):
        audio = decode(options.out / path)
        if audio is None:
            found.append(f"{path} is missing, or is not sound at {RATE} Hz")
            continue
        found += [f"{path} {fault}" for fault in faults(audio, loops)]
        if (twin := heard.setdefault(audio.tobytes(), path)) != path:
            found.append(f"{path} is the same as {twin}")
        size += (options.out / path).stat().st_size
    if not 0 < size <= BUDGET:
        found.append(f"the sounds take {size} bytes, of {BUDGET} allowed")
    print(*found, f"{len(heard)} sounds, {size / (1 << 20):.1f} MiB, {len(found)} faults", sep="\n")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

"""Sampled instruments, played by FluidSynth from lists of notes or from ABC scores."""

import ctypes
import math
import subprocess
import tempfile
from contextlib import contextmanager
from functools import cache
from pathlib import Path

import numpy as np

from jobs import BakeError

from . import midi
from .midi import Note
from .signals import key_of, level, lowpass, mix, rng, samples

SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
RELEASE = 1.5  # Seconds that an instrument may ring after its last note.

# (bank, program)
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = ((0, program) for program in range(8, 14))
PIZZICATO, HARP, KALIMBA, APPLAUSE, DRUMS = (0, 45), (0, 46), (0, 108), (0, 126), (128, 0)

MELLOWED = {GLOCKENSPIEL: 3500, DRUMS: 7000}  # Hertz above which these would be shrill.
LATE = {PIZZICATO: 0.02}  # Seconds that these take to speak, and so must play early.


@cache
def _library():
    library = ctypes.CDLL("libfluidsynth.so.3")
    library.new_fluid_settings.restype = library.new_fluid_synth.restype = ctypes.c_void_p
    for severity in (2, 3):  # It warns that a synthesiser without a piano has no default instrument.
        library.fluid_set_log_function(severity, None, None)
    return library


@contextmanager
def _sampler(instrument):
    """A synthesiser that has decoded one instrument only; the command-line player spends a second on its piano."""
    fluid = _library()
    settings = ctypes.c_void_p(fluid.new_fluid_settings())
    for name, value in {"dynamic-sample-loading": 1, "lock-memory": 0, "reverb.active": 0, "chorus.active": 0}.items():
        fluid.fluid_settings_setint(settings, f"synth.{name}".encode(), value)
    synth = ctypes.c_void_p(fluid.new_fluid_synth(settings))
    try:
        font = fluid.fluid_synth_sfload(synth, bytes(SOUNDFONT), 0)
        if font < 0 or fluid.fluid_synth_program_select(synth, 0, font, *instrument) < 0:
            raise BakeError(f"cannot load instrument {instrument} of {SOUNDFONT}")
        yield fluid, synth
    finally:
        fluid.delete_fluid_synth(synth)
        fluid.delete_fluid_settings(settings)


def _perform(instrument, notes):
    events = sorted([(samples(note.start), note.velocity, note.key) for note in notes]
                    + [(samples(note.end), 0, note.key) for note in notes])
    stereo = np.zeros((events[-1][0] + samples(RELEASE), 2), np.float32)
    with _sampler(instrument) as (fluid, synth):
        for (start, velocity, key), end in zip(events, [event[0] for event in events[1:]] + [len(stereo)]):
            fluid.fluid_synth_noteon(synth, 0, key, velocity)
            buffer = ctypes.c_void_p(stereo[start:].ctypes.data)
            fluid.fluid_synth_write_float(synth, end - start, buffer, 0, 2, buffer, 1, 2)
    return level(lowpass(stereo.mean(axis=1, dtype=float), MELLOWED.get(instrument, 10000)))


def play(instrument, notes, step=0.08, hold=1.0, velocities=(80, 95)):
    """Plays "C5 E5+G5 . C6", `step` seconds apart: + makes a chord and . a rest."""
    chords = notes.split()
    strengths = np.linspace(*velocities, len(chords))
    return _perform(instrument, [Note(n * step, n * step + hold, key_of(name), round(strengths[n]))
                                 for n, chord in enumerate(chords) if chord != "." for name in chord.split("+")])


def _read(file):
    with tempfile.NamedTemporaryFile() as compiled:
        report = subprocess.run(["abc2midi", file, "-o", compiled.name], capture_output=True, text=True)
        if report.returncode or "Error" in report.stdout or "Warning" in report.stdout:
            raise BakeError(f"{file.name}: {report.stdout}")
        return midi.read(Path(compiled.name).read_bytes())


class Scores:
    """Plays the ABC files of a folder, by name. Voices start out equally loud, so MIDI volume and pan are the mix."""

    def __init__(self, recipe_file):
        self.folder = Path(recipe_file).with_name("scores")

    def __call__(self, name, swing=0.5):
        """(stereo sound, seconds that its bars last). `swing` is where in the beat the second quaver falls."""
        voices, beat = _read(self.folder / f"{name}.abc")

        def seconds(beats):
            return beat * (beats // 1 + np.interp(beats % 1, (0, 0.5, 1), (0, swing, 1)))

        def by_hand(note, early):
            start = max(0, seconds(note.start) - early) + rng.uniform(0, 0.005)
            return Note(start, seconds(note.end) - early, note.key, min(127, note.velocity + rng.randint(-5, 6)))

        def stem(voice):
            angle = voice.pan / 128 * np.pi / 2
            instrument = voice.bank, voice.program
            sound = _perform(instrument, [by_hand(note, LATE.get(instrument, 0)) for note in voice.notes])
            return np.outer(sound * (voice.volume / 127) ** 2, (np.cos(angle), np.sin(angle)))

        return mix(*map(stem, voices)), beat * 4 * math.ceil(max(voice.notes[-1].end for voice in voices) / 4)

"""Reads as much of a MIDI file as abc2midi writes: one tempo, and one instrument for each track."""

from dataclasses import dataclass, field
from typing import NamedTuple

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, META = 0x80, 0x90, 0xB0, 0xC0, 0xFF
TEMPO = 0x51
CONTROLS = {0: "bank", 7: "volume", 10: "pan"}
DRUM_CHANNEL, DRUM_BANK = 9, 128


class Note(NamedTuple):
    start: float
    end: float
    key: int
    velocity: int


@dataclass
class Voice:
    """Its notes are timed in beats, and listed as they end."""

    bank: int = 0
    program: int = 0
    volume: int = 127
    pan: int = 64
    notes: list[Note] = field(default_factory=list)


def _number(first, stream):
    """A number of seven bits a byte."""
    value = first & 0x7F
    while first & 0x80:
        first = next(stream)
        value = value << 7 | first & 0x7F
    return value


def _events(track):
    """(tick, status, data bytes); a meta event's data start with its kind."""
    stream, tick = iter(track), 0
    for first in stream:
        tick += _number(first, stream)
        status, data = next(stream), [next(stream)]
        more = _number(next(stream), stream) if status == META else int(status & 0xF0 != PROGRAM)
        yield tick, status, data + [next(stream) for _ in range(more)]


def read(file):
    """(voices, seconds in a beat)"""
    division = int.from_bytes(file[12:14], "big")
    voices, beat, rest = [], 0.5, file[14:]
    while rest:
        end = 8 + int.from_bytes(rest[4:8], "big")
        voice, sounding = Voice(), {}
        for tick, status, data in _events(rest[8:end]):
            kind = status & 0xF0
            if status == META and data[0] == TEMPO:
                beat = int.from_bytes(data[1:], "big") / 1e6
            elif kind == PROGRAM:
                voice.program = data[0]
            elif kind == CONTROL and data[0] in CONTROLS:
                setattr(voice, CONTROLS[data[0]], data[1])
            elif kind == NOTE_ON:
                sounding[data[0]] = tick / division, data[1]
                if status & 0x0F == DRUM_CHANNEL:
                    voice.bank = DRUM_BANK
            elif kind == NOTE_OFF and data[0] in sounding:
                start, velocity = sounding.pop(data[0])
                voice.notes.append(Note(start, tick / division, data[0], velocity))
        if voice.notes:
            voices.append(voice)
        rest = rest[end:]
    return voices, beat

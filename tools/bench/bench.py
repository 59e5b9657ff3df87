#!/usr/bin/python3
"""Measures the game against a floor, a bare SDL loop, and prints each figure beside its goal. Run by scripts/bench."""

import os
import statistics
import subprocess
import time
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "build"
FLOOR = [BUILD / "release/bench-floor", BUILD / "media"]
GAME = [BUILD / "release/bench-play"]


def run(*command):
    """What the program reports, and how long it took to its first frame."""
    report = {"frames": {}}
    start = time.perf_counter()
    # OpenAL's null device mixes on its own thread like a sound card, so the figures include sound on any machine.
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True, env=os.environ | {"ALSOFT_DRIVERS": "null"}) as program:
        for line in program.stdout:
            kind, *values = line.split()
            if kind == "first":
                report["start"] = (time.perf_counter() - start) * 1000
            elif kind == "frames":
                report["frames"][values[0]] = [float(value) for value in values[1:]]
            elif kind in ("memory", "speed"):
                report[kind] = float(values[0])
    if program.returncode != 0:
        raise SystemExit(f"{command[0]} failed")
    return report


def against(value, floor, goal):
    return f"{value:7.1f} = {value / floor:4.1f}x{' ' if value <= floor * goal else '!'}"


def main():
    starts = [(run(*FLOOR, "1")["start"], run(*GAME, "home", "1")["start"]) for _ in range(9)]
    floor_start, start = (statistics.median(column) for column in zip(*starts))
    # The machine's speed drifts over the twelve minutes of the tour, so that the floor is timed before and after it.
    before, home, tour, after = run(*FLOOR, "2000"), run(*GAME, "home", "600"), run(*GAME, "tour"), run(*FLOOR, "2000")
    floor = {
        "memory": statistics.mean((before["memory"], after["memory"])),
        "frames": {"floor": [statistics.mean(pair) for pair in zip(before["frames"]["floor"], after["frames"]["floor"])]},
    }
    _, median, *_ = floor["frames"]["floor"]

    print("Multiples of the floor; ! marks a missed goal.\n")
    print(f"floor's median frame, ms  {before['frames']['floor'][1]:7.1f} before the tour, {after['frames']['floor'][1]:.1f} after")
    print(f"start to first frame, ms  {against(start, floor_start, 1.5)} floor {floor_start:.0f}, goal 1.5x")
    print(f"peak memory at home, MiB  {against(home['memory'], floor['memory'], 1.5)} floor {floor['memory']:.0f}, goal 1.5x")
    print(f"peak memory on tour, MiB  {against(tour['memory'], floor['memory'], 2)} goal 2x")
    print(f"without drawing           {run(*GAME, 'blind')['speed']:7.0f} times real time, goal 200")
    media = sum(file.stat().st_size for file in (BUILD / "media").rglob("*") if file.is_file())
    print(f"baked media, MiB          {media / 2**20:7.1f}, goal 40\n")
    print(f"{'frame times, ms':22} frames  median (1.5x)    99th (3x)        longest (10x)")
    for scene, (count, *times) in (floor["frames"] | tour["frames"]).items():
        print(f"{scene:22} {count:6.0f}", *(against(value, median, goal) for value, goal in zip(times, (1.5, 3, 10))))


if __name__ == "__main__":
    main()

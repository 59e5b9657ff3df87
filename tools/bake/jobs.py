"""Runs the jobs of a bake in parallel, skipping those whose inputs have not changed."""

import hashlib
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A fault in a media source, worded for the person who made it."""


@dataclass
class Job:
    """Makes `outputs` (game paths) by calling `make(out_dir)`, which must be picklable."""

    group: str
    outputs: list[str]
    inputs: list[Path]
    settings: str
    make: Callable[[Path], None]

    def fingerprint(self):
        digest = hashlib.sha1(self.settings.encode())
        for source in self.inputs:
            digest.update(_digest_of(source))
        return digest.hexdigest()

    def stamp(self, out_dir):
        return _stamps(out_dir) / hashlib.sha1(self.outputs[0].encode()).hexdigest()

    def is_fresh(self, out_dir):
        stamp = self.stamp(out_dir)
        return (stamp.exists() and stamp.read_text() == self.fingerprint()
                and all((out_dir / output).exists() for output in self.outputs))


@cache
def _digest_of(source):
    return hashlib.sha1(source.read_bytes()).digest()


def _stamps(out_dir):
    return out_dir.with_name(out_dir.name + "-stamps")


def _run(job, out_dir):
    try:
        for output in job.outputs:
            (out_dir / output).parent.mkdir(parents=True, exist_ok=True)
        job.make(out_dir)
    except BakeError as error:
        return f"{job.outputs[0]}: {error}"
    job.stamp(out_dir).write_text(job.fingerprint())
    return None


def run_all(jobs, out_dir):
    """Brings `out_dir` up to date and answers whether every job succeeded."""
    makers = {}
    for job in jobs:
        for output in job.outputs:
            if makers.setdefault(output, job) is not job:
                raise BakeError(f"{output} is made twice, by {makers[output].group} and by {job.group}")

    _stamps(out_dir).mkdir(parents=True, exist_ok=True)
    stale = [job for job in jobs if not job.is_fresh(out_dir)]
    if not stale:
        return True
    with ProcessPoolExecutor(os.cpu_count()) as pool:
        faults = [fault for fault in pool.map(_run, stale, [out_dir] * len(stale)) if fault]
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"baked {len(stale) - len(faults)} of {len(stale)} changed media")
    return not faults


def remove_strays(jobs, out_dir):
    """Deletes baked files that no source makes any more."""
    wanted = {out_dir / output for job in jobs for output in job.outputs}
    for file in out_dir.rglob("*"):
        if file.is_file() and file not in wanted:
            file.unlink()

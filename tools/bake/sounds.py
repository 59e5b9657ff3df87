"""Finds the recipes under media/sounds. Listing them reads their text only, so an idle bake never loads NumPy."""

import re
import runpy
from functools import cache, partial
from pathlib import Path

from jobs import Job

FOLDER = "Assets/Sounds/"
TOOLS = [Path(__file__), *sorted(Path(__file__).with_name("synth").glob("*.py"))]
RECIPE = re.compile(r'^@(sound|loop)\("([^"]+)"(?:, ([\d.]+))?.*\ndef (\w+)', re.MULTILINE)
SCORE = re.compile(r'\bscore\("([^"]+)"')


@cache
def _definitions(module):
    return runpy.run_path(str(module))


def _bake(module, name, path, out_dir):
    _definitions(module)[name].bake(out_dir / path)


def recipes(root):
    """(module, function name, game path, whether it loops, seconds that an effect may last) for every recipe."""
    for module in sorted(root.glob("*.py")):
        for kind, path, seconds, name in RECIPE.findall(module.read_text()):
            yield module, name, FOLDER + path, kind == "loop", float(seconds or 0)


def recipe(module, name):
    return _definitions(module)[name]


@cache
def _inputs(module):
    scores = sorted(set(SCORE.findall(module.read_text())))
    return [*TOOLS, module, *(module.parent / "scores" / f"{name}.abc" for name in scores)]


def jobs(root, groups):
    if groups and "sounds" not in groups:
        return
    for module, name, path, _, _ in recipes(root):
        yield Job("sounds", [path], _inputs(module), name, partial(_bake, module, name, path))

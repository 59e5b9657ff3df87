"""Copies what needs no baking: the files under media/files, and the fonts of Debian's packages."""

import shutil
from functools import partial
from pathlib import Path

from jobs import BakeError, Job

SYSTEM_FONTS = Path("/usr/share/fonts")
FONTS = {
    "Roboto-Bold.ttf": "Roboto-Bold.ttf",
    "Roboto-Regular.ttf": "Roboto-Regular.ttf",
    "ZorezeVevuBold.ttf": "ComicNeue-Bold.otf",
    "Monospace-Bold.ttf": "DejaVuSansMono-Bold.ttf",
}


def _copy(source, path, out_dir):
    shutil.copyfile(source, out_dir / path)


def _font(name):
    for found in sorted(SYSTEM_FONTS.rglob(name)):
        return found
    raise BakeError(f"the font {name} is not installed")


def jobs(root, groups):
    if groups and "files" not in groups:
        return
    sources = {path: _font(name) for path, name in FONTS.items()}
    sources |= {file.relative_to(root).as_posix(): file for file in sorted(root.rglob("*")) if file.is_file()}
    for path, source in sources.items():
        yield Job("files", [path], [source], "", partial(_copy, source, path))

"""Reads the bake.toml of each folder of drawings into jobs."""

import itertools
import math
import re
import tomllib
from dataclasses import dataclass
from pathlib import Path, PurePosixPath

from drawing import Drawing, save_png
from jobs import BakeError, Job
from sheets import Frame, Sheet

TOOLS = [Path(__file__).with_name(name) for name in ("pictures.py", "drawing.py")]
SHEET_TOOLS = TOOLS + [Path(__file__).with_name(name) for name in ("sheets.py", "packing.py")]


@dataclass
class Picture:
    """`files` maps game paths to multiples of the base size; several drawings lie side by side."""

    drawings: list[Drawing]
    size: tuple[float, float]
    files: dict[str, int]
    silhouette: str | None
    base_line: int | None

    def bake(self, out_dir):
        from PIL import Image

        for path, scale in self.files.items():
            width, height = (math.ceil(side) * scale for side in self.size)
            picture = Image.new("RGBA", (width * len(self.drawings), height))
            for column, drawing in enumerate(self.drawings):
                picture.paste(drawing.render(width, height), (column * width, 0))
            if self.base_line:
                picture = _stood_on(self.base_line * scale, picture)
            if self.silhouette:
                shape = picture.getchannel("A")
                picture = Image.new("RGBA", picture.size, self.silhouette)
                picture.putalpha(shape)
            if path.endswith(".jpg"):
                picture.convert("RGB").save(out_dir / path, quality=86, subsampling=0, optimize=True)
            else:
                save_png(picture, out_dir / path)


def _stood_on(line, picture):
    """The picture, moved down or up until its lowest solid pixels rest on that line."""
    from PIL import Image

    *_, bottom = picture.getchannel("A").point(lambda alpha: alpha > 127).getbbox()
    moved = Image.new("RGBA", picture.size)
    moved.paste(picture, (0, line - bottom))
    return moved


def jobs(root, groups):
    """The jobs of the named folders of `root`, or of all of them."""
    for manifest in sorted(root.glob("*/bake.toml")):
        if groups and manifest.parent.name not in groups:
            continue
        try:
            entries = tomllib.loads(manifest.read_text())
            for entry in _expand(entries.get("picture", []), entries):
                yield _picture_job(manifest.parent, entry)
            for entry in _expand(entries.get("sheet", []), entries):
                yield _sheet_job(manifest.parent, entry)
        except (tomllib.TOMLDecodeError, KeyError) as error:
            raise BakeError(f"{manifest}: {error!r}") from None


def _expand(entries, named_rows=None):
    """Repeats an entry for every row of its `each`, a list of tables or a table of lists, filling in {names}."""
    for entry in entries:
        rows = entry.get("each", [{}])
        if isinstance(rows, str):
            rows = (named_rows or {})[rows]
        if isinstance(rows, dict):
            rows = [dict(zip(rows, values)) for values in itertools.product(*rows.values())]
        for row in rows:
            yield _fill({key: value for key, value in entry.items() if key != "each"}, row)


def _fill(value, row):
    if isinstance(value, str):
        return re.sub(r"\{(\w+)\}", lambda name: str(row.get(name[1], name[0])), value)
    if isinstance(value, list):
        return [_fill(item, row) for item in value]
    if isinstance(value, dict):
        return {key: _fill(item, row) for key, item in value.items()}
    return value


def _poses(folder, entry):
    """The entry's drawing at `count` moments of its animation. A loop leaves out the end, which is its start."""
    count = entry.get("count", 1)
    steps = max(1, count if entry.get("loop") else count - 1)
    links = {(folder / old).resolve(): (folder / new).resolve() for old, new in entry.get("links", {}).items()}
    return [Drawing((folder / entry["source"]).resolve(), links, entry.get("hide", []), entry.get("show", []),
                    entry.get("time", n / steps)) for n in range(count)]


def _with_twin(entry):
    path = PurePosixPath(entry["path"])
    twin = {str(path.with_stem(path.stem + "-hd")): 2} if entry.get("twin", True) else {}
    return {str(path): entry.get("scale", 1)} | twin


def _inputs(drawings):
    return sorted({file for drawing in drawings for file in drawing.files()})


def _picture_job(folder, entry):
    drawings = _poses(folder, entry)
    inputs = TOOLS + _inputs(drawings)
    picture = Picture(drawings, entry.get("size") or drawings[0].size(), _with_twin(entry), entry.get("silhouette"),
                      entry.get("base_line"))
    return Job(folder.name, list(picture.files), inputs, repr(entry), picture.bake)


def _sheet_job(folder, entry):
    frames = []
    for part in _expand(entry["frames"]):
        drawings = _poses(folder, part)
        size = part.get("size") or drawings[0].size()
        for number, drawing in enumerate(drawings, part.get("first", 1)):
            frames.append(Frame(part["name"] % number if "%" in part["name"] else part["name"],
                                drawing, size, part.get("base_width")))
    pictures = _with_twin(entry)
    descriptors = entry.get("descriptors") or {PurePosixPath(path).stem: scale for path, scale in pictures.items()}
    sheet = Sheet(entry["size"], frames, pictures, descriptors, entry.get("sequences", []))
    inputs = SHEET_TOOLS + _inputs(frame.drawing for frame in frames)
    return Job(folder.name, sheet.outputs(), inputs, repr(entry), sheet.bake)

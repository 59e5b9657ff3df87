"""Lays baked pictures out on a labelled contact sheet; a packed sheet shows as its frames."""

import json
import math
from pathlib import PurePosixPath

from PIL import Image, ImageDraw, ImageFont

from files import SYSTEM_FONTS

WIDTH, LABEL = 1800, 22
PAPERS = ("#cfe3ee", "#bfd6e3")


def _pictures(job, out_dir):
    """(label, picture) for what the job made, at its finest resolution."""
    paths = [path for path in job.outputs if path.endswith((".png", ".jpg"))]
    if not paths:
        return
    picture = Image.open(out_dir / paths[-1]).convert("RGBA")
    descriptors = [path for path in job.outputs if path.endswith(".json")]
    if not descriptors:
        yield "/".join(PurePosixPath(paths[0]).parts[-2:]), picture
        return
    sheet = json.loads((out_dir / descriptors[0]).read_text())
    scale = picture.width // sheet["sheetContentWidth"]
    for frame in sheet["frames"]:
        x, y, width, height = (frame[key] * scale for key in ("x", "y", "width", "height"))
        whole = Image.new("RGBA", (frame.get("sourceWidth", frame["width"]) * scale,
                                   frame.get("sourceHeight", frame["height"]) * scale))
        whole.paste(picture.crop((x, y, x + width, y + height)),
                    (frame.get("sourceX", 0) * scale, frame.get("sourceY", 0) * scale))
        yield f"{PurePosixPath(paths[0]).stem}:{frame['name']}", whole


def write(jobs, out_dir, file, cell, match):
    cells = [(label, picture) for job in jobs for label, picture in _pictures(job, out_dir) if match.search(label)]
    columns = max(1, min(len(cells), WIDTH // cell))
    page = Image.new("RGB", (columns * cell, max(1, math.ceil(len(cells) / columns)) * (cell + LABEL)), "white")
    pen = ImageDraw.Draw(page)
    font = ImageFont.truetype(str(next(SYSTEM_FONTS.rglob("Roboto-Regular.ttf"))), 13)
    for index, (label, picture) in enumerate(cells):
        row, column = divmod(index, columns)
        x, y = column * cell, row * (cell + LABEL)
        pen.rectangle((x, y, x + cell, y + cell), PAPERS[(row + column) % 2])
        picture.thumbnail((cell - 8, cell - 8), Image.Resampling.LANCZOS)
        page.paste(picture, (x + (cell - picture.width) // 2, y + (cell - picture.height) // 2), picture)
        pen.text((x + 3, y + cell + 3), label[-cell // 7:], "black", font)
    page.save(file)

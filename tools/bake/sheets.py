"""Bakes a sheet: trims its frames, packs them, and writes the pictures and their descriptors."""

import json
import math
from dataclasses import dataclass
from pathlib import PurePosixPath

from drawing import Drawing, save_png
from packing import pack

GAP = 2


@dataclass
class Frame:
    name: str
    drawing: Drawing
    size: tuple[float, float]
    base_width: int | None = None


@dataclass
class Sheet:
    """`pictures` maps game paths, and `descriptors` file stems, to multiples of the base size."""

    size: tuple[int, int]
    frames: list[Frame]
    pictures: dict[str, int]
    descriptors: dict[str, int]
    sequences: list[dict]

    def outputs(self):
        return [*self.pictures, *map(self._descriptor_path, self.descriptors)]

    def bake(self, out_dir):
        from PIL import Image

        frames = sorted(self.frames, key=lambda frame: frame.name + ".png")
        finest = max(self.pictures.values())
        renders = [_render(frame, finest) for frame in frames]
        trims = [_trim(frame, render, finest) for frame, render in zip(frames, renders)]

        # Frames that look the same share one cell.
        looks = [(trim, render.size, render.tobytes()) for trim, render in zip(trims, renders)]
        owners = sorted({looks.index(look) for look in looks})
        cells = [(trims[n][2] + GAP, trims[n][3] + GAP) for n in owners]
        corners, width, height = pack(cells, *self.size)
        places = {n: (x + GAP // 2, y + GAP // 2) for n, (x, y) in zip(owners, corners)}
        if (width, height) != tuple(self.size):
            print(f"{self.outputs()[0]} grew from {self.size[0]}x{self.size[1]} to {width}x{height}")

        for path, scale in self.pictures.items():
            picture = Image.new("RGBA", (width * scale, height * scale))
            for n, (x, y) in places.items():
                left, top, w, h = (value * scale for value in trims[n])
                render = renders[n] if scale == finest else _render(frames[n], scale)
                margin = scale * GAP // 2
                picture.paste(_with_margin(render, (left, top, left + w, top + h), margin),
                              (x * scale - margin, y * scale - margin))
            save_png(picture, out_dir / path)

        for stem, scale in self.descriptors.items():
            records = [_record(frame, trim, places[looks.index(look)], scale)
                       for frame, trim, look in zip(frames, trims, looks)]
            descriptor = {"sheetContentWidth": width * scale, "sheetContentHeight": height * scale, "frames": records}
            if sequences := self._sequences(stem, [frame.name for frame in frames]):
                descriptor["sequenceData"] = sequences
            (out_dir / self._descriptor_path(stem)).write_text(json.dumps(descriptor, indent=1))

    def _descriptor_path(self, stem):
        return str(PurePosixPath(next(iter(self.pictures))).with_name(stem + ".json"))

    def _sequences(self, stem, names):
        """A sequence plays every frame in the order of the manifest; by default only the first descriptor has it."""
        played = [names.index(frame.name) + 1 for frame in self.frames]
        return [{"name": entry["name"], "frames": played, "time": entry["time"], "loopCount": entry["loops"]}
                for entry in self.sequences if stem in entry.get("descriptors", list(self.descriptors)[:1])]


def _render(frame, scale):
    return frame.drawing.render(*(math.ceil(side) * scale for side in frame.size))


def _trim(frame, render, scale):
    """The painted part as (x, y, width, height) in base pixels."""
    if frame.base_width:
        return 0, 0, render.width // scale, render.height // scale
    left, top, right, bottom = render.getchannel("A").getbbox() or (0, 0, 1, 1)
    x, y = left // scale, top // scale
    return x, y, math.ceil(right / scale) - x, math.ceil(bottom / scale) - y


def _with_margin(render, box, margin):
    """Cuts the box out with a margin, smearing the drawing's own edges outwards so that tiles join without a seam."""
    import numpy
    from PIL import Image

    padded = numpy.pad(numpy.asarray(render), ((margin, margin), (margin, margin), (0, 0)), mode="edge")
    return Image.fromarray(padded[box[1]:box[3] + 2 * margin, box[0]:box[2] + 2 * margin])


def _record(frame, trim, place, scale):
    x, y, width, height = (value * scale for value in trim)
    whole = [math.ceil(side * scale) for side in frame.size]
    if frame.base_width and scale == 1:
        width = whole[0] = frame.base_width
    record = {"name": frame.name, "x": place[0] * scale, "y": place[1] * scale, "width": width, "height": height}
    if [x, y, width, height] != [0, 0, *whole]:
        record |= {"sourceX": x, "sourceY": y, "sourceWidth": whole[0], "sourceHeight": whole[1]}
    return record

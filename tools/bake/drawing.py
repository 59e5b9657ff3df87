"""Turns one SVG drawing into pixels: follows its links to other drawings, poses it, renders it."""

import io
import re
import subprocess
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field
from functools import cache
from pathlib import Path

from jobs import BakeError

SVG = "{http://www.w3.org/2000/svg}"
NUMBER = re.compile(r"-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?")
LINK = re.compile(r'href="([^"#]+\.svg)[#"]')

ET.register_namespace("", SVG[1:-1])


@dataclass
class Drawing:
    """An SVG file and the variations with which it is baked."""

    source: Path
    links: dict[Path, Path] = field(default_factory=dict)
    hide: list[str] = field(default_factory=list)
    show: list[str] = field(default_factory=list)
    time: float = 0.0

    def files(self):
        """The drawing's own file and every file that it links to, however indirectly."""
        found = [self.source]
        for file in found:
            for name in _links_in(file):
                if (linked := self._follow(file, name)) not in found:
                    found.append(linked)
        return found

    def size(self):
        root = _parse(self.source)
        return float(root.get("width")), float(root.get("height"))

    def render(self, width, height):
        from PIL import Image

        root = self._linked()
        _pose(root, self.time)
        self._switch(root)
        root.set("preserveAspectRatio", "none")
        done = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height)],
                              input=ET.tostring(root), capture_output=True)
        if done.returncode != 0:
            raise BakeError(f"{self.source.name}: {done.stderr.decode().strip()}")
        return Image.open(io.BytesIO(done.stdout)).convert("RGBA")

    def _follow(self, file, name):
        linked = (file.parent / name).resolve()
        return self.links.get(linked, linked)

    def _linked(self):
        """One document in which each linked file is a definition with ids of its own."""
        prefixes = {file: f"f{n}--" if n else "" for n, file in enumerate(self.files())}
        documents = {file: _parse(file) for file in prefixes}
        for file, document in documents.items():
            for element in document.iter():
                for name, value in element.attrib.items():
                    if name == "id":
                        value = prefixes[file] + value
                    elif name.endswith("href"):
                        target, _, fragment = value.partition("#")
                        owner = self._follow(file, target) if target else file
                        value = f"#{prefixes[owner]}{fragment}"
                    else:
                        value = value.replace("url(#", "url(#" + prefixes[file])
                    element.set(name, value)

        root = documents.pop(self.source)
        definitions = ET.SubElement(root, SVG + "defs")
        for file, document in documents.items():
            inherited = {name: value for name, value in document.attrib.items()
                         if name not in ("width", "height", "viewBox", "id")}
            ET.SubElement(definitions, SVG + "g", inherited, id=prefixes[file]).extend(document)
        ids = {element.get("id") for element in root.iter()}
        for use in root.iter(SVG + "use"):
            if (target := use.get("href", "#")[1:]) and target not in ids:
                raise BakeError(f"{self.source.name} uses #{target.rpartition('--')[2]}, which is not drawn")
        return root

    def _switch(self, root):
        for names, display in ((self.hide, "none"), (self.show, "inline")):
            for name in names:
                named = [e for e in root.iter() if e.get("id", "").rpartition("--")[2] == name]
                if not named:
                    raise BakeError(f"{self.source.name} has no group named {name}")
                for element in named:
                    element.set("display", display)


def save_png(picture, file):
    """Drops the last bit of each colour, which no eye sees and which is an eighth of the file. White stays white."""
    seven_bits = [value & 0xfe | value >> 7 for value in range(256)]
    picture.point(seven_bits * 3 + list(range(256))).save(file)


@cache
def _links_in(file):
    if not file.is_file():
        raise BakeError(f"{file} does not exist")
    return LINK.findall(file.read_text())


def _parse(file):
    try:
        return ET.parse(file).getroot()
    except ET.ParseError as error:
        raise BakeError(f"{file.name}: {error}") from None


def _pose(root, time):
    """Replaces every <animate> and <animateTransform> by its value at `time`, from 0 to 1."""
    for element in root.iter():
        for track in [child for child in element if child.tag in (SVG + "animate", SVG + "animateTransform")]:
            name, value = track.get("attributeName"), _sample(track, time)
            if track.tag == SVG + "animateTransform":
                before = element.get(name, "") if track.get("additive") == "sum" else ""
                value = f"{before} {track.get('type')}({value})"
            element.set(name, value)
            element.remove(track)


def _sample(track, time):
    values = [value.strip() for value in track.get("values").split(";")]
    discrete = track.get("calcMode") == "discrete"
    if "keyTimes" in track.attrib:
        times = [float(key) for key in track.get("keyTimes").split(";")]
    else:
        times = [n / max(1, len(values) - (not discrete)) for n in range(len(values))]
    if len(times) != len(values):
        raise BakeError(f"an animation of {track.get('attributeName')} has {len(values)} values for {len(times)} times")
    key = max(n for n, start in enumerate(times) if start <= time + 1e-9)
    if discrete or key == len(values) - 1:
        return values[key]
    if NUMBER.sub("0", values[key]).count("0") != NUMBER.sub("0", values[key + 1]).count("0"):
        raise BakeError(f"cannot blend '{values[key]}' into '{values[key + 1]}'")
    share = (time - times[key]) / (times[key + 1] - times[key])
    targets = iter(NUMBER.findall(values[key + 1]))
    return NUMBER.sub(lambda start: f" {float(start[0]) * (1 - share) + float(next(targets)) * share:.4f}",
                      values[key]).strip()

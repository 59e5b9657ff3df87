"""Bakes a tiny folder of drawings, and a sound, with the real tool."""

import json
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np
from PIL import Image

BAKE = Path(__file__).resolve().parents[2] / "tools/bake/bake.py"
SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">{}</svg>'
MANIFEST = """
[[picture]]
source = "paint.svg"
path = "paint.jpg"

[[picture]]
source = "other.svg"
path = "other.png"

[[sheet]]
path = "walk.png"
size = [8, 8]
frames = [{ name = "step-%d", source = "walk.svg", count = 3, first = 9 }]
sequences = [{ name = "walk", time = 100, loops = 0 }]
"""


class Bake(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.group, self.out = self.root / "pictures/group", self.root / "out"
        self.group.mkdir(parents=True)
        (self.group / "bake.toml").write_text(MANIFEST)
        self.draw("other", '<circle r="5"/>')
        self.draw("paint", '<rect id="box" y="4" width="6" height="6" fill="red"/>')
        self.draw("walk", '<use href="paint.svg#box"><animate attributeName="x" values="0;10;0"/></use>')

    def draw(self, name, body):
        (self.group / f"{name}.svg").write_text(SVG.format(body))

    def bake(self, *more):
        return subprocess.run([sys.executable, BAKE, "group", "--sources", self.root, "--out", self.out, *more],
                              capture_output=True, text=True)

    def test_a_sheet_is_posed_trimmed_shared_and_grown(self):
        self.assertIn("walk.png grew", self.bake("--contact-sheet", self.root / "contact.png").stdout)
        sheet = json.loads((self.out / "walk.json").read_text())
        ten, eleven, nine = sheet["frames"]
        self.assertEqual(sheet["sequenceData"][0]["frames"], [3, 1, 2])
        self.assertEqual([ten[key] for key in ("sourceX", "sourceY", "width", "sourceWidth")], [10, 4, 6, 20])
        self.assertEqual((nine["x"], nine["y"]), (eleven["x"], eleven["y"]))
        with Image.open(self.out / "walk-hd.png") as twin:
            self.assertEqual(twin.width, 2 * sheet["sheetContentWidth"])
            self.assertEqual(twin.convert("RGBA").getpixel((2 * ten["x"] + 3, 2 * ten["y"] + 3)), (255, 0, 0, 255))
        self.assertTrue((self.root / "contact.png").exists())

    def test_only_what_a_change_reaches_is_baked_again(self):
        self.bake()
        self.assertEqual(self.bake().stdout, "")
        self.draw("paint", '<rect id="box" width="2" height="2"/>')
        self.assertIn("baked 2 of 2", self.bake().stdout)

    def test_a_broken_drawing_fails_the_bake_by_name(self):
        for body in ("<g>", '<use href="paint.svg#nothing"/>'):
            self.draw("other", body)
            done = self.bake()
            self.assertEqual(done.returncode, 1)
            self.assertIn("other.svg", done.stderr)


class Sound(unittest.TestCase):
    def test_the_sound_check_hears_the_take_that_the_bake_writes(self):
        """Chance shapes a rustle and its room, so a check that drew again would measure some other sound."""
        sys.path.insert(0, str(BAKE.parent))
        from synth.master import sound
        from synth.signals import decay, noise

        recipe = sound("rustle.wav", 1.0)(lambda: decay(noise(0.3)))
        file = Path(self.enterContext(tempfile.TemporaryDirectory())) / "rustle.wav"
        recipe.bake(file)
        with wave.open(str(file)) as baked:
            written = np.frombuffer(baked.readframes(baked.getnframes()), "<i2")
        heard = recipe.uncut()
        self.assertEqual(len(heard), len(written))
        self.assertGreater(np.corrcoef(written, heard)[0, 1], 0.99)


if __name__ == "__main__":
    unittest.main()

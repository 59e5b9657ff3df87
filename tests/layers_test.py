"""Checks that each layer includes only what stands above it, and that no headers include each other."""

import graphlib
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[1] / "src"
LAYERS = re.search(r"set\(layers (.*)\)", (SOURCE / "CMakeLists.txt").read_text())[1].split()
PLATFORM = re.compile(r"#include <(SDL|jpeglib|box2d|AL/|sndfile|litehtml|sqlite3|pugixml)")

faults, includes = [], {}
for file in sorted([*SOURCE.rglob("*.h"), *SOURCE.rglob("*.cpp")]):
    name, text = file.relative_to(SOURCE).as_posix(), file.read_text()
    allowed = LAYERS[:LAYERS.index(name.split("/")[0]) + 1]
    includes[name] = re.findall(r'#include "(.*)"', text)
    faults += [f"{name} includes {other}" for other in includes[name] if other.split("/")[0] not in allowed]
    if allowed != ["engine"] and PLATFORM.search(text):
        faults.append(f"{name} reaches past the engine for a platform library")
try:
    graphlib.TopologicalSorter(includes).prepare()
except graphlib.CycleError as cycle:
    faults.append("include cycle: " + " > ".join(cycle.args[1]))
sys.exit("\n".join(faults) or None)

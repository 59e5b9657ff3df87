#!/usr/bin/python3
"""Bakes the sources under media/ into the files that the game loads."""

import argparse
import re
import sys
from pathlib import Path

import files
import pictures
import sounds
from jobs import BakeError, remove_strays, run_all

PROJECT = Path(__file__).resolve().parents[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("groups", nargs="*", help="folders of media/pictures, 'sounds' or 'files' (default: all)")
    parser.add_argument("--sources", type=Path, default=PROJECT / "media")
    parser.add_argument("--out", type=Path, default=PROJECT / "build/media")
    parser.add_argument("--contact-sheet", type=Path, metavar="PNG", help="also lay the groups' pictures out here")
    parser.add_argument("--cell", type=int, default=300, help="pixels for each picture of the contact sheet")
    parser.add_argument("--match", type=re.compile, default="", help="show only labels that match this pattern")
    options = parser.parse_args()
    sources, out_dir = options.sources.resolve(), options.out.resolve()

    try:
        jobs = [*sounds.jobs(sources / "sounds", options.groups), *pictures.jobs(sources / "pictures", options.groups),
                *files.jobs(sources / "files", options.groups)]
        if not run_all(jobs, out_dir):
            return 1
    except BakeError as error:
        print(error, file=sys.stderr)
        return 1
    if not options.groups:
        remove_strays(jobs, out_dir)
    if options.contact_sheet:
        import contact

        contact.write(jobs, out_dir, options.contact_sheet, options.cell, options.match)
    return 0


if __name__ == "__main__":
    sys.exit(main())

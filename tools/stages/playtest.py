"""Runs the playtest tool."""

import json
import os
import subprocess
import tempfile
from pathlib import Path

from campaign import record_of
from curriculum import RESOURCES
from stage_file import compact

PROGRAM = os.environ.get("PLAYTEST", RESOURCES.parent / "build/bin/velmorra-playtest")


def play_stages(*options):
    """The tool's line for each stage, with every play in "detail". Faults also go to standard error."""
    result = subprocess.run([PROGRAM, "stages", "--detail", *map(str, options)], stdout=subprocess.PIPE, text=True)
    if not result.stdout:
        raise RuntimeError(f"{PROGRAM} played nothing")
    return [json.loads(line) for line in result.stdout.splitlines()]


def try_out(number, tuning, plays, seed):
    """The plays of a stage as it would be with this tuning."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, f"{number}.txt").write_text(compact(record_of(number, tuning)), encoding="utf-8")
        [line] = play_stages("--only", number, "--folder", folder, "--plays", plays, "--seed", seed, "--jobs", 1)
    return line["detail"]


def run_script(lines):
    subprocess.run([PROGRAM, "script"], input="\n".join(lines), stdout=subprocess.DEVNULL, text=True, check=True)

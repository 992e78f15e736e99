"""Prints the real game's resident memory in MB on a tour of the map, the garden and a stage.

    xvfb-run -a -s '-screen 0 1280x1067x24' python3 tests/benchmarks/resident_memory.py
"""

import json
import os
import re
import subprocess
import tempfile
import time
from pathlib import Path

BIN = Path(os.environ.get("BUILD_FOLDER", Path(__file__).parents[2] / "build")).resolve() / "bin"
SCREEN_WIDTH = 640
CLEARED = 299
# A drag that flings the map by about a screen, and as many as pass every land.
FLING = (320, 250), (320, 900)
FLINGS = 30


def run(*command, **options):
    return subprocess.run([str(part) for part in command], check=True, capture_output=True, text=True, **options).stdout


def find_buttons(save):
    """Makes the save of a player at the end of the map, and returns the points of the buttons on the tour."""
    run(BIN / "velmorra-playtest", "monkey", "--cleared", CLEARED, "--actions", 1, "--save-dir", save)
    names = ["WorldMap/Garden", "GardenPopup/Close", f"WorldMap/Stage{CLEARED}", "MissionPopup/Play",
             "ThreeMatch/Pause", "PausePopup/Quit"]
    script = "boot\n" + "".join(f"wait 3\ntap {name}\n" for name in names)
    replies = map(json.loads, run(BIN / "velmorra-playtest", "script", "--save-dir", save, input=script).splitlines())
    return [reply["point"] for reply in replies if "point" in reply]


class Game:
    def __init__(self, process):
        self.process = process
        self.window = run("xdotool", "search", "--sync", "--onlyvisible", "--pid", process.pid).split()[0]
        width = re.search(r"WIDTH=(\d+)", run("xdotool", "getwindowgeometry", "--shell", self.window))[1]
        self.zoom = int(width) / SCREEN_WIDTH

    def perform(self, points, seconds):
        moves = [["mousemove", "--window", self.window, round(x * self.zoom), round(y * self.zoom)] for x, y in points]
        run("xdotool", *moves[0], "mousedown", 1, "sleep", 0.1, *moves[-1], "sleep", 0.1, "mouseup", 1)
        time.sleep(seconds)

    def megabytes(self, name="VmRSS"):
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return round(int(re.search(rf"{name}:\s*(\d+)", status)[1]) / 1024)


def tour(game, buttons):
    garden, close, stage, play, pause, leave = buttons
    figures = {}
    time.sleep(12)
    figures["map"] = game.megabytes()
    for place, clicks in [("garden", [garden]), ("stage", [close, stage, play]), ("map_again", [pause, leave])]:
        for point in clicks:
            game.perform([point], 3)
        figures[place] = game.megabytes()
    for _ in range(FLINGS):
        game.perform(FLING, 0.3)
    figures["every_land"] = game.megabytes()
    figures["peak"] = game.megabytes("VmHWM")
    return figures


def main():
    with tempfile.TemporaryDirectory() as folder:
        save, settings = Path(folder, "save"), Path(folder, "offline.json")
        settings.write_text('{"timeServer": "", "daytimeServers": []}')
        buttons = find_buttons(save)
        command = [BIN / "velmorra", "--save-dir", save, "--settings", settings]
        with subprocess.Popen(command, env=os.environ | {"SDL_AUDIODRIVER": "dummy"}) as process:
            try:
                print(json.dumps(tour(Game(process), buttons)))
            finally:
                process.terminate()


if __name__ == "__main__":
    main()

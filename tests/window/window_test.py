"""Checks the real executable from outside, as a player and a desktop meet it. Needs an X display: see .ci/run."""

import contextlib
import ctypes
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ.get("BUILD_FOLDER", Path(__file__).parents[2] / "build")).resolve()
GAME = BUILD / "bin/velmorra"
SCREEN = (640, 1136)
# The editor's screen and two of its cells, in UI units.
EDITOR_WIDTH = 1760
MIDDLE_CELL, NEXT_CELL = (968, 487), (1048, 487)
PATIENCE = 60
# Longer than the intro and both logos.
OPENING_SECONDS = 6


def output_of(*command, **options):
    return subprocess.run([str(part) for part in command], check=True, capture_output=True, text=True,
                          timeout=PATIENCE, **options).stdout


def wait_until(condition, what, patience=PATIENCE):
    deadline = time.monotonic() + patience
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.1)
    return result


def ask_to_close(window):
    """Sends what a window manager sends for the close button."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("sent", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("kind", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 17)]

    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(None))
    message = ClientMessage(type=33, window=int(window), kind=x11.XInternAtom(display, b"WM_PROTOCOLS", 0), format=32)
    message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, ctypes.c_ulong(int(window)), 0, ctypes.c_long(0), ctypes.byref(message))
    x11.XCloseDisplay(display)


def size_of(window):
    geometry = dict(line.split("=") for line in output_of("xdotool", "getwindowgeometry", "--shell", window).split())
    return int(geometry["WIDTH"]), int(geometry["HEIGHT"])


def agree_button():
    """Where the consent screen's button is, in UI units."""
    script = f"wait {OPENING_SECONDS}\ntap logo/Agree\n"
    replies = output_of(BUILD / "bin/velmorra-playtest", "script", input=script).splitlines()
    return json.loads(replies[-1])["point"]


def first_stage_gestures():
    """The screen points of every tap and swap from the goal popup, through the tutorial, to giving the stage up."""
    steps = ["tap MissionPopup/Play", "swap 4 4 4 3", "tap Threematch/TutorialNext", "swap 5 6 6 6",
             "tap Threematch/TutorialNext", "tap ThreeMatch/Pause", "tap PausePopup/Quit"]
    script = "boot\n" + "".join(f"settle\nwait 1\n{step}\n" for step in steps)
    replies = map(json.loads, output_of(BUILD / "bin/velmorra-playtest", "script", input=script).splitlines())
    return [reply.get("points") or [reply["point"]] for reply in replies if reply.keys() & {"point", "points"}]


def editor_buttons(*names):
    script = "".join(f"tap EditorMode/{name}\n" for name in names)
    replies = output_of(BUILD / "bin/velmorra-playtest", "script", "--editor", 1, input=script).splitlines()
    return [json.loads(reply)["point"] for reply in replies]


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.save = self.folder / "velmorra"
        settings = self.folder / "offline.json"
        settings.write_text('{"timeServer": "", "daytimeServers": []}')
        self.options = ["--settings", settings]
        self.environment = {**os.environ, "XDG_DATA_HOME": str(self.folder), "SDL_AUDIODRIVER": "dummy"}
        self.environment.pop("WAYLAND_DISPLAY", None)

    def start(self, program=GAME, **environment):
        """Returns the game and its window."""
        game = self.enterContext(subprocess.Popen([program, *self.options], env=self.environment | environment,
                                                  cwd="/", stderr=subprocess.PIPE, text=True))
        self.addCleanup(game.kill)

        def window():
            if game.poll() is not None:
                self.fail("the game ended: " + game.stderr.read())
            search = ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(game.pid), "--name", "^Velmorra$"]
            return subprocess.run(search, capture_output=True, text=True).stdout.strip()

        return game, wait_until(window, "the window")

    def stored(self):
        with contextlib.closing(sqlite3.connect(self.save / "prefs.db")) as store:
            return dict(store.execute("SELECT key, value FROM prefs"))

    def assert_ends_cleanly(self, game):
        _, log = game.communicate(timeout=PATIENCE)
        self.assertEqual(game.returncode, 0, log)
        self.assertNotIn("error", log)
        return log

    def assert_refuses(self, reason, *options, program=GAME, **environment):
        result = subprocess.run([program, *self.options, *options], env=self.environment | environment,
                                capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf"\Avelmorra: .*{reason}.*\n\Z")

    def test_help_and_version_need_no_display(self):
        self.assertIn("--save-dir", output_of(GAME, "--help", env={}))
        self.assertRegex(output_of(GAME, "--version", env={}), r"^Velmorra \d+\.\d+")

    def test_says_in_one_line_why_it_cannot_start(self):
        self.assert_refuses("no display", DISPLAY="")
        self.assert_refuses("display", DISPLAY=":9876")
        self.assert_refuses("save folder", "--save-dir", "/proc/velmorra")
        (self.folder / "bin").mkdir()
        self.assert_refuses("resources are missing", program=shutil.copy(GAME, self.folder / "bin"))

    def test_a_second_copy_leaves_the_first_running(self):
        game, window = self.start()
        self.assert_refuses("already running")
        ask_to_close(window)
        self.assert_ends_cleanly(game)

    def test_signals_quit_cleanly_even_while_minimised(self):
        for number in signal.SIGINT, signal.SIGTERM:
            game, window = self.start()
            if number == signal.SIGTERM:
                output_of("xdotool", "windowunmap", "--sync", window)
            game.send_signal(number)
            self.assert_ends_cleanly(game)

    def test_runs_with_no_sound_device_and_no_opengl(self):
        game, _ = self.start(SDL_AUDIODRIVER="none", SDL_RENDER_DRIVER="software")
        time.sleep(OPENING_SECONDS)
        game.terminate()
        self.assertIn("without sound", self.assert_ends_cleanly(game))

    def test_an_installation_runs_wherever_it_is_moved(self):
        output_of("cmake", "--install", BUILD, "--prefix", self.folder / "first")
        prefix = (self.folder / "first").rename(self.folder / "second")
        game, _ = self.start(prefix / "bin/velmorra")
        game.terminate()
        self.assert_ends_cleanly(game)

    def test_clicks_land_in_a_letterboxed_window(self):
        x, y = agree_button()
        game, window = self.start()
        width, height = size_of(window)
        self.assertAlmostEqual(width / height, SCREEN[0] / SCREEN[1], places=2)

        # Half size, with a bar of 340 pixels on either side.
        output_of("xdotool", "windowmove", window, 0, 0, "windowsize", "--sync", window, 1000, SCREEN[1] // 2)

        def agreed():
            output_of("xdotool", "mousemove", "--window", window, round(340 + x / 2), round(y / 2), "click", 1)
            return self.stored().get("agreedprivacy") == 1

        wait_until(agreed, "the click on the agree button")
        wait_until(lambda: len(self.stored()) > 1, "the game scene")
        game.terminate()
        self.assert_ends_cleanly(game)

    def test_a_new_player_agrees_and_swaps_with_the_mouse(self):
        agree, gestures = agree_button(), first_stage_gestures()
        game, window = self.start()
        output_of("xdotool", "windowmove", window, 0, 0)
        zoom = size_of(window)[0] / SCREEN[0]
        events = self.save / "analytics.jsonl"

        def perform(points):
            moves = [["mousemove", "--window", window, round(x * zoom), round(y * zoom)] for x, y in points]
            output_of("xdotool", *moves[0], "mousedown", 1, "sleep", 0.1, *moves[-1], "sleep", 0.1, "mouseup", 1)
            time.sleep(0.8)

        def agreed():
            perform([agree])
            return self.stored().get("agreedprivacy") == 1

        # The tutorial covers the pause button until both of its swaps are made. A gesture that comes too early
        # does nothing, and gets its turn in the next round.
        def gave_up():
            for gesture in gestures:
                perform(gesture)
            return events.exists() and "FailCount" in events.read_text()

        wait_until(agreed, "the click on the agree button")
        wait_until(gave_up, "the way through the tutorial", 3 * PATIENCE)
        game.terminate()
        self.assert_ends_cleanly(game)

    def test_the_editor_refuses_a_stage_or_set_out_of_range(self):
        for options in ["--editor", "0"], ["--editor", "10001"], ["--editor", "1", "--set", "26"]:
            result = subprocess.run([GAME, *options], env={}, capture_output=True, text=True, timeout=PATIENCE)
            self.assertNotEqual(result.returncode, 0)
            self.assertRegex(result.stderr, rf"{options[-2]}: .*not in range")

    def test_the_editor_takes_both_buttons_the_wheel_and_ctrl(self):
        warp, save = editor_buttons("WarpIn", "Save")
        self.options += ["--editor", "9000"]
        game, window = self.start()
        width, height = size_of(window)
        self.assertGreater(width, height)

        def at(point):
            return "mousemove", "--window", window, *(round(axis * width / EDITOR_WIDTH) for axis in point)

        file = self.save / "Assets/Data/Stage/A/9000.txt"
        output_of("xdotool", "windowfocus", "--sync", window, *at(warp), "click", 1,
                  *at(MIDDLE_CELL), "mousedown", 1, *at(NEXT_CELL), "mouseup", 1, "click", 3,
                  *at(MIDDLE_CELL), "keydown", "ctrl", "click", 4, "keyup", "ctrl", *at(save), "click", 1)
        wait_until(file.exists, "the saved stage")
        tops = [cell["listinfo"][-1] for cell in json.loads(file.read_text())["panels"][40:42]]
        self.assertEqual([(top["paneltype"], top["value"]) for top in tops], [("Warp_In", 1), ("Default_Full", 0)])
        game.terminate()
        self.assert_ends_cleanly(game)

    def test_a_minimised_game_stands_still(self):
        self.save.mkdir()
        output_of("sqlite3", self.save / "prefs.db",
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('agreedprivacy', 1)")
        game, window = self.start()
        output_of("xdotool", "windowunmap", "--sync", window)
        time.sleep(1)
        before = self.stored()
        time.sleep(OPENING_SECONDS)
        self.assertEqual(self.stored(), before)

        output_of("xdotool", "windowmap", "--sync", window)
        wait_until(lambda: self.stored() != before, "the game scene")
        game.terminate()
        self.assert_ends_cleanly(game)


if __name__ == "__main__":
    unittest.main()

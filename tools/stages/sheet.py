"""A contact sheet of opening boards, drawn by the game itself and put together by ffmpeg."""

import math
import subprocess
import tempfile
from pathlib import Path

from notation import drawn_stages
from playtest import run_script

# The part of a 640 x 1136 screen that holds the board.
BOARD = "640:680:0:300"


def draw_sheet(numbers, file, columns, width):
    """`numbers` is a run of stages without gaps."""
    with tempfile.TemporaryDirectory() as folder:
        script = ["boot"]
        for place, number in enumerate(numbers):
            script += [f"start {number}"]
            if number in drawn_stages() and drawn_stages()[number].pages:
                script += ["wait 0.5", "tap Threematch/TutorialSkip", "wait 4"]
            script += [f"shot {Path(folder, f'{place}.png')}"]
        run_script(script)

        label = f"%{{eif\\:n+{numbers[0]}\\:d}}"
        filters = [f"crop={BOARD}",
                   f"drawtext=text='{label}':font=Comfortaa:fontsize=64:fontcolor=white:borderw=6:x=8:y=8",
                   f"scale={width}:-2:flags=area",
                   f"tile={columns}x{math.ceil(len(numbers) / columns)}:padding=4:color=white"]
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", Path(folder, "%d.png"), "-vf", ",".join(filters),
                        "-frames:v", "1", "-pix_fmt", "yuvj420p", "-q:v", "8", file], check=True)

"""Makes the opening movie: the mascot drops onto a white page and stars burst out round it."""

import argparse
import base64
import math
import pathlib
import subprocess
import tempfile

from kit.mascot import pim
from kit.sweets import (BLUE, GOLD, GREEN, MINT, ORANGE, PINK, PURPLE, WHITE, at, box, centred, fade, fill,
                        ground_shadow, light, polar, star)

SIZE = (432, 768)
FRAMES_PER_SECOND = 30
SECONDS = 2
LANDING, BURST, FADE_OUT = 0.35, 0.6, 1.8
STAR_COLOURS = (GOLD, PINK, BLUE, GREEN, PURPLE, ORANGE, MINT)
POSE_SIZE = 256
# Each pose under the time at which it begins.
POSES = {
    0: pim(arms=(60, 60)),
    LANDING: pim("shut"),
    BURST: pim("glad", "laugh", (48, 48)),
    1.2: pim("wink", "laugh", (132, 48))
}


def progress(time, start, length):
    return min(1, max(0, (time - start) / length))


def run_ffmpeg(ffmpeg, *arguments):
    subprocess.run([ffmpeg, "-nostdin", "-v", "error", "-y", *arguments], check=True)


def photograph(ffmpeg, folder, drawing):
    """A pose as a bitmap: shading it once is far quicker than shading it in every frame."""
    source, bitmap = pathlib.Path(folder, "pose.svg"), pathlib.Path(folder, "pose.png")
    source.write_text(centred(POSE_SIZE, POSE_SIZE, drawing))
    run_ffmpeg(ffmpeg, "-i", source, bitmap)
    data = base64.b64encode(bitmap.read_bytes()).decode()
    return (f'<image x="{-POSE_SIZE / 2}" y="{-POSE_SIZE / 2}" width="{POSE_SIZE}" height="{POSE_SIZE}" '
            f'href="data:image/png;base64,{data}"/>')


def mascot(time, pose):
    height = 620 * (1 - progress(time, 0, LANDING) ** 2) + 60 * math.sin(math.pi * progress(time, BURST, 0.4))
    squash = 0.24 * math.sin(math.pi * progress(time, LANDING, BURST - LANDING))
    figure = f'<g transform="scale({1 + squash:.3f} {1 - squash:.3f})">{at(0, -98, pose)}</g>'
    return ground_shadow(0, 110, 100 - height / 8, opacity=0.16) + at(0, 110 - height, figure)


def stars(time):
    if time <= BURST:
        return ""
    spread = 1 - (1 - progress(time, BURST, 0.5)) ** 3
    return "".join(
        at(*polar(165 * spread, 33 * (i - 3)),
           fill(star(22), fade(light(colour), colour)),
           scale=spread,
           turn=time * 90 + 20 * i) for i, colour in enumerate(STAR_COLOURS))


def frame(time, poses):
    pose = poses[max(start for start in poses if start <= time)]
    page = box(-SIZE[0], -SIZE[1], 2 * SIZE[0], 2 * SIZE[1])
    fading = progress(time, FADE_OUT, SECONDS - FADE_OUT - 1 / FRAMES_PER_SECOND)
    return centred(*SIZE, fill(page, WHITE), stars(time), mascot(time, pose), fill(page, WHITE, round(fading, 3)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("ffmpeg")
    parser.add_argument("output", type=pathlib.Path)
    arguments = parser.parse_args()
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        poses = {start: photograph(arguments.ffmpeg, folder, drawing) for start, drawing in POSES.items()}
        for index in range(SECONDS * FRAMES_PER_SECOND):
            pathlib.Path(folder, f"{index:03}.svg").write_text(frame(index / FRAMES_PER_SECOND, poses))
        run_ffmpeg(arguments.ffmpeg, "-framerate", str(FRAMES_PER_SECOND), "-i", f"{folder}/%03d.svg",
                   "-c:v", "libx264", "-crf", "20", "-pix_fmt", "yuv420p", arguments.output)


if __name__ == "__main__":
    main()

"""Makes, tunes and checks the game's stages. See README.md."""

import argparse
import os
import sys

sys.dont_write_bytecode = True

import campaign
from curriculum import RESOURCES, STAGES
from report import write_report
from sheet import draw_sheet
from tuner import tune

DOCS = RESOURCES.parent / "docs"


def stage_numbers(text):
    """Reads "4,9,120-130"."""
    spans = [list(map(int, part.split("-"))) for part in text.split(",")]
    return [number for span in spans for number in range(span[0], span[-1] + 1)]


def read_options():
    parser = argparse.ArgumentParser(prog="tools/stages", description=__doc__)
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("build", help="write the stage files, the world file and the tutorials")

    tuning = commands.add_parser("tune", help="have the bot find move limits and star scores, then build")
    tuning.add_argument("stages", type=stage_numbers, nargs="?", default=STAGES, help="as in 4,9,120-130")
    tuning.add_argument("--layouts", choices=["keep", "search", "next"], default="keep",
                        help="keep each variant and level, search from the first variant, or from the next one")
    tuning.add_argument("--plays", type=int, default=40)
    tuning.add_argument("--jobs", type=int, default=os.cpu_count())

    report = commands.add_parser("report", help="play every stage on fresh seeds, check the aims, draw the curve")
    report.add_argument("--seed", type=int, default=1)
    report.add_argument("--jobs", type=int, default=os.cpu_count())

    sheet = commands.add_parser("sheet", help="draw the opening boards side by side")
    sheet.add_argument("stages", type=stage_numbers, nargs="?", default=STAGES, help="as in 21-60")
    sheet.add_argument("--file", default=DOCS / "stages.jpg")
    sheet.add_argument("--columns", type=int, default=20)
    sheet.add_argument("--width", type=int, default=160, help="of one board, in pixels")
    return parser.parse_args()


def main():
    options = read_options()
    if options.command == "report":
        return 0 if write_report(options.seed, options.jobs, DOCS) else 1
    if options.command == "sheet":
        draw_sheet(options.stages, options.file, options.columns, options.width)
        return 0
    if options.command == "tune":
        tune(options.stages, options.plays, options.layouts, options.jobs)
    campaign.build()
    return 0


sys.exit(main())

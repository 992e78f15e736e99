"""The shipped stages: that they match their sources, cover the game, and can be played."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "stages"))

import aims
import campaign
from curriculum import STAGES
from playtest import play_stages


class StagesTest(unittest.TestCase):
    def assert_met(self, found):
        self.assertEqual([aim for aim in found if not aim.is_met], [])

    def test_the_files_are_what_the_sources_give(self):
        stale = [path.name for path, text in campaign.files().items() if path.read_text(encoding="utf-8") != text]
        self.assertEqual(stale, [], "run `python3 tools/stages build`")

    def test_the_stages_are_varied_and_show_every_kind(self):
        self.assert_met(aims.content_aims())

    def test_every_stage_is_played_through_its_tutorial(self):
        self.assert_met(aims.soundness_aims({line["stage"]: line for line in play_stages("--plays", 1)}))

    def test_a_tutorials_later_moves_work_whatever_falls_in(self):
        def swaps(number):
            return sum(any("at" in cell for cell in page.get("cells", [])) for page in aims.shipped_pages(number))

        numbers = [str(number) for number in STAGES if swaps(number) > 1]
        self.assertTrue(numbers)
        for line in play_stages("--only", ",".join(numbers), "--plays", 10, "--moves", 3):
            self.assertEqual(line["faults"], 0, line["stage"])


if __name__ == "__main__":
    unittest.main()

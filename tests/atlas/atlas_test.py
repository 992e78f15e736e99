"""Builds small atlas folders with the real tools, and reads the pages back."""

import itertools
import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

EXPAND = Path(__file__).parents[2] / "tools/atlas/expand.py"


def square(width, height, paint='fill="#f00"', root=""):
    size = f'width="{width}" height="{height}"'
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size} {root}><rect {size} {paint}/></svg>'


def generator(sprites):
    return f"def sprites():\n    yield from {sprites!r}\n"


def run(*command):
    return subprocess.run(command, check=True, capture_output=True).stdout


class AtlasTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def build(self, files):
        folder = Path(tempfile.mkdtemp(dir=self.root)) / "demo"
        folder.mkdir()
        for name, text in files.items():
            (folder / name).write_text(text)
        run(sys.executable, "-B", EXPAND, folder, self.root / "bundle.json")
        run(os.environ["ATLAS_TOOL"], "pack", self.root / "bundle.json", self.root)
        return json.loads((self.root / "Atlas/demo.json").read_text())

    def test_a_sprite_is_premultiplied_and_its_edges_repeat(self):
        index = self.build(
            {"glass.svg": square(4, 3, 'fill="#f00" opacity="0.4"', 'data-border="1 0 1.5 1"')}
        )

        self.assertEqual(
            index["sprites"]["glass"], {"page": 0, "x": 2, "y": 2, "w": 8, "h": 6, "border": [2, 0, 3, 2]}
        )
        page = self.root / index["pages"][0]["file"]
        pixels = run("ffmpeg", "-i", page, "-f", "rawvideo", "-pix_fmt", "rgba", "-")
        self.assertEqual(pixels, bytes([102, 0, 0, 102]) * 12 * 10)

    def test_a_dense_page_has_a_half_size_copy_of_its_means(self):
        stripe = square(4, 3).replace('<rect width="4"', '<rect x="1" width="0.5"')
        self.build({"stripe.svg": stripe})
        half = self.root / "Atlas/demo_0_1x.png"
        pixels = run("ffmpeg", "-i", half, "-f", "rawvideo", "-pix_fmt", "rgba", "-")
        self.assertEqual([round(alpha / 255, 1) for alpha in pixels[3::4]], [0, 0, 0.5, 0, 0, 0] * 5)

        self.build({"atlas.json": '{"scale": 1}', "stripe.svg": stripe})
        self.assertFalse(half.exists())

    def test_sprites_keep_apart_and_spill_onto_further_pages(self):
        sprites = [(f"s{i}", square(20 + i * 97 % 300, 20 + i * 53 % 260)) for i in range(60)]
        index = self.build({"demo.py": generator(sprites)})

        self.assertEqual(len(index["sprites"]), 60)
        self.assertEqual(len(index["pages"]), 2)
        for sprite, (start, size) in itertools.product(index["sprites"].values(), ("xw", "yh")):
            self.assertLessEqual(sprite[start] + sprite[size] + 2, index["pages"][sprite["page"]][size])
            self.assertLessEqual(index["pages"][sprite["page"]][size], 2048)
        for a, b in itertools.permutations(index["sprites"].values(), 2):
            gaps = (max(b[at] - a[at] - a[size], a[at] - b[at] - b[size]) for at, size in ("xw", "yh"))
            self.assertTrue(a["page"] != b["page"] or max(gaps) >= 4, (a, b))

    def test_separate_pages_fit_their_sprites_and_leave_with_them(self):
        files = {"atlas.json": '{"scale": 1, "separate": true}', "a.svg": square(2048, 8)}
        index = self.build(files | {"b.svg": square(5, 7)})
        self.assertEqual([(page["w"], page["h"]) for page in index["pages"]], [(2048, 8), (5, 7)])

        self.build(files)
        self.assertFalse((self.root / index["pages"][1]["file"]).exists())

    def test_a_tall_page_is_cut_into_bands_and_a_short_one_is_not(self):
        files = {"atlas.json": '{"scale": 1, "separate": true}', "tall.svg": square(3, 600)}
        index = self.build(files | {"short.svg": square(3, 100)})
        short, tall = sorted(index["pages"], key=lambda page: page["h"])
        self.assertEqual(tall["bandRows"], 256)
        stem = self.root / tall["file"][: -len(".png")]
        bands = [run("ffmpeg", "-i", f"{stem}.{band}.png", "-f", "rawvideo", "-pix_fmt", "rgba", "-") for band in range(3)]
        self.assertEqual([len(band) // (3 * 4) for band in bands], [256, 256, 88])
        self.assertEqual(b"".join(bands), bytes([255, 0, 0, 255]) * 3 * 600)
        self.assertFalse((self.root / tall["file"]).exists())
        self.assertTrue((self.root / short["file"]).exists())

        # What an earlier build cut otherwise goes.
        self.build({"atlas.json": files["atlas.json"], "tall.svg": square(3, 300)})
        self.assertEqual(sorted(path.name for path in (self.root / "Atlas").glob("*.png")), ["demo_0.0.png", "demo_0.1.png"])

    def test_a_faulty_sprite_is_named(self):
        cases = {
            "too large": {"bad.svg": square(1024, 8)},
            "not well formed": {"bad.svg": "<svg"},
            "short border": {"bad.svg": square(4, 4, root='data-border="1 1"')},
            "drawn twice": {"bad.svg": square(4, 4), "more.py": generator([("bad", square(4, 4))])},
        }
        for case, files in cases.items():
            with self.subTest(case):
                with self.assertRaises(subprocess.CalledProcessError) as failure:
                    self.build(files)
                self.assertIn(b"demo/bad", failure.exception.stderr)


if __name__ == "__main__":
    unittest.main()

"""Gathers the SVG files and generated sprites of one atlas folder into a bundle for the packer."""

import argparse
import importlib
import json
import sys
from pathlib import Path
from xml.etree import ElementTree


def drawings(folder):
    """Yields (name, svg text). A module without `sprites` is only a helper of the others."""
    for file in sorted(folder.glob("*.svg")):
        yield file.stem, file.read_text(encoding="utf-8")
    sys.path.insert(0, str(folder.parent))
    importlib.import_module(folder.name)  # Before a generator of the same name can hide the folder.
    sys.path.append(str(folder))
    for file in sorted(folder.glob("*.py")):
        module = importlib.import_module(f"{folder.name}.{file.stem}")
        if hasattr(module, "sprites"):
            yield from module.sprites()


def describe(text):
    root = ElementTree.fromstring(text)
    border = [float(side) for side in root.get("data-border", "0 0 0 0").split()]
    if len(border) != 4:
        raise ValueError("data-border needs four numbers")
    return {"width": float(root.attrib["width"]), "height": float(root.attrib["height"]), "border": border}


def bundle(folder):
    options = {"scale": 2, "separate": False}
    if (folder / "atlas.json").exists():
        options |= json.loads((folder / "atlas.json").read_text(encoding="utf-8"))
    sprites = {}
    for name, text in drawings(folder):
        if name in sprites:
            sys.exit(f"{folder.name}/{name} is drawn twice")
        try:
            sprites[name] = {"name": name, "svg": text, **describe(text)}
        except (ElementTree.ParseError, KeyError, ValueError) as error:
            sys.exit(f"{folder.name}/{name}: {error!r}")
    return {**options, "name": folder.name, "sprites": list(sprites.values())}


def sources(folder):
    """What the bundle was made from. The folder itself changes when a file is added or removed."""
    loaded = (
        Path(module.__file__) for module in list(sys.modules.values()) if getattr(module, "__file__", None)
    )
    ours = (file for file in loaded if file.is_relative_to(folder.parent))
    return sorted({folder, *folder.glob("*.svg"), *folder.glob("*.json"), *ours})


def write_depfile(file, target, inputs):
    names = [str(path).replace(" ", "\\ ") for path in (target, *inputs)]
    file.write_text(f"{names[0]}: {' '.join(names[1:])}\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("bundle", type=Path)
    parser.add_argument("--depfile", type=Path, help="where to list the files that were read")
    arguments = parser.parse_args()

    folder = arguments.folder.resolve()
    arguments.bundle.parent.mkdir(parents=True, exist_ok=True)
    arguments.bundle.write_text(json.dumps(bundle(folder)), encoding="utf-8")
    if arguments.depfile:
        write_depfile(arguments.depfile, arguments.bundle, sources(folder))


if __name__ == "__main__":
    main()

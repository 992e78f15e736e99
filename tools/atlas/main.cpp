/*
 * Parses one subcommand, reads the bundle, and writes either the atlas or a contact sheet. A
 * standard exception from any of these steps ends in one message on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "atlas.h"
#include "contact_sheet.h"

int main(int argc, char** argv) try {
  CLI::App app("Turns a bundle of drawings into an atlas or a contact sheet.");
  app.require_subcommand(1);
  // Both subcommands write to `output`, which works because exactly one of them can be given.
  std::string bundle_file, output, icon;
  atlas::SheetOptions options;

  CLI::App* pack = app.add_subcommand("pack", "Write the atlas's index and pages");
  pack->add_option("bundle", bundle_file)->required();
  pack->add_option("assets", output, "The game's asset folder")->required();
  pack->add_option("--icon", icon, "Also write the sprite app_icon to this file");

  CLI::App* sheet = app.add_subcommand("sheet", "Write a labelled contact sheet");
  sheet->add_option("bundle", bundle_file)->required();
  sheet->add_option("png", output)->required();
  sheet->add_option("--match", options.match, "Only names that contain this regular expression");
  sheet->add_option("--zoom", options.zoom, "Pixels to a UI unit")->check(CLI::PositiveNumber);
  sheet->add_option("--width", options.width, "In pixels")->check(CLI::Range(64, 8192));
  sheet->add_option("--background", options.background, "As 0xRRGGBB");
  sheet->add_flag("--grey", options.grey, "Without colour");
  // Returns from main here on a bad argument or a request for help.
  CLI11_PARSE(app, argc, argv);

  const atlas::Bundle bundle = atlas::ReadBundle(bundle_file);
  if (*pack) atlas::WriteAtlas(bundle, output);
  // Only `pack` has the option that fills `icon`.
  if (!icon.empty()) atlas::WriteIcon(bundle, icon);
  if (*sheet) atlas::WriteContactSheet(bundle, options, output);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "velmorra-atlas: {}\n", error.what());
  return 1;
}

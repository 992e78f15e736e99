/*
 * Turns a folder of JSON files into clips of timed events. Instruments are read first, because
 * effects and scores look them up by name. An effect starts all its parts at time 0, while a score
 * lays its sections end to end, with the clip's loop length as the running position. Both end in
 * AddEvents, which places parsed notes on a Grid. Readers simply throw on bad input, and the
 * nested Within calls put the location in front of the message.
 */
#include "synth/sources.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "synth/notation.h"

namespace synth {
namespace {

using Json = nlohmann::json;
using Instruments = std::map<std::string, std::shared_ptr<const Instrument>>;

constexpr double kEffectLoudness = -22;
constexpr int kStepsPerBar = 8;
constexpr int kStepsPerBeat = 2;

/// Runs `read`, putting `place` in front of any error.
template <typename Read>
auto Within(const std::string& place, Read read) {
  // Nested calls put the outermost place first, as in "file: section: voice: message". Errors from
  // the JSON library also leave here as `std::runtime_error`.
  try {
    return read();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
  }
}

// A file that cannot be opened reads as empty input, which the parser rejects, so a missing file
// throws too.
Json ReadFile(const std::filesystem::path& path) { return Json::parse(std::ifstream(path)); }

/// Nearly every field is optional, so a misspelt one would otherwise pass unnoticed.
void AllowOnly(const Json& object, std::initializer_list<std::string_view> fields) {
  for (const auto& [field, value] : object.items()) {
    if (std::ranges::find(fields, field) == fields.end()) throw std::runtime_error("unknown field " + field);
  }
}

double Positive(const Json& object, const char* field, double fallback) {
  // The fallback is checked as well, so a fallback of 0 makes the field required.
  const double value = object.value(field, fallback);
  if (value <= 0) throw std::runtime_error(fmt::format("{} must be above 0", field));
  return value;
}

template <typename Pair>
Pair ReadPair(const Json& pair) {
  // Values go to members by position, so the member order of the Layer types is part of the file
  // format.
  return {pair.at(0).get<double>(), pair.at(1).get<double>()};
}

Layer ReadLayer(const Json& json) {
  AllowOnly(json, {"partials", "noise", "gain", "attack", "decay", "damping", "release", "bend", "vibrato",
                   "tremolo"});
  Layer layer;
  // `partials` is required only when there is no `noise`.
  if (json.contains("noise")) {
    const Json& noise = json["noise"];
    AllowOnly(noise, {"ratio", "q", "grains"});
    layer.noise = {Positive(noise, "ratio", 1), Positive(noise, "q", 1), noise.value("grains", 0.0)};
  } else {
    for (const Json& partial : json.at("partials"))
      layer.partials.push_back(ReadPair<Layer::Partial>(partial));
  }
  layer.gain = json.value("gain", 0.0);
  layer.attack = Positive(json, "attack", layer.attack);
  layer.decay = json.value("decay", 0.0);
  layer.damping = json.value("damping", 0.0);
  layer.release = json.value("release", 0.0);
  // Both fall back to 0 above, so leaving out both fields fails here.
  if (layer.decay <= 0 && layer.release <= 0) throw std::runtime_error("a layer needs a decay or a release");
  if (json.contains("bend")) layer.bend = ReadPair<Layer::Bend>(json["bend"]);
  if (json.contains("vibrato")) layer.vibrato = ReadPair<Layer::Swing>(json["vibrato"]);
  if (json.contains("tremolo")) layer.tremolo = ReadPair<Layer::Swing>(json["tremolo"]);
  return layer;
}

Instruments ReadInstruments(const Json& json) {
  Instruments instruments;
  for (const auto& [name, layers] : json.items()) {
    Instrument instrument;
    for (const Json& layer : layers) instrument.push_back(Within(name, [&] { return ReadLayer(layer); }));
    // Shared, so that every note played on an instrument can refer to one set of layers.
    instruments[name] = std::make_shared<const Instrument>(std::move(instrument));
  }
  return instruments;
}

/// When the steps of a phrase fall. Swing delays every second step by that share of a step.
struct Grid {
  double start = 0;
  double step = 0;
  double swing = 0;
};

/// Adds `notes` as played by `voice`: an effect's part or a score's voice.
void AddEvents(const std::vector<Note>& notes, const Json& voice, const Grid& grid,
               const Instruments& instruments, Clip& clip) {
  const std::string name = voice.at("instrument");
  if (!instruments.contains(name)) throw std::runtime_error("unknown instrument " + name);
  for (const Note& note : notes) {
    // Only odd steps swing: with a step of 0.25 and a swing of 0.2, step 3 falls at (3 + 0.2) *
    // 0.25 = 0.8 instead of 0.75. Lengths are not swung. Gains are decibels, so those of note and
    // voice add up.
    clip.events.push_back({
        .instrument = instruments.at(name),
        .stroke = {note.pitch, note.endPitch, note.length * grid.step},
        .time = grid.start + (note.step + note.step % 2 * grid.swing) * grid.step,
        .gain = note.gain + voice.value("gain", 0.0),
        .pan = voice.value("pan", 0.0),
        .reverb = voice.value("reverb", 0.15),
    });
  }
}

Clip ReadEffect(const Json& json, const Instruments& instruments) {
  AllowOnly(json, {"step", "room", "gain", "parts"});
  Clip clip{.room = Positive(json, "room", 0.6), .loudness = kEffectLoudness + json.value("gain", 0.0)};
  const Grid grid{.step = Positive(json, "step", 0.05)};
  for (const Json& part : json.at("parts")) {
    // `pan` is not allowed here, so AddEvents gives every effect its fallback of 0.
    AllowOnly(part, {"instrument", "notes", "gain", "reverb"});
    AddEvents(ParsePhrase(part.at("notes").get<std::string>()), part, grid, instruments, clip);
  }
  return clip;
}

std::string PhraseText(const Json& lines) {
  std::string text;
  // The separator keeps the last word of a line apart from the first of the next: "a b" and "c"
  // become "a b|c|". A phrase may also be a single string, since a JSON scalar iterates as one
  // element.
  for (const Json& line : lines) text += line.get<std::string>() + '|';
  return text;
}

/// Adds a section where the score has got to, which is the length of its loop so far.
void AddSection(const Json& section, const Json& score, const Instruments& instruments, Clip& clip) {
  AllowOnly(section, {"chords", "play"});
  // At tempo 120 a step lasts 60 / 120 / 2 = 0.25 seconds.
  const Grid grid{clip.loop, 60 / Positive(score, "tempo", 0) / kStepsPerBeat, score.value("swing", 0.0)};
  Harmony harmony{kStepsPerBar, ParseChords(section.at("chords").get<std::string>(), kStepsPerBar)};
  for (const auto& [name, phrase] : section.at("play").items()) {
    Within(name, [&] {
      const Json& voice = score.at("voices").at(name);
      AllowOnly(voice, {"instrument", "lowest", "gain", "pan", "reverb"});
      // The voices share one `harmony`, so this must be set for each, even when the field is
      // absent.
      harmony.lowest = ParsePitch(voice.value("lowest", "C4"));
      const std::string text = PhraseText(score.at("phrases").at(phrase.get<std::string>()));
      AddEvents(ParsePhrase(text, harmony), voice, grid, instruments, clip);
    });
  }
  // Moved on only after the last voice, so that all voices of a section start together. The chords
  // set the length, not the phrases: 4 bars of 8 steps at 0.25 seconds add 8 seconds.
  clip.loop += double(harmony.chords.size()) * grid.step;
}

Clip ReadScore(const Json& score, const Instruments& instruments) {
  AllowOnly(score, {"tempo", "swing", "room", "loudness", "voices", "phrases", "sections", "form"});
  Clip clip{.channels = 2, .room = Positive(score, "room", 1.5), .loudness = score.at("loudness")};
  // A section may appear in the form repeatedly; each time its notes are added again at the later
  // position.
  for (const std::string name : score.at("form")) {
    Within(name, [&] { AddSection(score.at("sections").at(name), score, instruments, clip); });
  }
  return clip;
}

}  // namespace

std::map<std::string, Clip> LoadClips(const std::filesystem::path& folder) {
  const auto instrumentFile = folder / "instruments.json";
  const auto instruments = Within(instrumentFile, [&] { return ReadInstruments(ReadFile(instrumentFile)); });

  std::map<std::string, Clip> clips;
  // Effects and scores share one set of names, so a score named like an effect is an error.
  const auto add = [&clips](const std::string& name, Clip clip) {
    if (clip.events.empty()) throw std::runtime_error(name + " has no notes");
    if (!clips.emplace(name, std::move(clip)).second) throw std::runtime_error(name + " is defined twice");
  };
  for (const auto& file : std::filesystem::directory_iterator(folder / "effects")) {
    if (file.path().extension() != ".json") continue;
    Within(file.path(), [&] {
      const Json effects = ReadFile(file);
      for (const auto& [name, effect] : effects.items()) {
        // `add` runs outside the inner Within because its own messages already begin with the
        // name.
        add(name, Within(name, [&] { return ReadEffect(effect, instruments); }));
      }
    });
  }
  for (const auto& file : std::filesystem::directory_iterator(folder / "music")) {
    if (file.path().extension() != ".json") continue;
    Within(file.path(), [&] { add(file.path().stem(), ReadScore(ReadFile(file), instruments)); });
  }
  return clips;
}

}  // namespace synth

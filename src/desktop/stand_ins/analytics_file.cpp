/*
 * Turns each analytics call into one line of JSON and appends it to a single file of limited size.
 * The public methods pass their service, event name and details to `Append`, which adds the time,
 * asks `MakeRoom` for space and writes the line.
 */
#include "desktop/stand_ins/analytics_file.h"

#include <filesystem>
#include <fstream>

#include "desktop/stand_ins/courier.h"
#include "engine/platform/host.h"
#include "services/sdk/player_file.h"

namespace velmorra {
namespace {

/// Whether the file can take that many more bytes now.
bool MakeRoom(size_t bytes) {
  std::error_code missing;
  const auto size = std::filesystem::file_size(PlayerFile(AnalyticsFile::kName), missing);
  // A size that cannot be read, as before the first event, counts as room enough.
  if (missing || size + bytes <= AnalyticsFile::kMostBytes) return true;

  const std::string lines = ReadPlayerFile(AnalyticsFile::kName).value_or("");
  // The search starts half the limit before the end and cuts after the next line break, so the
  // first line kept is whole. A file of 262,100 bytes is searched from 131,028. Without a line
  // break there, everything goes.
  const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), AnalyticsFile::kMostBytes / 2));
  return WritePlayerFile(AnalyticsFile::kName, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

}  // namespace

void AnalyticsFile::LogEvent(const std::string& name, const std::string& parameter, int64_t value) {
  std::string label = parameter;
  Append("firebase", name, [&](Fields& f) { f("parameter", label)("value", value); });
}

void AnalyticsFile::SetCurrentScreen(const std::string& screen, const std::string& screenClass) {
  std::string name = screen;
  std::string kind = screenClass;
  Append("firebase", "screen", [&](Fields& f) { f("screen", name)("class", kind); });
}

void AnalyticsFile::SendEvent(const std::string& name, const std::vector<std::string>& keysAndValues) {
  // Keys and values stay one flat list, in the order given.
  AppendWith("attribution", name, "values", keysAndValues);
}

void AnalyticsFile::Append(std::string service, std::string event, const Describer& details) {
  const StandInMode mode = ModeOf(StandIn::Analytics);
  // The late mode writes at once, since no caller waits for an answer.
  if (mode == StandInMode::Empty || mode == StandInMode::Fails) return;

  std::string time = LocalNow().ToSortable();
  const std::string line = WriteJson([&](Fields& f) {
                             f.BeginRecord();
                             f("time", time)("service", service)("event", event);
                             if (details) details(f);
                             f.EndRecord();
                           }) +
                           '\n';
  // An event that cannot be written is dropped, as it would be without a network.
  if (MakeRoom(line.size())) std::ofstream(PlayerFile(kName), std::ios::app) << line;
}

}  // namespace velmorra

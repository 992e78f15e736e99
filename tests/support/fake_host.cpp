/*
 * Stands in for the machine under the engine: it keeps the store in memory, draws characters as
 * solid blocks and records links, movies and pictures instead of acting on them. Network calls go
 * to functions that a test may set. The only thing it puts on disk is the player folder, which is
 * made on demand and removed with the host.
 */
#include "support/fake_host.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/time.h"

namespace velmorra {
namespace {

class BlankMovie : public Movie {
  const Texture* FrameAt(double /*seconds*/) override { return nullptr; }
};

}  // namespace

std::optional<std::string> MemoryStore::Commit(const Changes& changes, bool durable) {
  // A failing commit returns before it touches the values or the counts, so the store stays as it
  // was.
  if (failing) return "the disk is full";
  for (const auto& [key, value] : changes) {
    if (value) {
      values[key] = *value;
    } else {
      // A change without a value deletes its key.
      values.erase(key);
    }
  }
  ++commits;
  durableCommits += durable;
  return std::nullopt;
}

GlyphImage BlockFonts::Render(char32_t character, int pixelsPerEm, float /*spread*/) {
  if (character == U' ') return {};
  // Half an em to match Advance, and at least one pixel: 32 pixels per em give a side of 16, and 1
  // gives 1 instead of 0.
  const int side = std::max(pixelsPerEm / 2, 1);
  return {side, side, Vec2(0, side), std::vector<uint8_t>(static_cast<size_t>(side) * side, 255)};
}

FakeHost::~FakeHost() {
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

// Setting `clock` in mid-run shifts the date at once, while the frames go on adding to it.
DateTime FakeHost::LocalNow() { return clock.AddSeconds(Time::Real()); }

std::string FakeHost::PlayerFolder() {
  if (folder_.empty()) {
    folder_ = std::filesystem::temp_directory_path() / "velmorra-test-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so folder_ then holds the real path.
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make " + folder_);
  }
  return folder_;
}

bool FakeHost::SavePng(const Texture& /*picture*/, const std::string& file) {
  savedPictures.push_back(file);
  return true;
}

std::unique_ptr<Movie> FakeHost::OpenMovie(std::string_view path) {
  openedMovies.emplace_back(path);
  return std::make_unique<BlankMovie>();
}

bool FakeHost::OpenLink(std::string_view url) {
  openedLinks.emplace_back(url);
  return true;
}

std::optional<std::vector<uint8_t>> FakeHost::ExchangeDatagram(const std::string& /*host*/, int /*port*/,
                                                               std::span<const uint8_t> request,
                                                               int /*timeoutMs*/) {
  return datagramServer ? datagramServer(request) : std::nullopt;
}

std::optional<std::string> FakeHost::ReadStream(const std::string& host, int /*port*/, int /*timeoutMs*/) {
  return streamServer ? streamServer(host) : std::nullopt;
}

}  // namespace velmorra

/*
 * Reads and writes named files in the player's folder, turning filesystem errors into return
 * values, and makes random ids.
 */
#include "services/sdk/player_file.h"

#include <filesystem>
#include <random>

#include "core/base/debug.h"
#include "core/data/file_manager.h"
#include "engine/engine.h"
#include "engine/platform/host.h"

namespace velmorra {

std::string PlayerFile(std::string_view name) {
  return fmt::format("{}/{}", Engine::Get().host().PlayerFolder(), name);
}

std::optional<std::string> ReadPlayerFile(std::string_view name) {
  try {
    return JFileMgr::File_Read_String(PlayerFile(name));
  } catch (const std::filesystem::filesystem_error& error) {
    // A missing file reads as empty and without a warning, so callers can tell it from a failed
    // read, which yields nothing.
    if (error.code() == std::errc::no_such_file_or_directory) return "";
    Debug::LogWarning(error.what());
    return std::nullopt;
  }
}

bool WritePlayerFile(std::string_view name, std::string_view content) {
  try {
    JFileMgr::File_Create_String(PlayerFile(name), content);
    return true;
  } catch (const std::filesystem::filesystem_error& error) {
    Debug::LogWarning(error.what());
    return false;
  }
}

std::string RandomId() {
  std::random_device random;
  // Each draw is padded to eight hex digits, 255 becoming 000000ff, so that small numbers do not
  // shorten the id.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace velmorra

#pragma once

#include <optional>
#include <string>

namespace velmorra {

/// The path of a file in the player's folder.
std::string PlayerFile(std::string_view name);

/// A missing file is empty. One that cannot be read yields nothing, with a warning.
std::optional<std::string> ReadPlayerFile(std::string_view name);
/// Replaces the file whole or not at all; a failure logs a warning.
bool WritePlayerFile(std::string_view name, std::string_view content);

/// 32 hexadecimal digits that owe nothing to the game's seed.
std::string RandomId();

}  // namespace velmorra

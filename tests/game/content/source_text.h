#pragma once

#include <string>
#include <vector>

namespace velmorra {

/// Something that the game's code spells out.
struct Mention {
  std::string text;
  /// The source file.
  std::string place;
};

/// What the first group of a regular expression catches in the lines of src/ that are no comments.
std::vector<Mention> MentionsInCode(const std::string& pattern);

/// Every match of the first group in one text.
std::vector<std::string> Catches(const std::string& text, const std::string& pattern);

}  // namespace velmorra

/*
 * Searches the game's source as plain text. MentionsInCode walks SOURCE_FOLDER, has StatementsOf
 * flatten each .cpp and .h file, and runs the expression over the result; Catches searches a text
 * it is given. Both return only the first group, so a pattern needs one.
 */
#include "game/content/source_text.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace velmorra {
namespace {

namespace fs = std::filesystem;

/// With a line for each statement, however the formatter has broken it.
std::string StatementsOf(const fs::path& file) {
  std::ifstream lines(file);
  std::string code;
  // Skipping white space first removes indentation and blank lines, so the tests below see how the
  // line really starts.
  for (std::string line; std::getline(lines >> std::ws, line);) {
    if (line.starts_with("//") || line.starts_with('#')) continue;
    // A call broken after "Foo(a," is joined by a space into "Foo(a, b);", so patterns need not
    // allow for line breaks.
    code += line + (line.ends_with(';') ? '\n' : ' ');
  }
  return code;
}

}  // namespace

std::vector<std::string> Catches(const std::string& text, const std::string& pattern) {
  const std::regex expression(pattern);
  return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), std::sregex_token_iterator()};
}

std::vector<Mention> MentionsInCode(const std::string& pattern) {
  const std::regex expression(pattern);
  std::vector<Mention> mentions;
  for (const auto& entry : fs::recursive_directory_iterator(SOURCE_FOLDER)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    const std::string code = StatementsOf(file);
    for (std::sregex_iterator match(code.begin(), code.end(), expression), end; match != end; ++match) {
      mentions.push_back({match->str(1), file.lexically_relative(SOURCE_FOLDER)});
    }
  }
  return mentions;
}

}  // namespace velmorra

/*
 * Turns each .playtest file in the script folder into a test of its own, which plays the whole
 * text of the file.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "support/game/game_fixture.h"

namespace velmorra {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> ScriptFiles() {
  // A folder is listed in no fixed order; the set sorts the paths.
  std::set<fs::path> files;
  for (const auto& entry : fs::directory_iterator(SCRIPT_FOLDER)) {
    if (entry.path().extension() == ".playtest") files.insert(entry.path());
  }
  return files;
}

class ScriptTest : public GameTest, public testing::WithParamInterface<fs::path> {};

TEST_P(ScriptTest, Plays) {
  std::ifstream file(GetParam());
  // Without this, an unreadable file would play as an empty script.
  ASSERT_TRUE(file);
  Play(std::string(std::istreambuf_iterator<char>(file), {}));
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest, testing::ValuesIn(ScriptFiles()),
                         [](const auto& script) { return script.param.stem().string(); });

}  // namespace
}  // namespace velmorra

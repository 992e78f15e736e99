#include <filesystem>

#include "core/data/file_manager.h"
#include "fuzz/readers.h"

namespace velmorra {
namespace {

// The fuzzer's seeds, and every input with which it has found a fault.
TEST_F(Readers, SurviveTheKeptInputs) {
  int fed = 0;
  for (const auto& input : std::filesystem::recursive_directory_iterator(INPUT_FOLDER)) {
    if (!input.is_regular_file()) continue;
    const std::string reader = input.path().parent_path().filename();
    EXPECT_NO_THROW(Feed(reader, JFileMgr::File_Read_String(input.path().string()))) << input;
    ++fed;
  }
  EXPECT_GT(fed, 0);
}

}  // namespace
}  // namespace velmorra

/*
 * Checks which links may be opened outside the game and how they reach the opening program, with a
 * small script standing in for it.
 */
#include "desktop/system/link_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "desktop/system/temporary_folder.h"

namespace velmorra {
namespace {

using namespace std::string_view_literals;

TEST(LinkOpener, TakesOnlyWebAndMailLinks) {
  for (const char* link :
       {"http://example.org", "HTTPS://example.org/?a=b&c", "mailto:a@example.org?subject=A b"}) {
    EXPECT_TRUE(IsOpenableLink(link)) << link;
  }
  // The sv suffix keeps each literal's full length, so the last link really holds a zero byte and
  // what follows it.
  for (const auto link :
       {""sv, "https://"sv, "file:///etc/passwd"sv, "javascript:alert(1)"sv, "/bin/sh"sv, "--help"sv,
        " https://example.org"sv, "https://example.org\nx"sv, "https://example.org\0x"sv}) {
    // The command true would succeed, so a false result comes from the link itself.
    EXPECT_FALSE(OpenLinkOutside(link, "true")) << link;
  }
}

TEST(LinkOpener, PassesTheLinkUntouchedAsOneArgument) {
  const TemporaryFolder folder;
  const std::string opener = folder.path() / "opener";
  const std::string heard = opener + ".heard";
  // Opening a pipe to read waits for the script to open it for writing, so no sleep is needed.
  ASSERT_EQ(mkfifo(heard.c_str(), 0600), 0);
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s:%s' $# \"$1\" > \"$0.heard\"\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

  // A shell would split or expand this link; the 1 in the answer shows that it arrived as a single
  // argument.
  const std::string link = "https://example.org/a b;$(id)`id`'\"&x";
  ASSERT_TRUE(OpenLinkOutside(link, opener));
  std::string line;
  std::getline(std::ifstream(heard), line);
  EXPECT_EQ(line, "1:" + link);

  EXPECT_FALSE(OpenLinkOutside(link, folder.path() / "absent"));
}

}  // namespace
}  // namespace velmorra

/*
 * Checks the reward for sharing a link, the halt of time under the network's own screen, and the
 * handing over of a picture to the share sheet.
 */
#include "core/save/security_prefs.h"
#include "services/services_fixture.h"
#include "services/social/facebook_manager.h"
#include "services/social/general_share.h"

namespace velmorra {
namespace {

using SharingTest = ServicesTest;

TEST_F(SharingTest, OnlyAPlainSuccessPays) {
  const SocialSdk::Result results[] = {{.cancelled = true}, {.error = "down"}, {.postId = "7"}, {}};
  for (const SocialSdk::Result& result : results) {
    // Checked before each share, so the first three results must have paid nothing: a cancel, an
    // error, and one that carries a post id. Just the empty result pays.
    EXPECT_EQ(progress().MyGold, 0);
    FaceBook_Manager::Instance->ShareLink();
    fakes->social.result(result);
  }
  EXPECT_EQ(fakes->social.shared.url, Settings::Current().links.share);
  EXPECT_EQ(SecurityPrefs::GetInt("MyGold"), 1000);
  EXPECT_THAT(fakes->above.calls, ElementsAre("ShowGold 1000"));
}

TEST_F(SharingTest, TimeStandsStillWhileTheNetworkCoversTheGame) {
  Time::scale = 3;
  fakes->social.hide(false);
  EXPECT_EQ(Time::scale, 0);
  fakes->social.hide(true);
  // Time comes back at 1, not at the 3 it had before.
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(SharingTest, APictureGoesToTheShareSheetAsAFile) {
  root().AddChild("Share").Add<GeneralShare>().shareImageWithText("Title", "Text", {});
  // The picture has to be written first, since the sheet gets just its path as a file URL.
  const std::string file = host.PlayerFolder() + "/ShareImage.png";
  EXPECT_THAT(host.savedPictures, ElementsAre(file));
  EXPECT_EQ(fakes->activity.sent.type, "image/*");
  EXPECT_EQ(fakes->activity.sent.stream, "file://" + file);
}

}  // namespace
}  // namespace velmorra

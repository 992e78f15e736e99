/*
 * Checks small helpers: two kinds of singleton, stepping round an enumeration, deep copies,
 * screenshots and settings overlays. Tests that need scenes or a host use the core fixture, while
 * the enumeration and copy tests run without an engine.
 */
#include "core/base/cloner.h"
#include "core/base/extensions.h"
#include "core/base/screen_capture.h"
#include "core/base/singleton.h"
#include "core/data/file_manager.h"
#include "support/core/core_fixture.h"

namespace velmorra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using UtilitiesTest = CoreTest;

class Lone final : public Singleton<Lone> {};
class Lasting final : public PersistentSingleton<Lasting> {};

TEST_F(UtilitiesTest, ASingletonIsFoundOrMadeOnceForEachScene) {
  // An object already in the scene is found, not doubled.
  Lone* placed = &root().AddChild("Placed").Add<Lone>();
  EXPECT_EQ(&*Lone::Instance, placed);

  Launch("logo");
  // The new scene has none placed, so the first use makes one on a node named after the type, and
  // later uses return the same one.
  EXPECT_EQ(Lone::Instance->node().name, "Lone");
  EXPECT_THAT(root().GetAllInChildren<Lone>(), ElementsAre(&*Lone::Instance));
}

TEST_F(UtilitiesTest, APersistentSingletonOutlivesScenesAndIsNotMadeAgain) {
  Lasting* made = Lasting::Instance();
  engine->LoadScene("logo");
  Step();
  ASSERT_EQ(Lasting::Instance(), made);

  made->node().Destroy();
  Step();
  // After its destruction the singleton answers null and logs it, and only a restart of the engine
  // lets a new one be made.
  EXPECT_EQ(Lasting::Instance(), nullptr);
  EXPECT_THAT(logLines.back(), HasSubstr("'Lasting' already destroyed"));

  RestartEngine();
  EXPECT_NE(Lasting::Instance(), nullptr);
}

TEST(Extensions, StepRoundAnEnumeration) {
  using enum ConveyerBeltDir;
  // The order is Left, Top, Right, Bottom and round again. A value outside it steps forward to the
  // first and back to the last.
  const auto stranger = static_cast<ConveyerBeltDir>(9);
  for (const auto& [from, next, before] : {std::tuple{Left, Top, Bottom},
                                           {Right, Bottom, Top},
                                           {Bottom, Left, Right},
                                           {stranger, Left, Bottom}}) {
    EXPECT_EQ(Extensions::Next(from), next);
    EXPECT_EQ(Extensions::Before(from), before);
  }
}

TEST(Cloner, ACopySharesNoObject) {
  const std::vector<std::shared_ptr<SSD>> records{std::make_shared<SSD>(SSD{.BestScore = 7}), nullptr};
  const auto copy = Cloner::DeepCopy(&records);
  // Init runs on the original after the copy is made, so a shared record would show it in the
  // copy.
  records[0]->Init();
  EXPECT_EQ(copy.at(0)->BestScore, 7);
  EXPECT_EQ(copy.at(1), nullptr);
  EXPECT_THROW(Cloner::DeepCopy<SSD>(nullptr), std::invalid_argument);
}

TEST_F(UtilitiesTest, AScreenshotIsNamedForItsTime) {
  ScreenCapture& capture = root().Add<ScreenCapture>();
  capture.StartRoutine(capture.screenCapture2());
  Step();
  // The name carries the time to the second, so this relies on the host's clock standing still at
  // that moment.
  EXPECT_THAT(host.savedPictures,
              ElementsAre(host.PlayerFolder() + "/ScreenShot/capture_2026-01-31_12-00-00.png"));
}

TEST_F(UtilitiesTest, AnOverlayChangesOnlyTheSettingsItNames) {
  const std::string file = host.PlayerFolder() + "/mine.json";
  Settings settings = Settings::Shipped();
  EXPECT_THROW(settings.Overlay(file), ContentError);

  JFileMgr::File_Create_String(file, R"({"timeServer": "", "prefs": {"salt": "00112233445566ff"}})");
  settings.Overlay(file);
  EXPECT_EQ(settings.timeServer, "");
  EXPECT_EQ(settings.prefs.salt, "00112233445566ff");
  // Overlaying works field by field: a new salt leaves its neighbour in the same group as shipped.
  EXPECT_EQ(settings.prefs.namePassPhrase, Settings::Shipped().prefs.namePassPhrase);

  JFileMgr::File_Create_String(file, R"({"prefs": {"salt": "pepper"}})");
  // A salt that is not in hexadecimal digits is refused.
  EXPECT_THROW(settings.Overlay(file), ContentError);
}

}  // namespace
}  // namespace velmorra

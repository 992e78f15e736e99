#pragma once

#include "core/game_manager.h"
#include "core/ports.h"
#include "core/settings.h"
#include "support/engine_fixture.h"

namespace velmorra {

/// Everything above the core. It answers as its fields say, and writes down what it is told.
struct FloorsAbove : DevicePort, BannerPort, GameServicePort, MatchPort, StageListPort, SaleTimerPort {
  bool isOnline() override { return online; }
  std::string GetLanguage() override { return language; }
  std::string GetCountry_ISO_3166_1() override { return country; }

  void Init_Banner() override { calls.push_back("banners"); }
  float BannerHeight() override { return 90; }

  bool IsSignedIn() override { return signedIn; }
  void ReportScore(const std::string& id, int64_t value) override { Note(id + " ", value); }
  void ReportProgress(const std::string& id, float percent) override { Note(id + " ", int64_t(percent)); }
  void TestResetupPopups() override {}

  void StartGame(int stage) override { Note("start ", stage); }

  void Init() override;
  int GetHighestLevel() override { return cleared; }
  int GetCurrentStage() override { return cleared; }
  int GetLastStage() override { return 20; }
  void SetNowPlayStage(int stage) override { Note("now playing ", stage); }

  bool SuperSaleDayChk() override { return periodsDue; }
  void SuperSaleDaySetting() override { calls.push_back("next sale day"); }
  bool MissionDayChk() override { return periodsDue; }
  void MissionDaySetting() override { calls.push_back("next mission day"); }
  void SetSaleTimer(int type) override { Note("timer ", type); }
  void RaiseSuperSale() override { onSale = true; }

  void Note(const std::string& what, int64_t number) { calls.push_back(what + std::to_string(number)); }

  bool online = true;
  std::string language = "en";
  std::string country;
  bool signedIn = false;
  int cleared = 0;
  bool periodsDue = false;
  bool onSale = false;
  std::vector<std::string> calls;
};

/// The core alone: its own scenes and content, with two empty screens in place of the map and the stage.
class CoreTest : public EngineTest {
 protected:
  CoreTest();
  /// The scene goes first, since its screens report to `above` as they end.
  ~CoreTest() override { engine.reset(); }

  /// Ends the run with no notice and starts another on the same store, up to the scene's first frame.
  void Launch(const std::string& scene, uint64_t seed = 1);
  /// Launches the game scene and runs its loading to the end.
  GameManager& Boot(uint64_t seed = 1);
  std::vector<std::string> TakeCalls() { return std::exchange(above.calls, {}); }

  FloorsAbove above;
  /// Runs when a scene stands, before its creation notices.
  std::function<void(Node& root)> prepareScene = [](Node&) {};

 private:
  void Connect();
};

}  // namespace velmorra

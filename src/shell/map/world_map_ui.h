#pragma once

#include "core/ui_base.h"
#include "services/ports.h"
#include "shell/ports.h"
#include "shell/rewards/reward_pictures.h"

namespace velmorra {

class ButtonAniManager;
class FreeCoinButton;
class GoldCounter;
class Grid;
class Label;
class MenuManager;

/// The root of the world-map screen.
class UI_WorldMap final : public UI_Base {
 public:
  static inline UI_WorldMap*& Instance = PerScene<UI_WorldMap*>();

  void StartUI() override;
  void EndUI() override {}
  /// Brings the scroll position, the counters and the icons up to date.
  void MyDataSetting();
  Routine SpecialPopDisplay();

 private:
  void OnCreate() override { Instance = this; }
  void ExpectFrontiersBackdrop();
};

/// The map's bars. Other screens grant gold and boosters through it.
class WorldMapUI final : public Component, public MapBarPort {
 public:
  static inline WorldMapUI*& instance = PerScene<WorldMapUI*>();

  void Describe(Fields& f) override { f("atlases", atlases); }

  MenuManager* menuManager = nullptr;
  Grid* BottomUIGrid = nullptr;
  bool isMoveToFirst = false;

  void WorldmapStart();
  /// The atlas's name in the art; empty, with an error logged, for one that the map lacks.
  std::string_view GetAtlas(AtlasNames atlasName) const;

  // Counters and icons
  void MyDataSetting() override { UI_WorldMap::Instance->MyDataSetting(); }
  void ShowGold(int /*gold*/) override { UpdateGoldLabel(); }
  void UpdateGoldLabel();
  void GoldRefresh() { UpdateGoldLabel(); }
  void UpdateStarLabel();
  void StarReFresh() { UpdateStarLabel(); }
  void RefreshIcons();
  void HideMissionIcon();
  void saletimedisplay(std::string_view text);
  void missiontimedisplay(std::string_view text);

  // Grants. On the map their animations hold the input lock; elsewhere there are none.
  void GoldSetting(int rewardmoney);
  /// For gold that the balance already holds.
  void ShowGoldGain(int amount);
  void EnableGoldAnim(bool enabled);
  void AddMyGold();
  void ShowAddItemAnimation(std::string_view itemName);
  void EndAddItemAnimation();

  // The free coin
  void FreeCoinSetting() override;
  void freecoindisplay();
  void DisableAdButton() override;
  void SetTopRightAdRemainText(std::string_view text);
  void freecoinclick();
  void VideoAdsRewardResult() override;

  // Buttons
  void goldplusclick();
  void MissionIconClick();
  void ShareClick();
  void SetMoveButton(bool toFirst);
  void SetMoreGameButton();

  // For the garden tutorial. `owner` is only the key for removing the handler.
  Node& GetOpenGardenButton() const;
  void AddOpenGardenButtonClickEvent(const void* owner, std::function<void(GardenTutorialTarget)> handler);
  void RemoveOpenGardenButtonClickEvent(const void* owner);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnHidden() override;
  void FindWidgets();
  void ReportGardenYesterday();
  Routine ShowAd();

  /// By `AtlasNames`.
  std::vector<std::string> atlases;
  GoldCounter* goldLabel = nullptr;
  Label* starLabel = nullptr;
  ButtonAniManager* goldplus = nullptr;
  Node* supersaleicon = nullptr;
  ButtonAniManager* supersaleAnimation = nullptr;
  Node* supersaletime = nullptr;
  Node* missionicon = nullptr;
  Node* missiontime = nullptr;
  /// The package's icon has a place below the mission's, and one in its stead.
  Node* package1 = nullptr;
  Node* package2 = nullptr;
  FreeCoinButton* freecoin = nullptr;
  Node* addItemsAni = nullptr;
};

/// Tells the map when the booster-gain animation beside it has ended.
class AddItemsAni final : public Component {
  void OnCreate() override;
  void EndAnimation() { WorldMapUI::instance->EndAddItemAnimation(); }
};

}  // namespace velmorra

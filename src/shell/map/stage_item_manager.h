#pragma once

#include "core/ports.h"
#include "core/save/stage_data.h"
#include "engine/scene/component.h"

namespace velmorra {

class ParticleSystem;
class ScrollView;
class StageItem;
class StageItemLien;
class WrapContent;

/// The road of stages: its records, the rows that show them, the player's marker, and the display of a
/// result. That display works on the records, since a button may be recycled at any moment.
class StageItemManager final : public Component, public StageListPort {
 public:
  static inline StageItemManager*& Instance = PerScene<StageItemManager*>();

  void Describe(Fields& f) override;

  /// One for each stage, from stage 1.
  std::vector<StageData> m_StageDatas;
  int CurrentPart = 0;
  /// Both count the stages cleared. The marker stands on the next one, the frontier.
  int CurrentStage = 0;
  int highestLevel = 0;
  int LastStage = 300;
  /// The best stars of the stage just played, which the result popup leaves here for the map.
  int rewardstar = 0;
  /// Counted from 0.
  int nowplaystage = 0;

  bool isLastStage() const { return highestLevel == LastStage; }
  /// Whether the stage being played is the frontier.
  bool isNewStage() const { return highestLevel == nowplaystage; }

  /// Builds the records from the progress, and shows the frontier.
  void Init() override;
  int GetHighestLevel() override { return highestLevel; }
  int GetCurrentStage() override { return CurrentStage; }
  int GetLastStage() override { return LastStage; }
  void SetNowPlayStage(int stage) override { nowplaystage = stage; }

  /// Scrolls to the frontier at once.
  void MyPostionSetting();
  /// Null while no row shows that stage.
  StageItem* FindStageToStageIndex(int stageNum) const;

  /// Shows the result of the stage just played, if `cnt` stars are more than its button has.
  void StageSartSetting(int cnt);
  /// Credits the gold box that is being opened. Returns its gold, or 0 when that has been done.
  int PayOpenedBox();

 private:
  /// A result whose display is under way.
  struct Reveal {
    StageData* stage;
    int stars;
  };

  void OnCreate() override;
  void OnShown() override { MyPostionSetting(); }
  void OnHidden() override { NowPlay(); }

  // The list
  StageData BuildRecord(int index) const;
  int RowCount() const;
  Vec3 StartPos() const;
  float FrontierOffset() const;
  int PostionToIndex(float posY) const;
  void ItemAllRePostion();
  void ItemAllUpdata();
  void OnInitailizeItem(Node& row, int wrapIndex, int realIndex);
  void FillRow(StageItemLien& row, int index);
  void RefreshButton(int stageNum);
  void PlaceMarker();

  // The result
  void StarDisplay(StageData& stage, int starCount);
  Routine IStarDisplay();
  void NowPlay();
  void AbandonReveal();
  bool OpenBox(StageData& stage);
  void RememberNextBox() const;
  void PayBoxLeftBehind();
  void NextStageMove();
  void CharactermoveStart();
  void OpneStage(int stageNum);

  std::vector<StageItemLien*> m_NewStageItemLiens;
  ScrollView* m_ScrollView = nullptr;
  WrapContent* m_WrapContent = nullptr;
  Node* m_MyCharacter = nullptr;
  ParticleSystem* arrivedeffect = nullptr;
  /// The scenery beyond the last row.
  Node* road_end_ = nullptr;
  std::optional<Reveal> reveal_;
  int unpaid_gold_ = 0;
};

}  // namespace velmorra

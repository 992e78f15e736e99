// What the map does after a stage: the stars, the gold box and the marker's step.

#include "core/save/security_prefs.h"
#include "engine/draw/particles.h"
#include "engine/ui/scroll_view.h"
#include "shell/map/gold_box.h"
#include "shell/map/stage_item.h"
#include "shell/map/stage_item_manager.h"
#include "shell/map/world_map_ui.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

// Three stars take 0.9 seconds, during which input is locked.
constexpr float kSecondsPerStar = 0.3f;
constexpr float kGiftPopupDelay = 0.5f;
constexpr float kMarkerStepSeconds = 0.1f;
constexpr Vec3 kArrivalOffset{0, -10, 0};
constexpr float kFollowStrength = 5;
/// The stage of the first box whose gold has not been paid. The result popup stores a clear before the map
/// pays, so a game that ends in between finds this stage cleared at its next start.
constexpr std::string_view kNextBoxKey = "NextGoldBoxStage";

}  // namespace

// Clearing rewardstar keeps a later visit to the map from showing the same result again; cnt is a
// copy, so it is unaffected. An index outside the records ends the call. A stage with 2 stars is
// displayed again for 3, while another 2 changes nothing.
void StageItemManager::StageSartSetting(int cnt) {
  rewardstar = 0;
  if (nowplaystage < 0 || nowplaystage >= std::ssize(m_StageDatas)) return;
  StageData& played = m_StageDatas[nowplaystage];
  if (played.StarCount < cnt) StarDisplay(played, cnt);
}

// reveal_ is set first because NowPlay does nothing without it. The exchange consumes the
// next-play flag, so that one click skips one display.
void StageItemManager::StarDisplay(StageData& stage, int starCount) {
  reveal_ = {&stage, starCount};
  const bool goesStraightOn = std::exchange(StageItem::isNextPlayButtonClick, false);
  if (goesStraightOn || !FindStageToStageIndex(stage.StageNum) || !IsLive()) return NowPlay();
  StartRoutine(IStarDisplay());
}

Routine StageItemManager::IStarDisplay() {
  // This refers to the record inside m_StageDatas, so the vector must not be rebuilt while the
  // routine waits.
  StageData& stage = *reveal_->stage;
  LockInput();
  for (int star = 0; star < reveal_->stars; ++star) {
    stage.StarCount = star + 1;
    RefreshButton(stage.StageNum);
    if (StageItem* button = FindStageToStageIndex(stage.StageNum)) button->PopStar(star);
    PlaySound("star_c");
    co_await Seconds(kSecondsPerStar);
  }
  UnlockInput();

  // OpenBox only sets the gold aside. It reaches the balance through PayOpenedBox, which NowPlay
  // calls if the map is hidden during the delay below.
  if (OpenBox(stage)) {
    Debug::Log("StageItem.Call NextStage Move Inside checking GoldBox");
    Special_Gift::Gold = stage.Gold;
    if (StageItem* button = FindStageToStageIndex(stage.StageNum)) button->m_GoldBox->openAniSetting();
    co_await Seconds(kGiftPopupDelay);
    DialogManager::Instance->Open(DialogIds::SpecialGiftPopup);
  } else {
    Debug::Log("StageItem.Call NextStage Move outside checking GoldBox");
  }
  reveal_.reset();
  NextStageMove();
}

/// Does at once all that the display of a result has left to do.
void StageItemManager::NowPlay() {
  if (!reveal_) return;
  StageData& stage = *reveal_->stage;
  stage.StarCount = reveal_->stars;
  OpenBox(stage);
  // Paying must precede AbandonReveal, which zeroes unpaid_gold_. If the routine has already
  // opened the box, OpenBox returns false above, yet the gold set aside then is still paid here.
  PayOpenedBox();
  AbandonReveal();
  RefreshButton(stage.StageNum);
  NextStageMove();
  if (WorldMapUI::instance) WorldMapUI::instance->UpdateGoldLabel();
}

void StageItemManager::AbandonReveal() {
  if (!std::exchange(reveal_, std::nullopt)) return;
  StopAllRoutines();
  unpaid_gold_ = 0;
  UnlockInput();
}

bool StageItemManager::OpenBox(StageData& stage) {
  if (!stage.isGoldBox || stage.isGoldBoxOpen) return false;
  stage.isGoldBoxOpen = true;
  unpaid_gold_ = stage.Gold;
  return true;
}

int StageItemManager::PayOpenedBox() {
  const int gold = std::exchange(unpaid_gold_, 0);
  if (gold == 0) return 0;
  Progress().AddGold(gold);
  RememberNextBox();
  return gold;
}

void StageItemManager::RememberNextBox() const {
  const auto closed = [](const StageData& stage) { return stage.isGoldBox && !stage.isGoldBoxOpen; };
  // The box just paid is already marked open, so the search finds the one after it: with boxes at
  // 10 and 20, paying for 10 stores 20. A stored 0 means that no closed box is left.
  const auto next = std::ranges::find_if(m_StageDatas, closed);
  SecurityPrefs::SetInt(kNextBoxKey, next == m_StageDatas.end() ? 0 : next->StageNum);
}

void StageItemManager::PayBoxLeftBehind() {
  // The test for 0 keeps a stored 0 from matching a player without clears, which would index
  // record -1.
  if (highestLevel == 0 || SecurityPrefs::GetInt(kNextBoxKey) != highestLevel) return;
  Progress().AddGold(m_StageDatas[highestLevel - 1].Gold);
}

void StageItemManager::NextStageMove() {
  if (!m_StageDatas.empty() && isNewStage() && GameManager::Instance->newstageclear) CharactermoveStart();
}

void StageItemManager::CharactermoveStart() {
  // With 300 stages, the step from 298 to 299 clears opens stage 300. From 299 it would ask for
  // stage 301, which has no record.
  if (highestLevel + 1 >= LastStage) return;
  // Read before OpneStage, whose PlaceMarker moves the marker. The effect plays at the new place,
  // then the marker is put back here to slide over.
  const Vec3 from = m_MyCharacter->Position();
  highestLevel = ++CurrentStage;
  GameManager::Instance->newstageclear = false;
  Progress().Set(&GameData::CurrentStage, CurrentStage);
  OpneStage(CurrentStage + 1);
  PlaySound("5m");
  if (!m_MyCharacter->IsShown()) return;

  arrivedeffect->node().SetPosition(m_MyCharacter->Position());
  arrivedeffect->node().localPosition += kArrivalOffset;
  arrivedeffect->Play();
  m_MyCharacter->SetPosition(from);
  tween::LocalMoveTo(*m_MyCharacter, Vec3(0), kMarkerStepSeconds);
  // The first stage of a new row would lie under the bottom bar.
  m_ScrollView->SpringTo({0, FrontierOffset()}, kFollowStrength);
}

void StageItemManager::OpneStage(int stageNum) {
  m_StageDatas[stageNum - 1].StageOpen = true;
  RefreshButton(stageNum);
  PlaceMarker();
}

}  // namespace velmorra

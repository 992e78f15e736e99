/*
 * Flies a prize box across a stage and pays its prize for a video. Init decides whether the stage
 * gets a flight, and OnUpdate launches it once the delay has passed and the match is waiting. The
 * launch draws a table row into m_CurrentReward, which the offer, the video callback and the
 * payout then read. While isPaly is set the launch timer stands still.
 */
#include "shell/rewards/reward_box.h"

#include <cctype>

#include "board/goals/mission_manager.h"
#include "board/turn/match_manager.h"
#include "core/base/parse.h"
#include "engine/base/random.h"
#include "engine/ui/button.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/firebase_manager.h"
#include "shell/popups/dialog_manager.h"
#include "shell/popups/message_popups.h"
#include "shell/ports.h"
#include "shell/rewards/free_coin.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

enum PrizeType { kGold, kBooster, kMoves };

constexpr int kFirstStage = 23;
constexpr float kEntryX = 650;
constexpr float kMaxHeight = 100;
constexpr float kBoosterEffectSeconds = 2;
constexpr int kRewardTitleText = 18;

/// Fills in the rows' running sums and draws one by them; the last row when all weights are 0.
const FreeBox& DrawPrize(std::vector<FreeBox>& rows, int FreeBox::*rate, int FreeBox::*runningSum) {
  int total = 0;
  // Each sum includes its own row: weights 10, 0 and 30 give 10, 10 and 40. A roll of 9 takes the
  // first row and a roll of 10 the third, so the row without weight is passed over.
  for (FreeBox& row : rows) row.*runningSum = total += row.*rate;
  const int roll = PlayRandom().Range(0, total);
  // The search stops short of the last row and falls back to it untested, which is why the table
  // must not be empty.
  return *std::find_if(rows.begin(), rows.end() - 1,
                       [&](const FreeBox& row) { return row.*runningSum > roll; });
}

/// Counted from 0; -1 when the name holds no number.
int BoosterSlotOf(std::string name) {
  // Only the digits remain, so "item_03" becomes 3 and then slot 2. The unsigned parameter matters
  // because isdigit is undefined for negative characters.
  std::erase_if(name, [](unsigned char c) { return !std::isdigit(c); });
  return ParseNumber<int>(name).value_or(0) - 1;
}

}  // namespace

void RewardBox::Describe(Fields& f) {
  f("m_RewardBoxObj", m_RewardBoxObj)("m_ShaftObj", m_ShaftObj)("ChshItemEffects", ChshItemEffects);
  f("m_StartDelayTiemMin", m_StartDelayTiemMin)("m_StartDelayTiemMax", m_StartDelayTiemMax);
  f("MaxCount", MaxCount)("Percentage", Percentage)("VisibleTime", VisibleTime);
}

void RewardBox::OnCreate() {
  Instance = this;
  // The button is looked up by the object's own name, so m_RewardBoxObj must be assigned before
  // this runs.
  OnClick(*this, m_RewardBoxObj->name, [this] { OnRewardBoxClick(); });
}

void RewardBox::Init() {
  // At the default of 7, the rolls 0 to 6 pass.
  const bool lucky = PlayRandom().Range(0, 100) < Percentage;
  const bool armed = lucky && MatchManager::Instance && MatchManager::Instance->m_StageIndex >= kFirstStage;
  // A disarmed box starts with its launches used up, so OnUpdate returns before it touches the
  // match; this also covers a missing MatchManager.
  Count = armed ? 0 : MaxCount;
  // Ends a flight left over from the stage before.
  ResetTime();
  m_StartDelayTiem = PlayRandom().Range(m_StartDelayTiemMin, m_StartDelayTiemMax);
  m_ShaftObj->localPosition = {kEntryX, 0, 0};
  // A restart can come within the two seconds for which a booster effect stays on.
  CashItemEffectdisable();
}

void RewardBox::OnUpdate() {
  if (isPaly || Count >= MaxCount) return;
  m_Time += Time::Delta();
  const MatchManager& match = *MatchManager::Instance;
  // Time keeps adding up while the match is busy, so an overdue box leaves on the first frame that
  // allows it.
  if (m_Time > m_StartDelayTiem && match.m_StepType == StepType::Wait &&
      match.m_MatchState == MatchState::Playing) {
    PlayRewardBox(false);
  }
}

void RewardBox::PlayRewardBox(bool isMoveChoose) {
  ResetTime();
  // Later launches in the same stage wait longer: a delay of 40 becomes 43. Init draws a fresh
  // one.
  m_StartDelayTiem += m_ExtensionDelayTiem;
  // Counted before the draw, so an empty table uses up the launch instead of being tried again and
  // again.
  ++Count;
  ChooseCurrentReward(isMoveChoose);
  if (!m_CurrentReward) return;
  isPaly = true;
  m_RewardBoxObj->Show();

  const Vec3 entry{kEntryX, DecorRandom().Range(-kMaxHeight, kMaxHeight), 0};
  const Vec3 exit{-kEntryX, DecorRandom().Range(-kMaxHeight, kMaxHeight), 0};
  m_ShaftObj->localPosition = entry;
  m_Sequence = Sequence(*m_ShaftObj);
  // The middle of entry and exit has x = 0. With a VisibleTime of 7 the box arrives there at 7 s,
  // hovers until 14 s and is gone at 21 s; the gap before the second move is the hover.
  m_Sequence.Append(tween::LocalMoveTo(*m_ShaftObj, (entry + exit) / 2.f, VisibleTime))
      .Insert(2 * VisibleTime, tween::LocalMoveTo(*m_ShaftObj, exit, VisibleTime))
      .OnComplete([this] { Close(); });
  FirebaseManager::Instance->LogEvent_AdLocation(MatchManager::Instance->m_StageIndex, "RewardBox_Validate");
}

void RewardBox::ChooseCurrentReward(bool isMoveChoose) {
  // Not const, since the draw writes its running sums into the rows. m_CurrentReward points into
  // this table, so the rows must stay in place until the prize is paid.
  std::vector<FreeBox>& rows = Tables().m_FreeBoxlist;
  if (rows.empty()) return;
  m_CurrentReward = isMoveChoose ? &DrawPrize(rows, &FreeBox::rate2, &FreeBox::accumulateRate2)
                                 : &DrawPrize(rows, &FreeBox::rate1, &FreeBox::accumulateRate1);
}

void RewardBox::OnRewardBoxClick() {
  OfferVideoReward(
      m_CurrentReward->reward, m_CurrentReward->kind, [this] { ShowAd(); }, [this] { Close(); });
  // Unlike Close, HideBox leaves isPaly alone, so hiding the box here does not by itself restart
  // the timer.
  HideBox();
}

void RewardBox::ShowAd() {
  // Stored any earlier, the callback would be lost to a load that fails while the player thinks it over.
  AdManager::Instance->ShowRewardedVideo(RewardVideoPlace::InGame_FlyingBox, [this] { RewardResult(); });
  // The drawn row is kept, because the video's callback pays from it later.
  isPaly = false;
}

void RewardBox::Close() {
  isPaly = false;
  HideBox();
}

void RewardBox::ResetTime() {
  m_Sequence.Kill();
  Close();
}

void RewardBox::HideBox() {
  m_RewardBoxObj->Hide();
  m_Time = 0;
}

void RewardBox::RewardResult() {
  switch (m_CurrentReward->type) {
    case kGold:
      return GiveGold();
    case kBooster:
      return GiveBooster();
    case kMoves:
      return MissionManager::Instance->MoveAddCnt(MoveAddType::None, m_CurrentReward->reward);
  }
}

void RewardBox::GiveGold() {
  OneButtonPopup::TitleIndex = kRewardTitleText;
  OneButtonPopup::NoticeIndex = -1;
  OneButtonPopup::Count = m_CurrentReward->reward;
  OneButtonPopup::ImageName = m_CurrentReward->kind;
  DialogManager::Instance->Open(DialogIds::OneButtonPopup);
  // The popup only announces the gold; this call adds it to the balance.
  GoldSetting(m_CurrentReward->reward);
}

void RewardBox::GoldSetting(int rewardmoney) { Progress().AddGold(rewardmoney); }

void RewardBox::GiveBooster() {
  const int slot = BoosterSlotOf(m_CurrentReward->kind);
  // The slot also indexes ChshItemEffects, which has three entries, so kBoosterCount must not grow
  // beyond them.
  if (slot < 0 || slot >= GameData::kBoosterCount) {
    return Debug::LogError("Reward box prize {} names no booster", m_CurrentReward->kind);
  }
  Progress().AddItem(slot, m_CurrentReward->reward);
  ChshItemEffects[slot]->Show();
  shellPorts.boosters->CashItemUpdate(slot);
  Invoke(kBoosterEffectSeconds, [this] { CashItemEffectdisable(); });
}

void RewardBox::CashItemEffectdisable() {
  for (Node* effect : ChshItemEffects) effect->Hide();
}

}  // namespace velmorra

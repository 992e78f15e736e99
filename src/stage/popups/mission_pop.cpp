/*
 * Presents the goals before play and can add moves for a video. MissioninfoSetting picks the
 * layout that fits the number of goals and lets its MissionMenu fill in pictures and counts.
 * Closing does not start play by itself: the animator's Mission_Pop event does, through the method
 * of that name.
 */
#include "stage/popups/mission_pop.h"

#include "board/goals/mission_manager.h"
#include "board/turn/match_manager.h"
#include "core/base/debug.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/ad_manager.h"
#include "shell/popups/pop_ani.h"
#include "stage/screen/goal_item.h"

namespace velmorra {
namespace {

constexpr auto kMovesPlace = RewardVideoPlace::InGame_MovePlus;
constexpr int kExtraMoves = 3;

}  // namespace

void MissionMenu::MissionListSetting(const std::vector<MissionInfo>& list_info) {
  const auto& miconlist = node().Children();
  // The layout's children set the number of rounds. at() throws if the list has fewer goals than
  // the layout has places, so the plain index after it is within range.
  for (size_t i = 0; i < miconlist.size(); ++i) {
    GoalItem::ShowGoal(miconlist[i]->Child("Picture").Require<Sprite>(), list_info.at(i).kind);
    miconlist[i]->GetInChildren<Label>()->SetNumber(list_info[i].count);
  }
}

void MissionPop::OnCreate() {
  missionmenu = node().GetAllInChildren<MissionMenu>();
  MovePulsAdObj = &OnClick(*this, "ExtraMoves", [this] { ADtoMovePlus(); }).node();
  OnClick(*this, "Play", [this] { Click_MissionPop(); });
  OnClick(*this, "Background", [this] { Click_MissionPop(); });
  node().Require<Animator>().On("Mission_Pop", [this] { Mission_Pop(); });
}

void MissionPop::OnInit() { MovePulsAdObj->SetActive(AdManager::Instance->IsAdRewardedReady(kMovesPlace)); }

void MissionPop::MissioninfoSetting(const Stage& stage) {
  for (MissionMenu* menu : missionmenu) menu->node().Hide();
  if (stage.missionInfo.empty()) return Debug::LogError("미션이 세팅되어 있지 않습니다.!");
  // Three goals use index 2, and more goals than layouts use the last one. The empty list has
  // returned above; otherwise the subtraction would wrap around.
  MissionMenu& menu = *missionmenu[std::min(stage.missionInfo.size(), missionmenu.size()) - 1];
  menu.node().Show();
  menu.MissionListSetting(stage.missionInfo);
}

// The tutorial check comes before the state changes to Playing.
void MissionPop::Mission_Pop() {
  node().Require<Banner_Pop>().Popup_pop();
  MatchManager::Instance->TutorialCheck();
  MatchManager::Instance->SetMatchState(MatchState::Playing);
}

void MissionPop::ADtoMovePlus() {
  // Asked again because the video may have gone since OnInit showed the button.
  if (!AdManager::Instance->IsAdRewardedReady(kMovesPlace)) return;
  AdManager::Instance->ShowRewardedVideo(kMovesPlace, [this] {
    MissionManager::Instance->MoveAddCnt(MoveAddType::Post, kExtraMoves);
    // Hidden once the reward is paid, so one opening does not offer the moves twice.
    MovePulsAdObj->Hide();
  });
}

}  // namespace velmorra

/*
 * Runs a monster that counts what it eats, changes its look when full and can then be sent to
 * another cell. A tap selects it, JellyMonDrop starts the jump, and Land blasts the target and
 * makes a new monster there. The selection, the jump tween and the flying flag are shared by all
 * monsters of a scene, so only one can be chosen or in the air at a time.
 */
#include "specials/pieces/jelly_mon.h"

#include "engine/draw/sprite.h"
#include "specials/abilities/blast.h"
#include "specials/ports.h"

namespace velmorra {
namespace {

/// The stage that introduces the monster.
constexpr int kTutorialStage = 96;
constexpr float kJumpTime = 1;
constexpr float kJumpScale = 2;
const Vec3 kMonsterLift{0, 0, -1};
constexpr int kBlastRange = 1;

}  // namespace

void JellyMon::Describe(Fields& f) {
  Item::Describe(f);
  f("List_FrameInfo", List_FrameInfo);
}

void JellyMon::OnCreate() {
  AnimatedItem::OnCreate();
  TouchEffect = &Child("TouchEffect");
  TutorialEffect = &Child("TutorialEffect");
}

void JellyMon::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
  // SetSprite chooses the look by this count, so it is cleared before the base sets the piece up.
  m_EatCnt = 0;
  Animation_Stop();
  Item::Init(board, type, color, val, false);
  m_BrustJellyMon = nullptr;
  HideHints();
}

void JellyMon::SetSprite(int index) {
  // The full pictures follow the ordinary ones in the same colour order, so a full monster's index
  // moves up by `MaxColor`.
  Item::SetSprite(m_IsFull() ? index + MatchDefine::MaxColor : index);
  if (index < MatchDefine::MaxColor) SpriteAnim->frames = List_FrameInfo[index];
}

void JellyMon::HideHints() {
  TouchEffect->Hide();
  TutorialEffect->Hide();
}

// Eating

void JellyMon::Animation_play() {
  animplay = true;
  if (m_Color != ColorType::None) Animate(List_FrameInfo[FrameOf(m_Color)], false);
  PlaySound("jellymon_eat");
}

void JellyMon::OnUpdate() {
  // The full look waits until the eating frames have ended, and the flag makes the check run once
  // for each meal.
  if (!animplay || SpriteAnim->IsPlaying()) return;
  animplay = false;
  FullCheck();
}

void JellyMon::FullCheck() {
  if (m_IsFull()) SetFullSprite();
}

void JellyMon::CopyJellyMon(int eatcnt) {
  m_EatCnt = eatcnt;
  FullCheck();
}

void JellyMon::SetFullSprite() {
  SetColor(m_Color);
  TouchEffect->Show();
  if (firstFullJellyMon && MatchManager::Instance->m_StageIndex == kTutorialStage) {
    firstFullJellyMon = false;
    TutorialEffect->Show();
  }
}

// Jumping

void JellyMon::OnRelease(const PointerEvent& event) {
  if (!TakesGestures()) return;
  Item::OnRelease(event);
  if (SwitchingTouch || !m_IsFull() || JellyMon_Fly) return;
  // While any monster is selected, a tap on a full one clears the selection, even if it is a
  // different monster.
  Select(m_BrustJellyMon ? nullptr : this);
}

void JellyMon::Select(JellyMon* monster) {
  m_BrustJellyMon = monster;
  specialsPorts.prompt->JellyMon_Select(monster != nullptr);
  MatchManager::Instance->SetTouchState(monster ? TouchState::JellyMonDrop : TouchState::Switching);
}

void JellyMon::JellyMonDrop(Board* bd) {
  if (!m_BrustJellyMon || SwitchingTouch || JellyMon_Fly || bd->Holds(ItemType::JellyMon)) return;
  m_BrustJellyMon->Jump(bd);
}

void JellyMon::CancelJump() {
  jump_.Kill();
  JellyMon_Fly = false;
  if (m_BrustJellyMon) Select(nullptr);
}

void JellyMon::Jump(Board* target) {
  JellyMon_Fly = true;
  // Input stays held through the flight and the blast, until the callback in Land releases it.
  MatchManager::Instance->HoldInput();
  HideHints();
  PlaySound("jellymon_jump");
  // Only the prompt is closed here. Select(nullptr) would also forget the monster, which has to
  // stay selected until it has landed.
  specialsPorts.prompt->JellyMon_Select(false);

  node().localPosition += kMonsterLift;
  jump_ =
      Sequence(node())
          .Append(tween::ScaleTo(node(), kJumpScale, kJumpTime / 2).SetEase(Ease::OutCubic))
          .Append(tween::ScaleTo(node(), 1, kJumpTime / 2).SetEase(Ease::InCubic))
          .Insert(
              0, tween::MoveTo(node(), target->GetBoardPos() + kMonsterLift, kJumpTime).SetEase(Ease::Linear))
          .OnComplete([this, target] { Land(target); });
}

void JellyMon::Land(Board* target) {
  JellyMon_Fly = false;
  MatchManager::Instance->SetTouchState(TouchState::Switching);
  Board* home = m_Board;
  // It still belongs to the cell it left, from which it must not fall or match meanwhile.
  home->m_DropAnim = true;
  // Jam travels with the monster: a jump from a jam cell lays it on the target.
  if (home->m_IsJamBoard) target->JamPanelCreate(0);

  // The colour is drawn once, so the monster seen during the blast and the one made afterwards
  // match. The count is cleared before the colour is set, so that it no longer looks full.
  const ColorType color = GetColorRandom(false);
  m_EatCnt = 0;
  SetColor(color);
  AbilityManager::Instance->Ability_JellyMon(target, kBlastRange, [=] {
    // This destroys the monster itself, so the rest of the callback uses only captured values and
    // shared state.
    home->ItemDestroy();
    m_BrustJellyMon = nullptr;
    target->GenItem(ItemType::JellyMon, color, 0, false, false, true);
    MatchManager::Instance->ReleaseInput();
  });
}

}  // namespace velmorra

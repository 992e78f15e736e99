/*
 * Gives the obstacle pieces their bursts, and the time bomb its countdown. A burst shows its
 * effect, plays its sound and calls complete last, since the cell stays busy until then. Mystery,
 * key and chameleon heed m_BrustEffect and m_BrustSound through PlayPlainBurst, while the others
 * burst with effect and sound regardless. The time bomb also listens for moves for as long as it
 * is on show.
 */
#include "board/pieces/obstacle_items.h"

#include "board/blockers/bottle_cage_panel.h"
#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/label.h"

namespace velmorra {
namespace {

void ShowColoredBurst(const Item& item) {
  boardPorts.effects->DefaultBrustEffect(item.m_Board->GetBoardPos(), item.m_Color);
}

/// The burst of a coloured piece that has none of its own.
void PlayPlainBurst(const Item& item) {
  if (item.m_BrustEffect) ShowColoredBurst(item);
  if (item.m_BrustSound) SoundManager::Instance->PlayEffect("combo1");
}

}  // namespace

void MysteryItem::Brust(Action complete) {
  PlayPlainBurst(*this);
  complete();
}

void MysteryItem::CombineBrust(ItemType combinetype, Action complete) {
  Item::CombineBrust(combinetype, nullptr);
  complete();
}

void DonutItem::Brust(Action complete) {
  boardPorts.effects->DonutEffect(m_Board->GetBoardPos());
  SoundManager::Instance->PlayEffect("defense_destroy");
  complete();
}

void SpiralItem::Brust(Action complete) {
  boardPorts.effects->SpiralEffect(m_Board->GetBoardPos());
  SoundManager::Instance->PlayEffect("spiral_destroy");
  complete();
}

Routine FoodItem::CoroutineTake(Action complete) {
  constexpr float kRestOnExit = 0.5f;

  // The food rests for half a second, and its cell stays busy meanwhile because complete comes
  // after the wait.
  co_await Seconds(kRestOnExit);
  SoundManager::Instance->PlayEffect("object_down");
  complete();
}

void KeyItem::Brust(Action complete) {
  PlayPlainBurst(*this);
  // The bottles get the key while its cell is still held, before complete.
  BottleBrust();
  complete();
}

void KeyItem::BottleBrust() {
  const auto& bottles = Board::m_ListBottlePanel;
  for (auto bottle = bottles.rbegin(); bottle != bottles.rend(); ++bottle) (*bottle)->BottleBrust(*this);
}

void JellyBearItem::Brust(Action complete) {
  ShowColoredBurst(*this);
  SoundManager::Instance->PlayEffect("bear_destroy");
  complete();
}

void ChameleonItem::Brust(Action complete) {
  PlayPlainBurst(*this);
  complete();
}

void TimeBombItem::OnCreate() {
  // The base has to run too, as it finds the sprite that Init works on.
  Item::OnCreate();
  m_TextMesh = &Child<Label>("Counter");
}

void TimeBombItem::OnShown() {
  CountedItem::OnShown();
  // Tied to being shown, not to creation, so that a bomb lying in the pool does not count moves.
  // OnPutAway takes the listener out under the same key.
  MatchManager::SwitchingApply.Add(this, [this] { SwitchingApply(); });
}

void TimeBombItem::OnPutAway() {
  // The base lowers m_Count, which the spawn gate reads; without this call the gate would count
  // bombs that are gone.
  CountedItem::OnPutAway();
  MatchManager::SwitchingApply.Remove(this);
}

void TimeBombItem::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
  Item::Init(board, type, color, val, copy);
  // A copy goes on with the turns in val, while a new bomb ignores val and takes the stage's first
  // count. ShowCount is used so that neither swells nor ticks on set-up.
  ShowCount(copy ? val : MatchManager::Instance->m_CSD.TimeBomb_FirstCount);
}

void TimeBombItem::Brust(Action complete) {
  ShowColoredBurst(*this);
  boardPorts.effects->TimeBombEffect(m_Board->GetBoardPos(), FrameOf(m_Color));
  SoundManager::Instance->PlayEffect("timebomb_destroy");
  complete();
}

void TimeBombItem::SetTimeBombCnt(int turns) {
  constexpr int kWarningTurns = 5;
  constexpr float kSwell = 1.5f;
  constexpr float kSwellSeconds = 0.3f;

  ShowCount(turns);
  // At 6 turns just the number changes; from 5 down the bomb also ticks and swells to 1.5 and
  // back, 0.3 seconds each way.
  if (turns > kWarningTurns) return;
  // It comes back to the size it starts from, which has to be its own.
  warning_.Kill();
  warning_ = tween::Value(node(), 1, kSwell, kSwellSeconds, [this](float scale) { node().SetScale(scale); });
  warning_.SetLoops(2, LoopType::Yoyo);
  SoundManager::Instance->PlayEffect("timebomb_ticking");
}

void TimeBombItem::ShowCount(int turns) {
  m_Value = turns;
  m_TextMesh->SetNumber(turns);
}

}  // namespace velmorra

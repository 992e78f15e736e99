/*
 * Grows a jewel for each accepted hit and, when all four hang, sends the stage's pieces out to
 * replace normal ones. `Brust` starts `Co_Jewel`, which waits for `Co_Harvest` after the fourth
 * hit. `isCo_Jewel` stays set throughout, so further hits are turned away until the harvest is
 * over.
 */
#include "board/blockers/jewel_tree_panel.h"

#include "board/display/flight.h"
#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/sound/sound_manager.h"

namespace velmorra {
namespace {

constexpr float kJewelScales[] = {0.6f, 0.7f, 0.55f, 0.65f};
constexpr float kGrowSeconds = 0.3f;
constexpr float kUntilChime = 0.2f;
constexpr float kAfterChime = 0.3f;

constexpr Vec3 kPickedOffset = Vec3(0, -kCellPitch / 2, 0) + kFlightLift;
constexpr float kUntilFlight = 0.5f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kFlightScale = 2;

}  // namespace

void JewelTreePanel::Describe(Fields& f) {
  Panel::Describe(f);
  f("m_ListJewel", m_ListJewel);
}

void JewelTreePanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
  // It never wears out, but a cell offers hits only to a blocker that has hit points.
  Panel::Init(board, type, std::max(def, 1), val, addInfo);
  isCo_Jewel = false;
  Jewel_Init();
}

void JewelTreePanel::Jewel_Init() {
  for (Node* jewel : m_ListJewel) jewel->Hide();
  JewelCnt = 0;
}

void JewelTreePanel::Brust(Board* /*arroundRoot*/, HitAnswer complete) {
  if (isCo_Jewel) return complete(false, this);
  // The caller gets its answer only when the jewel has grown and any harvest has ended.
  StartRoutine(Co_Jewel(std::move(complete)));
}

Routine JewelTreePanel::Co_Jewel(HitAnswer complete) {
  isCo_Jewel = true;
  // The count doubles as the index of the next jewel, 0 to 3. The harvest puts it back to 0, which
  // keeps the index inside the array.
  Node& jewel = *m_ListJewel[JewelCnt];
  jewel.Show();
  jewel.SetScale(0);
  tween::ScaleTo(jewel, kJewelScales[JewelCnt], kGrowSeconds).SetEase(Ease::Linear);
  boardPorts.effects->JewelTreeEffect(jewel.Position());
  ++JewelCnt;

  co_await Seconds(kUntilChime);
  SoundManager::Instance->PlayEffect("cre_candy2");
  co_await Seconds(kAfterChime);
  // The two waits add up to 0.5 seconds, so the fourth jewel has finished its 0.3 seconds of
  // growth before it is picked.
  if (JewelCnt == std::ssize(m_ListJewel)) co_await Co_Harvest();

  isCo_Jewel = false;
  complete(false, this);
}

/// Turns the jewels into the stage's pieces, which hang in their places.
std::vector<Item*> JewelTreePanel::PickJewels() {
  Jewel_Init();
  const Stage& stage = *m_Board->m_CSD;
  std::vector<Item*> fliers;
  for (size_t i = 0; i < m_ListJewel.size(); ++i) {
    const ItemType type = stage.JewelTreeItem[i];
    Item* flier = m_Board->CreateItem(type, HasColor(type) ? stage.JewelTreeItemColor[i] : ColorType::None);
    // A type that yields no piece is left out, so there may be fewer than four fliers.
    if (!flier) continue;
    flier->node().SetPosition(m_ListJewel[i]->Position() + kPickedOffset);
    flier->node().SetScale(kJewelScales[i]);
    boardPorts.effects->ItemChangeEffect(flier->node().Position());
    fliers.push_back(flier);
  }
  return fliers;
}

Routine JewelTreePanel::Co_Harvest() {
  const std::vector<Item*> fliers = PickJewels();
  SoundManager::Instance->PlayEffect("tm");
  co_await Seconds(kUntilFlight);

  // Chosen after the pause, from the board as it is then. The loops index `fliers` by target, so
  // this must not return more cells than asked for. If it returns fewer, the spare fliers are
  // destroyed below without landing.
  const std::vector<Board*> targets =
      MatchManager::Instance->GetNormalItemBoards(static_cast<int>(fliers.size()));
  SoundManager::Instance->PlayEffect("blockchange");
  Tween lastFlight;
  for (size_t i = 0; i < targets.size(); ++i) {
    // Both flags stay up until the new piece stands in the cell.
    targets[i]->m_ItemBrusting = targets[i]->m_DropAnim = true;
    lastFlight =
        Fly(fliers[i]->node(), targets[i]->GetBoardPos() + kFlightLift, kFlightSeconds, kFlightScale, 1);
  }
  while (lastFlight.IsActive()) co_await NextFrame();

  for (size_t i = 0; i < targets.size(); ++i) {
    Board& target = *targets[i];
    target.GenItem(fliers[i]->m_ItemType, fliers[i]->m_Color);
    boardPorts.effects->ItemChangeEffect(target.GetBoardPos());
    target.m_ItemBrusting = target.m_DropAnim = false;
    target.m_MatchingCheck = true;
  }
  SoundManager::Instance->PlayEffect("tm");
  // Only now, since the loop above reads the type and colour of each landed flier.
  for (Item* flier : fliers) flier->Destroy();
  MatchManager::Instance->ResumeMatching();
}

}  // namespace velmorra

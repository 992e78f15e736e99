/*
 * Gives the player a random special piece for watching a rewarded video. A click starts the video,
 * whose callback picks a cell and a piece and opens a popup showing it; the popup's button sends
 * the piece flying to the cell. Board input is held from the pick until the landing, where the
 * cell gets its new piece and matching starts.
 */
#include <fmt/core.h>

#include "board/pieces/item_manager.h"
#include "board/turn/match_manager.h"
#include "engine/base/random.h"
#include "engine/motion/animator.h"
#include "services/ads/ad_manager.h"
#include "shell/popups/dialog_manager.h"
#include "shell/popups/message_popups.h"
#include "stage/screen/ui_three_match.h"

namespace velmorra {
namespace {

constexpr auto kPlace = RewardVideoPlace::InGame_RandomCandy;
constexpr int kRewardTitle = 18;
constexpr float kSwell = 2;
constexpr float kSwellSeconds = 0.4f;
constexpr Vec3 kInFront{0, 0, -1};

// The table serves both the random pick and the sprite names, so a new row also becomes a possible
// gift.
struct FreePiece {
  ItemType type;
  std::string_view spriteEnding;
};
constexpr FreePiece kFreePieces[] = {{ItemType::Line_X, "line_x"},
                                     {ItemType::Line_Y, "line_y"},
                                     {ItemType::Line_C, "line_c"},
                                     {ItemType::Bomb, "bomb"},
                                     {ItemType::Rainbow, "rainbow"}};

}  // namespace

// Colour value 1 with a bomb gives "item_01_bomb". The rainbow has no colour in its name, and a
// type outside the table gives an empty string.
std::string UI_ThreeMatch::GetItemTypeToSpritName(ItemType itemType, ColorType colorType) {
  const FreePiece* piece = std::ranges::find(kFreePieces, itemType, &FreePiece::type);
  if (piece == std::end(kFreePieces)) return {};
  if (itemType == ItemType::Rainbow) return fmt::format("item_{}", piece->spriteEnding);
  return fmt::format("item_0{}_{}", static_cast<int>(colorType), piece->spriteEnding);
}

void UI_ThreeMatch::FreeCoinSetting() {
  const bool ready = AdManager::Instance->IsAdRewardedReady(kPlace);
  FreecoinObj->SetActive(ready);
  if (ready) return freecoindisplay();
  // The two flags are set as opposites here and in freecoindisplay, so that the animator never
  // keeps both on.
  freecoin->SetBool("IDLE_STOP", true);
  freecoin->SetBool("IDLE_ANI", false);
  freecoineffect->Hide();
}

void UI_ThreeMatch::freecoindisplay() {
  freecoin->SetBool("IDLE_ANI", true);
  freecoin->SetBool("IDLE_STOP", false);
  freecoineffect->Show();
}

void UI_ThreeMatch::OnClickFreeCashItemButton() {
  // Readiness is asked again at the click, because it may have changed since the button was shown.
  if (!MatchManager::Instance->IsWaitingForPlayer() || !AdManager::Instance->IsAdRewardedReady(kPlace))
    return;
  AdManager::Instance->ShowRewardedVideo(kPlace, [this] { GiveFreePiece(); });
}

void UI_ThreeMatch::GiveFreePiece() {
  MatchManager& match = *MatchManager::Instance;
  const std::vector<Board*> cells = match.GetNormalItemBoards(1);
  // Looked up before anything is created, so with no ordinary piece to replace the method ends
  // without a popup or a hold on input.
  if (cells.empty()) return;

  const ItemType type = PlayRandom().Pick(kFreePieces).type;
  const Lease<Item> piece = ItemManager::Instance->CreateItem(type);
  // The piece starts without a cell. The popup's picture and the final piece both take type and
  // colour from this one, so the player gets what was shown.
  piece->Init(nullptr, type, type == ItemType::Rainbow ? ColorType::None : ColorType::Rnd, 0, false);
  piece->node().SetPosition(kInFront);
  FreecoinObj->Hide();
  // The chosen cell keeps its ordinary piece until the gift lands on it.
  match.HoldInput();

  // The popup reads its content from static fields, so they are filled in before it is opened.
  OneButtonPopup::TitleIndex = kRewardTitle;
  OneButtonPopup::NoticeIndex = -1;
  OneButtonPopup::Count = 1;
  OneButtonPopup::ImageName = GetItemTypeToSpritName(type, piece->m_Color);
  OneButtonPopup::isBackButtonWithoutCallback = false;
  OneButtonPopup::OKButtonAction = [this, piece, cell = cells.front()] {
    if (piece) PlaceFreePiece(*piece, *cell);
  };
  DialogManager::Instance->Open(DialogIds::OneButtonPopup);
}

// The flight dies with the piece, should the stage begin anew meanwhile.
void UI_ThreeMatch::PlaceFreePiece(Item& piece, Board& cell) {
  Node& flier = piece.node();
  // Two scalings of 0.4 s follow each other while the move, inserted at 0, runs beside them for
  // the same 0.8 s. The piece is therefore largest halfway and lands at its normal size.
  Sequence(flier)
      .Append(tween::ScaleTo(flier, kSwell, kSwellSeconds).SetEase(Ease::OutCubic))
      .Append(tween::ScaleTo(flier, 1, kSwellSeconds).SetEase(Ease::InCubic))
      .Insert(0, tween::MoveTo(flier, cell.GetBoardPos() + kInFront, 2 * kSwellSeconds).SetEase(Ease::Linear))
      .OnComplete([&flier, &cell, type = piece.m_ItemType, color = piece.m_Color] {
        // The flier returns to the pool before the cell makes its own piece, so type and colour
        // were copied into the callback beforehand. Input is released and the matching step set
        // before that step is processed.
        ObjectPool::Instance->Restore(flier);
        cell.GenItem(type, color);
        cell.m_MatchingCheck = true;
        MatchManager& match = *MatchManager::Instance;
        match.ReleaseInput();
        match.SetStep(StepType::Matching);
        match.m_Step->Step_Process();
      });
}

}  // namespace velmorra

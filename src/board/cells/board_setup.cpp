/*
 * Prepares a cell for a stage and creates and destroys the piece it holds. Init stores the
 * position and stage first, then stops running work, and only then clears the piece and panels.
 * GenItem makes the cell own its new piece, while CreateItem hands one out without storing it.
 */
#include "board/cells/board.h"
#include "board/display/gravity_displayer.h"
#include "board/pieces/item_manager.h"
#include "board/turn/match_manager.h"
#include "engine/base/random.h"

namespace velmorra {

void Board::Init(int x, int y, const Stage& stage) {
  X = x;
  Y = y;
  m_CSD = &stage;
  // Rows grow downward: x = 2 and y = 3 put the cell at 2 pitches right and 3 down.
  node().localPosition = {kCellPitch * x, -kCellPitch * y, 0};
  FindNeighbors();
  SetDropDirs(stage);

  // Comes before the clearing so that no routine from the previous stage resumes on the new
  // contents.
  StopActivity();
  ItemDestroy();
  PanelDestroy();
  m_WarpOutBoard = m_WarpInBoard = nullptr;
  m_IsWarpOutBoard = m_IsWarpInBoard = m_IsConveyerBeltBoard = m_IsRingBoard = false;
  Side_Dir = PlayRandom().Range(0, 2) == 0 ? SQR_DIR::TOPLEFT : SQR_DIR::TOPRIGHT;
}

void Board::SetDropDirs(const Stage& stage) {
  PossibleDrop_Dirs.clear();
  if (Index() < std::ssize(stage.DropDirs)) PossibleDrop_Dirs = stage.DropDirs[Index()];
  // List is a marker and not a direction. An entry with only List sets isListDrop and still falls
  // back to U below.
  isListDrop = std::erase(PossibleDrop_Dirs, DROP_DIR::List) > 0;
  if (PossibleDrop_Dirs.empty()) PossibleDrop_Dirs = {DROP_DIR::U};
  SeleteDropIndex = 0;
}

void Board::StopActivity() {
  StopAllRoutines();
  tween::Kill(node());
  m_GravityDisplayer->Stop();
  m_NextItemType = ItemType::None;
  CoveyerItem = nullptr;
  m_MatchingCheck = m_isMatchBrust = m_ItemBrusting = m_PanelBrusting = m_DropAnim = false;
  // Stopped routines no longer lower their own flags. A ScoreShowing left up would block later
  // scores on this cell.
  ScoreShowing = m_ItemScoreDelay = m_PanelScoreDelay = false;
  m_PanelBrusting_Ctn = delayed_hits_ = m_BrustScore = 0;
}

// The piece

Item* Board::GenItem(ItemType type, ColorType color, int val, bool falling, bool score, bool copy) {
  // Returns before touching the current piece, so None does not empty the cell.
  if (type == ItemType::None) return nullptr;
  if (m_Item) {
    // A bear replaced by an ordinary piece does not count toward the mission; other replaced
    // pieces do.
    const bool bearEscapes = type == ItemType::Normal && Holds(ItemType::JellyBear);
    if (!bearEscapes) m_Item->MissionApply();
    ItemDestroy();
  }
  m_Item = ItemManager::Instance->CreateItem(type);
  if (!m_Item) return nullptr;

  m_Item->Init(this, type, color, val, copy);
  m_Item->node().localPosition = node().localPosition;
  if (falling) {
    m_Item->node().localPosition += kCellPitch * GetDropVector();
    m_Item->PopIn();
  }
  if (score) MatchManager::Instance->ScoreTextShow(m_Item->CreateScore, this, color);
  return m_Item;
}

// The original must stand in another cell, because GenItem destroys the piece in this one before
// the copy is made.
Item* Board::GenCopyOf(const Item& original) {
  Item* twin = GenItem(original.m_ItemType, original.m_Color, original.m_Value, false, false, true);
  twin->CopyFrom(original);
  return twin;
}

Item* Board::CreateItem(ItemType type, ColorType color) {
  Item* item = ItemManager::Instance->CreateItem(type);
  if (!item) return nullptr;
  item->Init(this, type, color, 0, false);
  item->node().localPosition = node().localPosition;
  return item;
}

void Board::ItemDestroy() {
  // The pointer is cleared before Destroy runs, so the cell does not refer to a piece being
  // destroyed.
  if (m_Item) std::exchange(m_Item, nullptr)->Destroy();
  // A piece removed in mid-fall may not reach its landing callback, which otherwise lowers this
  // flag.
  m_DropAnim = false;
}

}  // namespace velmorra

/*
 * Turns the cells of one painted stroke into a conveyor belt and keeps its ends adjustable.
 * ConveyerBeltSetting gives the cells their types and sides in the order they were painted, and
 * changes then go through ConveyerBeltUpdate, which may join two ends into a loop, redraws the
 * cell and saves it. CloseLoop in turn calls that update on the other end.
 */
#include "core/base/extensions.h"
#include "editor/cells/eboard.h"
#include "editor/editor_manager.h"
#include "engine/draw/sprite.h"

namespace velmorra {
namespace {

using enum ConveyerBeltDir;
using enum ConveyerBeltType;

/// Where the mark of each open side stands.
constexpr Vec3 kEdges[] = {{10, -40, 0}, {40, -10, 0}, {70, -40, 0}, {40, -70, 0}};

// Columns and rows are compared separately to keep row ends apart: with a width of 9, cells 8 and
// 9 differ by (-8, 1), so IsArroundBoard rejects them.
Point Offset(int from, int to) {
  return {to % MatchDefine::MaxX - from % MatchDefine::MaxX,
          to / MatchDefine::MaxX - from / MatchDefine::MaxX};
}

/// The pictures are drawn for the left side.
float TurnTo(ConveyerBeltDir side) { return -90.f * static_cast<float>(side); }

}  // namespace

ConveyerBeltDir EBoard::GeDirOtherBoard(int c_index, int o_index) {
  const Point offset = Offset(c_index, o_index);
  // A horizontal difference wins, so a diagonal neighbour counts as Left or Right.
  if (offset.x != 0) return offset.x < 0 ? Left : Right;
  return offset.y < 0 ? Top : Bottom;
}

bool EBoard::IsArroundBoard(int c_index, int o_index) {
  const Point offset = Offset(c_index, o_index);
  return std::abs(offset.x) + std::abs(offset.y) == 1;
}

void EBoard::ConveyerBeltSetting() {
  const auto* entry = dynamic_cast<const PanelComp*>(EditorManager::Instance->SelectComp());
  if (!entry || entry->m_PanelType != PanelType::ConveyerBelt || List_EBoard.size() < 2) return;

  const size_t last = List_EBoard.size() - 1;
  for (size_t k = 0; k <= last; ++k) {
    EBoard& cell = *List_EBoard[k];
    const auto towards = [&](size_t other) { return GeDirOtherBoard(cell.INDEX, List_EBoard[other]->INDEX); };
    ConveyerBeltInfo& info = cell.m_ConveyerBeltInfo;
    info.Type = k == 0 ? Start : k == last ? End : Mid;
    // The first cell has no predecessor and the last no successor, so their open sides begin as
    // Left and Right until TurnOpenSide changes them.
    info.Dir_In = k == 0 ? Left : towards(k - 1);
    info.Dir_Out = k == last ? Right : towards(k + 1);
    info.WaropIndex = List_EBoard.front()->INDEX;
    cell.ConveyerBeltUpdate(true);
  }
}

ConveyerBeltDir& EBoard::OpenSide() {
  return m_ConveyerBeltInfo.Type == Start ? m_ConveyerBeltInfo.Dir_In : m_ConveyerBeltInfo.Dir_Out;
}

void EBoard::TurnOpenSide(bool clockwise) {
  if (!IsBelt() || m_ConveyerBeltInfo.Type == Mid) return;
  ConveyerBeltDir& side = OpenSide();
  side = clockwise ? Extensions::Next(side) : Extensions::Before(side);
  ConveyerBeltUpdate(true);
}

// Merely opening a stage must not change it, so a loop closes only with an edit.
void EBoard::ConveyerBeltUpdate(bool save) {
  // Closing comes before drawing, because it can make this cell a Mid, and DrawBelt hides the mark
  // on those.
  if (save && m_ConveyerBeltInfo.Type != Mid) CloseLoop();
  DrawBelt();
  if (save) SaveCopyData();
}

void EBoard::CloseLoop() {
  const ConveyerBeltType opposite = m_ConveyerBeltInfo.Type == Start ? End : Start;
  const auto closes = [&](EBoard* other) {
    const ConveyerBeltInfo& info = other->m_ConveyerBeltInfo;
    return other->IsBelt() && info.Type == opposite && info.WaropIndex == m_ConveyerBeltInfo.WaropIndex &&
           IsArroundBoard(INDEX, other->INDEX) && OpenSide() == GetArroundDir(INDEX, other->INDEX) &&
           other->OpenSide() == GetArroundDir(other->INDEX, INDEX);
  };
  const std::vector<EBoard*>& cells = EditorManager::Instance->m_ListEBoard;
  const auto found = std::ranges::find_if(cells, closes);
  if (found == cells.end()) return;
  // Both ends become Mid before the other one updates, so that update skips CloseLoop and the
  // recursion stops there.
  m_ConveyerBeltInfo.Type = (*found)->m_ConveyerBeltInfo.Type = Mid;
  (*found)->ConveyerBeltUpdate(true);
}

void EBoard::DrawBelt() {
  const ConveyerBeltDir in = m_ConveyerBeltInfo.Dir_In;
  const ConveyerBeltDir out = m_ConveyerBeltInfo.Dir_Out;
  // The sides count around the cell from 0, so opposite ones differ by 2, as Left 0 and Right 2
  // do.
  const bool straight = std::abs(static_cast<int>(in) - static_cast<int>(out)) == 2;
  BPanel_Img->picture = straight ? ConveyerBelt1 : ConveyerBelt2;
  // In Top and out Left needs no flip, since the side after Left is Top; in Left and out Top is
  // the mirrored bend.
  BPanel_Img->flipY = !straight && Extensions::Next(out) != in;
  BPanel_Img->node().localRotation = TurnTo(in);

  Node& mark = BPanel_Img_Sub->node();
  BPanel_Img_Sub->picture = ConveyerBelt3;
  mark.SetActive(m_ConveyerBeltInfo.Type != Mid);
  mark.localPosition = kEdges[static_cast<int>(OpenSide())];
  mark.localRotation = TurnTo(OpenSide());
}

}  // namespace velmorra

#include "board/blockers/conveyer_belt_panel.h"

#include "board/cells/board.h"
#include "core/base/debug.h"
#include "core/base/extensions.h"
#include "engine/data/json.h"

namespace velmorra {
namespace {

/// A side of a belt cell.
struct BeltSide {
  SQR_DIR neighbor;
  Vec2 outwards;
  /// How far behind the other pieces one travels that leaves or enters here. The mask of the open side
  /// hides only that depth, so that it spares the pieces of a belt next door.
  float depth;
};

// In the order of `ConveyerBeltDir`.
constexpr BeltSide kBeltSides[] = {
    {SQR_DIR::LEFT, {-1, 0}, 0.06f},
    {SQR_DIR::TOP, {0, 1}, 0.06f},
    {SQR_DIR::RIGHT, {1, 0}, 0.11f},
    {SQR_DIR::BOTTOM, {0, -1}, 0.11f},
};

const BeltSide& SideOf(ConveyerBeltDir dir) { return kBeltSides[static_cast<size_t>(dir)]; }

/// Where a piece stands just outside the open side of a belt cell.
Vec3 Beyond(const Board& cell, ConveyerBeltDir open) {
  return cell.node().localPosition + Vec3(SideOf(open).outwards * kCellPitch, SideOf(open).depth);
}

/// The pictures are drawn for the left side.
float RotationFor(ConveyerBeltDir dir) { return -90.f * static_cast<float>(dir); }

Tween Carry(Item& item, Vec3 to) {
  constexpr float kSeconds = kCellPitch / ConveyerBeltPanel::ConveyerBeltSpeed;
  return tween::LocalMoveTo(item.node(), to, kSeconds).SetEase(ConveyerBeltPanel::ConveyerBeltEase);
}

}  // namespace

void ConveyerBeltPanel::Describe(Fields& f) {
  Panel::Describe(f);
  f("m_Track", m_Track)("m_Active_1_1", m_Active_1_1)("m_Active_2_1", m_Active_2_1);
  f("m_Mask", m_Mask)("m_Particle", m_Particle);
}

void ConveyerBeltPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
  Panel::Init(board, type, def, val, addInfo);
  EndBoard = nullptr;
  isRunning = false;
  try {
    m_ConveyerBeltInfo = FromJson<ConveyerBeltInfo>(addInfo, "addData");
    described_ = true;
  } catch (const ContentError&) {
    // Linking the belts reports it, as it does any other break.
    m_ConveyerBeltInfo = {ConveyerBeltType::Mid, ConveyerBeltDir::Left, ConveyerBeltDir::Right, -1};
    described_ = false;
  }
  TurnTrack();
  PlaceMouth();
  SetArrow(false);
}

void ConveyerBeltPanel::TurnTrack() {
  const ConveyerBeltDir in = m_ConveyerBeltInfo.Dir_In;
  const ConveyerBeltDir out = m_ConveyerBeltInfo.Dir_Out;
  isStraight = std::abs(static_cast<int>(in) - static_cast<int>(out)) == 2;
  SetSprite(isStraight ? 1 : 2);
  m_Track->localRotation = RotationFor(in);
  m_Track->localScale.y = isStraight || Extensions::Next(out) == in ? 1 : -1;
}

void ConveyerBeltPanel::PlaceMouth() {
  constexpr float kMaskLead = 0.01f;
  constexpr float kMouthDepth = -0.2f;

  const ConveyerBeltInfo& info = m_ConveyerBeltInfo;
  m_Mask->SetActive(info.Type != ConveyerBeltType::Mid);
  m_Particle->SetActive(info.Type != ConveyerBeltType::Mid);

  const ConveyerBeltDir open = info.Type == ConveyerBeltType::Start ? info.Dir_In : info.Dir_Out;
  const BeltSide& side = SideOf(open);
  const Vec3 cell = m_Board->GetBoardPos();
  m_Mask->SetPosition(cell + Vec3(side.outwards * kCellPitch, side.depth - kMaskLead));
  m_Particle->SetPosition(cell + Vec3(side.outwards * (kCellPitch / 2), kMouthDepth));
  m_Particle->localRotation = RotationFor(open);
}

ConveyerBeltPanel* ConveyerBeltPanel::Previous() const {
  if (!described_) return nullptr;
  if (m_ConveyerBeltInfo.Type == ConveyerBeltType::Start) {
    return EndBoard ? EndBoard->GetConveyerBeltPanel() : nullptr;
  }
  const Board* before = m_Board->Neighbor(SideOf(m_ConveyerBeltInfo.Dir_In).neighbor);
  ConveyerBeltPanel* belt = before ? before->GetConveyerBeltPanel() : nullptr;
  return belt && belt->m_ConveyerBeltInfo.Type != ConveyerBeltType::End ? belt : nullptr;
}

Board* ConveyerBeltPanel::NextBoard() const {
  return m_Board->Neighbor(SideOf(m_ConveyerBeltInfo.Dir_Out).neighbor);
}

void ConveyerBeltPanel::SetArrow(bool onoff) {
  m_Active_1_1->SetActive(onoff && isStraight);
  m_Active_2_1->SetActive(onoff && !isStraight);
}

void ConveyerBeltPanel::ConveyerBeltInItSetting() {
  if (!isRunning) return;
  m_Board->CoveyerItem = std::exchange(m_Board->m_Item, nullptr);
  SetArrow(true);
}

void ConveyerBeltPanel::ConveyerBeltMove(Action complete) {
  if (!isRunning) return complete();
  Sequence move(node());
  switch (m_ConveyerBeltInfo.Type) {
    case ConveyerBeltType::Start:
      ConveyerBeltMove_Start(move);
      break;
    case ConveyerBeltType::Mid:
      ConveyerBeltMove_Mid(move);
      break;
    case ConveyerBeltType::End:
      ConveyerBeltMove_End(move);
      break;
  }
  if (move.Duration() > 0) {
    move.OnComplete(std::move(complete));
  } else {
    move.Kill();
    complete();
  }
}

/// A twin of the piece that leaves the end comes in through the open side.
void ConveyerBeltPanel::ConveyerBeltMove_Start(Sequence& move) {
  if (!EndBoard->CoveyerItem) return;
  Item& twin = *m_Board->GenCopyOf(*EndBoard->CoveyerItem);
  twin.node().localPosition = Beyond(*m_Board, m_ConveyerBeltInfo.Dir_In);
  twin.SetMasked(true);
  CarryHome(move, twin);
}

void ConveyerBeltPanel::ConveyerBeltMove_Mid(Sequence& move) {
  Item* item = Previous()->m_Board->CoveyerItem;
  if (!item) return;
  m_Board->m_Item = item;
  item->m_Board = m_Board;
  CarryHome(move, *item);
}

/// The next piece comes as on any cell, while this one's own leaves through the open side.
void ConveyerBeltPanel::ConveyerBeltMove_End(Sequence& move) {
  ConveyerBeltMove_Mid(move);
  Item* leaving = m_Board->CoveyerItem;
  if (!leaving) return;
  const Vec3 outside = Beyond(*m_Board, m_ConveyerBeltInfo.Dir_Out);
  leaving->node().localPosition.z = outside.z;
  leaving->SetMasked(true);
  move.Insert(0, Carry(*leaving, outside));
  move.InsertCallback(move.Duration(), [leaving] { leaving->Destroy(); });
}

void ConveyerBeltPanel::CarryHome(Sequence& move, Item& item) {
  const Vec3 home = m_Board->node().localPosition;
  move.Insert(0, Carry(item, {Vec2(home), item.node().localPosition.z}));
  move.InsertCallback(move.Duration(), [this, &item, home] {
    item.node().localPosition = home;
    item.SetMasked(false);
    m_Board->m_MatchingCheck = true;
  });
}

}  // namespace velmorra

/*
 * Readies a pooled piece for use, colours it and hands it back to the pool. Init has to run before
 * a piece goes into play, since it clears what the last use left behind, from the burst flags to
 * the scale. Its last step settles the colour, drawn by GetColorRandom when Rnd is asked for, and
 * SetColor turns that into a picture through the virtual SetSprite. On the way out, OnPutAway ends
 * the diagonal count and the tweens.
 */
#include "board/pieces/item.h"

#include "board/goals/mission_manager.h"
#include "board/turn/match_manager.h"
#include "core/base/debug.h"
#include "engine/base/random.h"
#include "engine/draw/sprite.h"

namespace velmorra {

void Item::Describe(Fields& f) {
  f("List_KindSprite", List_KindSprite)("CreateScore", CreateScore)("DestoryScore", DestoryScore);
  f("Match", Match)("Switch", Switch)("Drop", Drop)("m_Brust", m_Brust);
  f("ArountBrust", ArountBrust)("HaveNextItem", HaveNextItem);
}

void Item::OnCreate() {
  m_SpriteRender = &Child<Sprite>("Sprite");
  // Gathered once, so a Graphic added below the piece later is not reached by SetMasked.
  graphics_ = node().GetAllInChildren<Graphic>();
}

void Item::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
  m_Board = board;
  m_ItemType = type;
  m_Value = val;
  m_Conbinetype = ItemType::None;
  m_BrustEffect = m_BrustScore = m_BrustArround = m_BrustSound = true;
  m_MissionApplied = false;
  m_WarpPassCount = m_FallCount = 0;
  ItemDestoryTime = kDestoryTime;
  m_ItemDrop.Init();
  StopAllRoutines();

  // A tween killed by OnPutAway leaves the node at whatever size it had reached, so the size is
  // put back here.
  node().SetScale(1);
  node().localRotation = 0;
  m_SpriteRender->node().localPosition = Vec3(0);
  m_SpriteRender->color = kWhite;
  SetVisible(true);
  SetMasked(false);
  SetColor(color == ColorType::Rnd ? GetColorRandom(true) : color);
}

void Item::MissionApply() {
  // The flag goes up before the report, so a second call does nothing until Init lowers it.
  if (!std::exchange(m_MissionApplied, true)) ReportGoals();
}

void Item::Report(MissionType type, MissionKind kind) {
  MissionManager::Instance->MissionApply(node(), type, kind);
}

void Item::Destroy() { ObjectPool::Instance->Restore(node()); }

void Item::OnPutAway() {
  StopDropAnimCheck();
  tween::KillBelow(node());
}

void Item::SetSprite(int index) {
  // A bad index is logged and leaves the former picture in place.
  if (index < 0 || index >= std::ssize(List_KindSprite)) {
    return Debug::LogError("이미지 갯수를 넘어가는 세팅 : {}", NameOf(m_ItemType));
  }
  m_SpriteRender->picture = List_KindSprite[index];
}

void Item::SetVisible(bool visible) { m_SpriteRender->node().SetActive(visible); }

void Item::SetMasked(bool masked) {
  for (Graphic* graphic : graphics_) graphic->masked = masked;
}

void Item::SetColor(ColorType color) {
  m_Color = color;
  if (color != ColorType::None) SetSprite(FrameOf(color));
}

ColorType Item::GetColorRandom(bool includecrazycolor) {
  constexpr int kTenths = 10;

  MatchManager& match = *MatchManager::Instance;
  bool withoutLast = false;
  // While m_CrazyColorProb is above 0, the last colour of the pool is the crazy one, and the
  // number is its chance in tenths of staying in the draw. With 3 and five colours, 0 to 2 picks
  // among five and 3 to 9 among the first four, so it comes up 6 times in 100.
  if (match.m_CrazyColorProb > 0) {
    withoutLast = !includecrazycolor || PlayRandom().Range(0, kTenths) >= match.m_CrazyColorProb;
  } else if (match.m_MatchState == MatchState::BonusTime && match.IsAppearAdditionalColorItem) {
    match.AddBonusTimeAdditionalColorItemAppearColor();
  }
  const std::vector<ColorType>& pool = match.m_AppearColor;
  if (pool.empty()) return ColorType::None;
  return pool[PlayRandom().Range(0, static_cast<int>(pool.size()) - withoutLast)];
}

ColorType Item::GetColorRandomOther(bool includecrazycolor) const {
  // Even with two colours, this many draws miss the other one only when it cannot come at all.
  constexpr int kMaxDraws = 64;

  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const ColorType color = GetColorRandom(includecrazycolor);
    if (color != m_Color) return color;
  }
  return m_Color;
}

ItemType RandomLineType() { return PlayRandom().Range(0, 2) == 0 ? ItemType::Line_X : ItemType::Line_Y; }

}  // namespace velmorra

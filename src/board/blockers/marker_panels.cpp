/*
 * Adds to plain panels a checkerboard look, a creation effect with a goal report, a handle that
 * turns once per spawn, and a sprite that turns steadily with frame time.
 */
#include "board/blockers/marker_panels.h"

#include "board/cells/board.h"
#include "board/ports.h"
#include "core/sound/sound_manager.h"
#include "engine/draw/sprite.h"

namespace velmorra {

// Ignores the hit points: index 0 gives 1 and index 1 gives 2, so neighbours in a row differ.
void DefaultPanel::SetSprite(int /*def*/) { Panel::SetSprite(m_Board->Index() % 2 + 1); }

void JamPanel::Create() {
  boardPorts.effects->JamEffect(m_Board->GetBoardPos());
  SoundManager::Instance->PlayEffect("icecream_grows");
  MissionApply();
}

void CreatorPanel::Describe(Fields& f) {
  Panel::Describe(f);
  f("sr_handle", sr_handle);
}

void CreatorPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
  Panel::Init(board, type, def, val, addInfo);
  if (sr_handle) sr_handle->localRotation = 0;
}

void CreatorPanel::AddAction() {
  constexpr float kTurnSeconds = 0.5f;

  if (!sr_handle) return;
  // A spawn during a turn restarts it from 0, so the old tween must stop first.
  spin_.Kill();
  sr_handle->localRotation = 0;
  spin_ = tween::RotateTo(*sr_handle, -360, kTurnSeconds).SetEase(Ease::OutQuart).OnComplete([this] {
    sr_handle->localRotation = 0;
  });
}

void IceCreamCreatorPanel::OnUpdate() {
  constexpr float kDegreesPerSecond = -150;

  float& rotation = m_SpriteRender->node().localRotation;
  // The remainder keeps the angle between -360 and 0 however long the scene runs.
  rotation = std::fmod(rotation + kDegreesPerSecond * Time::Delta(), 360.f);
}

}  // namespace velmorra

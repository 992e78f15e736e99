#pragma once

#include "board/turn/match_manager.h"
#include "core/sound/sound_manager.h"
#include "specials/abilities/ability_manager.h"
#include "specials/effects/effect_manager.h"

// What the abilities have in common.

namespace velmorra {

constexpr float kLightShake = 0.02f;
constexpr float kMediumShake = 0.03f;
constexpr float kStrongShake = 0.05f;

/// From the start of a blast's effect to its bang; also the length of each step that leads up to it.
constexpr float kBlastBeat = 0.3f;
/// How long a piece blinks before it explodes.
constexpr float kBlinkTime = 0.5f;

inline MatchManager& Match() { return *MatchManager::Instance; }
inline EffectManager& Effects() { return *EffectManager::Instance; }
inline void PlaySound(std::string_view clip) { SoundManager::Instance->PlayEffect(clip); }

/// Bursts a cell `delay` seconds from now; it is busy from now on.
inline void Burst(Board* cell, float delay = 0) { cell->Brust(false, delay, true, false); }
/// A burst whose score counts the combo.
inline void BurstInCombo(Board* cell) { cell->Brust(false, 0, true, true); }

inline void BurstAll(const std::vector<Board*>& cells, bool jam) {
  for (Board* cell : cells) {
    Burst(cell);
    if (jam) cell->JamPanelCreate(0);
  }
}

}  // namespace velmorra

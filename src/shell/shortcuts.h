/*
 * Gives one-line access to the player's progress, the tables, sound effects and the input lock
 * through singletons that must exist by then.
 */
#pragma once

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/tables/table_data_manager.h"

// Short names for what nearly every screen reaches for.

namespace velmorra {

inline GameData& Progress() { return GameManager::Instance->GameData; }
inline TableDataManager& Tables() { return *TableDataManager::Instance; }
inline void PlaySound(std::string_view clip) { SoundManager::Instance->PlayEffect(clip); }

// The lock is a flag, not a count: one UnlockInput undoes several LockInput calls.
inline bool IsInputLocked() { return !GameManager::Instance->m_isTouch; }
inline void LockInput() { GameManager::Instance->m_isTouch = false; }
inline void UnlockInput() { GameManager::Instance->m_isTouch = true; }

}  // namespace velmorra

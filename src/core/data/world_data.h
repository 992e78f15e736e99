#pragma once

#include "core/data/kinds.h"
#include "engine/data/fields.h"

namespace velmorra {

/// The world file: each stage's goal family, by the stage's number as text.
struct WorldData {
  std::map<std::string, MissionType> m_DicMissionType;

  void Describe(Fields& f) { f("m_DicMissionType", m_DicMissionType); }
};

}  // namespace velmorra

#pragma once

#include "engine/base/per_scene.h"

namespace velmorra {

/// What the in-stage screen shows for the jelly monster.
class JellyMonPrompt {
 public:
  virtual ~JellyMonPrompt() = default;

  /// Shows or hides the request to tap a target.
  virtual void JellyMon_Select(bool selected) = 0;
};

struct SpecialsPorts {
  JellyMonPrompt* prompt = nullptr;
};

inline SpecialsPorts& specialsPorts = PerScene<SpecialsPorts>();

}  // namespace velmorra

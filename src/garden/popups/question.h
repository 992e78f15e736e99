#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// The texts of one of the garden's two-button popups.
struct Question {
  int title = 0;
  int notice = 0;
  /// 0 keeps the popup's own.
  int okText = 0;

  /// Sets everything that the next two-button popup reads when it opens.
  void Prepare(Action accept, Action decline) const;
};

/// The depth of a popup's own layer.
int DepthOf(const Component& popup);
/// Moves a popup, with the layers inside it, to that depth.
void SetDepth(const Component& popup, int depth);

}  // namespace velmorra

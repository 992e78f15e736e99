#pragma once

#include "engine/scene/component.h"

namespace velmorra {

class Comp;
class EBoard;

/// Follows the pointer: it frames the cell under it and says what that holds, and explains the palette entry
/// under it, or else the selected one.
class EditorGuide final : public Component {
 public:
  void Describe(Fields& f) override { f("cursor", cursor_)("cellText", cell_text_); }

 private:
  void OnLateUpdate() override;
  void Explain(const Comp& entry);
  void PointAt(const EBoard* cell);

  Node* cursor_ = nullptr;
  Node* cell_text_ = nullptr;
};

}  // namespace velmorra

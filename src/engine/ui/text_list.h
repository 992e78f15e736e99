#pragma once

#include "engine/scene/component.h"

namespace velmorra {

class Label;

/// Entries of text, one under the other, of which a label shows a few at a time.
///
///     "Label": {"size": [400, 200], "wrap": true}, "TextList": {"visibleEntries": 5}
class TextList : public Component {
 public:
  void Describe(Fields& f) override;

  void Add(std::string entry);
  /// From 0, the first entries, to 1, the last.
  void SetScrollValue(float value);

  /// The one on the same object, unless set.
  Label* label = nullptr;
  int visibleEntries = 10;
  /// Beyond this the oldest are dropped.
  int maxEntries = 100;

 private:
  void Show();

  std::vector<std::string> entries_;
  float scroll_ = 0;
};

}  // namespace velmorra

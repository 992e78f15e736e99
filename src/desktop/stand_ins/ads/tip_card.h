#pragma once

#include "engine/scene/component.h"

namespace velmorra {

struct Picture;

/// What the stand-ins show in place of an ad: one entry of "Data/Tips".
struct Tip {
  const Picture* picture = nullptr;
  /// Indexes of the text table.
  int headline = 0;
  int body = 0;

  void Describe(Fields& f);
  /// Each in turn.
  static const Tip& Next();
};

/// Fills its "Picture", "Headline" and "Body" with the next tip whenever it is shown.
class TipCard final : public Component {
  void OnShown() override;
};

}  // namespace velmorra

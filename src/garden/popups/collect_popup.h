#pragma once

#include "core/base/decimal.h"
#include "engine/scene/component.h"

namespace velmorra {

class Button;
class Label;
class Sprite;

/// Offers air that was earned while away or by opening a row: as it is, or threefold for a video.
class Garden_CollectPopup final : public Component {
 public:
  enum CollectPopupType { AFK, OpenContainer, kTypeCount };

  void Describe(Fields& f) override;

  /// `gapSecond` has been cut at the limit already.
  void Open(CollectPopupType popupType, double gapSecond, double afkSecondLimit, Decimal air);
  bool IsOpen() const { return node().IsActive(); }
  Decimal OfferedAir() const { return IsOpen() ? earnedAir : 0; }
  void OnCollectButtonClicked() { Collect(earnedAir); }
  void OnShowAdButtonClicked();

 private:
  void OnCreate() override;
  void SetUI(CollectPopupType popupType, bool isFull, double afkSecondLimit);
  static const std::string& GetDescription(CollectPopupType popupType);
  /// Saturates, like all arithmetic on air.
  static Decimal GetMultiplyAir(Decimal air, Decimal multiply) { return air * multiply; }
  void Collect(Decimal air);
  void Close();

  std::array<Node*, kTypeCount> uiObjects{};
  std::array<Label*, kTypeCount> airLabels{};
  Label* descriptionLabel = nullptr;
  Button* multiplyButton = nullptr;
  Sprite* canImage = nullptr;
  Label* limitLabel = nullptr;
  Decimal earnedAir;
};

}  // namespace velmorra

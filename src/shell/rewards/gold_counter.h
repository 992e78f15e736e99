#pragma once

#include "engine/scene/component.h"

namespace velmorra {

class Label;

/// A label of the player's gold. A gain flies to its "Coin" and is then counted up; hiding the counter ends
/// both at once.
class GoldCounter final : public Component {
 public:
  /// How much a count-up of that amount adds each frame.
  static int StepFor(int amount);

  /// Shows the balance.
  void Refresh();
  /// Celebrates gold that the balance already holds. A second gain replaces what is not yet counted.
  void Gain(int amount);
  /// Sends the coins on their way to this counter, or calls them off.
  void EnableGoldAnim(bool enabled);
  /// Counts the gain up; the flight's end calls it.
  void AddMyGold();
  bool IsFlying() const { return phase_ == Phase::Flying; }
  bool IsBusy() const { return phase_ != Phase::Idle; }

  /// The label has come to rest on the balance.
  Action onSettled;

 private:
  enum class Phase { Idle, Flying, Counting };

  void OnCreate() override;
  void OnHidden() override;
  Routine CountUp();
  void Settle();

  Label* label_ = nullptr;
  Phase phase_ = Phase::Idle;
  int addmoney = 0;
  int64_t nowMoney = 0;
  int movegab = 0;
};

}  // namespace velmorra

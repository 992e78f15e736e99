/*
 * Celebrates a gain that is already in the balance: coins fly in, their arrival starts a count-up,
 * and Settle replaces the running number with the true balance. Starting again or hiding the
 * counter first stops both the flight and the count.
 */
#include "shell/rewards/gold_counter.h"

#include "engine/ui/label.h"
#include "shell/display/number_text.h"
#include "shell/rewards/gold_flight.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

constexpr float kRestingFontSize = 30;
constexpr float kCountingFontSize = 40;

struct CountingPace {
  int upTo;
  int step;
};
constexpr CountingPace kPaces[] = {{99, 20}, {499, 50}, {5'000, 200}, {49'999, 1'000}, {499'999, 10'000}};
constexpr int kFastestStep = 50'000;

}  // namespace

int GoldCounter::StepFor(int amount) {
  // The first limit that holds the amount decides: 99 counts by 20 in five frames, 500 by 200 in
  // three.
  for (const CountingPace& pace : kPaces) {
    if (amount <= pace.upTo) return pace.step;
  }
  return kFastestStep;
}

void GoldCounter::OnCreate() { label_ = &Child<Label>("Amount"); }

void GoldCounter::Refresh() { label_->SetText(WithThousands(Progress().MyGold)); }

void GoldCounter::Gain(int amount) {
  addmoney = amount;
  EnableGoldAnim(true);
}

void GoldCounter::EnableGoldAnim(bool enabled) {
  StopAllRoutines();
  dailyrewardgoldani::Instance->Cancel(this);
  // Settles even when nothing can play, so onSettled still runs.
  if (!enabled || !IsLive()) return Settle();
  phase_ = Phase::Flying;
  dailyrewardgoldani::Instance->Fly(this, Child("Coin"), [this] { AddMyGold(); });
}

void GoldCounter::AddMyGold() {
  if (!IsLive()) return;
  StopAllRoutines();
  dailyrewardgoldani::Instance->Cancel(this);
  phase_ = Phase::Counting;
  label_->fontSize = kCountingFontSize;
  // A balance of 1,000 with a gain of 300 counts from 700. The subtraction is done in 64 bits and
  // stops at 0.
  nowMoney = std::max<int64_t>(int64_t{Progress().MyGold} - addmoney, 0);
  movegab = StepFor(addmoney);
  PlaySound("coin");
  StartRoutine(CountUp());
}

Routine GoldCounter::CountUp() {
  do {
    if (addmoney > 0) {
      // The last step may overshoot: a gain of 120 in steps of 50 adds 150, which Settle corrects
      // a frame later.
      nowMoney += movegab;
      addmoney -= movegab;
      label_->SetNumber(nowMoney);
    }
    co_await NextFrame();
  } while (addmoney > 0);
  Settle();
}

void GoldCounter::Settle() {
  phase_ = Phase::Idle;
  addmoney = 0;
  label_->fontSize = kRestingFontSize;
  Refresh();
  Run(onSettled);
}

void GoldCounter::OnHidden() {
  if (IsBusy()) EnableGoldAnim(false);
}

}  // namespace velmorra

// The balance of air, and the labels that show it.

#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "garden/rows/plant_slot_container.h"
#include "garden/screen/garden_pop.h"
#include "shell/display/number_text.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

constexpr double kCountingSeconds = 0.5;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseFontSize = 40;
constexpr float kRestFontSize = 30;

}  // namespace

// A count still running is settled first, so the new one starts from the old balance and not from
// a half-way figure. The balance itself rises at once and only the labels lag: with 100 in hand
// and 50 added, my_air_ is 150 straight away while the labels climb from 100.
void GardenPop::AddMyAir(const Decimal& addAir) {
  StopCounting();
  const Decimal prevMyAir = std::exchange(my_air_, my_air_ + addAir);
  onCurrencyCountingAnimRoutine = StartRoutine(CurrencyCountingAnimRoutine(my_air_, prevMyAir));
}

void GardenPop::ConsumeAir(Decimal consumeAir) {
  // Left running, the count would write its next interpolated figure over the reduced balance.
  StopCounting();
  my_air_ -= consumeAir;
  UpdateCurrencyLabels();
}

Decimal GardenPop::GetAirAmountPerTime(int hours, int minute, int second) const {
  Decimal rate;
  for (const PlantSlotContainer* row : plantSlotContainers) rate += row->AirRate();
  // The summed rates are per second, so 1 hour, 2 minutes and 3 seconds multiply them by 3723.
  return rate * (hours * 3600 + minute * 60 + second);
}

// Air that arrives with an animation

void GardenPop::ShowAddAirAnimation(Decimal addAir) {
  // Entered before the save, because SaveHoldings adds the pending amounts to the stored balance.
  // Air that is still on its way is then kept even if the run ends before the animation does.
  pending_air_[next_ticket_] = addAir;
  StartRoutine(ShowAddAirAnimationRoutine(next_ticket_++));
  SaveDeal();
}

bool GardenPop::IsAddAirAnimating() const { return addAirAnimator->node().IsActive(); }

float GardenPop::GetAddAirAnimLength() const { return addAirAnimator->StateLength(); }

Routine GardenPop::ShowAddAirAnimationRoutine(int ticket) {
  addAirAnimator->node().Show();
  addAirAnimator->Play("AddAirAni_Clip");
  co_await Seconds(GetAddAirAnimLength());
  // Taking the entry out lets each ticket be credited once. If CreditPendingAir has emptied the
  // map during the wait, nothing is found and the routine ends without adding the air again.
  const auto pending = pending_air_.extract(ticket);
  if (!pending) co_return;
  AddMyAir(pending.mapped());
  ShowAirLabelScaleAnimation();
  PlaySound("water_collect");
  addAirAnimator->node().Hide();
}

void GardenPop::CreditPendingAir() {
  // The map is swapped for an empty one, so routines that still wait for their animation find no
  // ticket.
  for (const auto& [ticket, air] : std::exchange(pending_air_, {})) AddMyAir(air);
  addAirAnimator->node().Hide();
}

// Labels

void GardenPop::UpdateCurrencyLabels() {
  UpdateGoldLabel();
  SetMyAirLabels(GetAirCurrencyText(my_air_));
}

void GardenPop::UpdateGoldLabel() {
  for (Label* label : myGoldLabels) label->SetText(WithThousands(Progress().MyGold));
}

void GardenPop::SetMyAirLabels(std::string_view text) {
  for (Label* label : myAirLabels) label->SetText(text);
}

void GardenPop::SetMyAirLabelsFontSize(float size) {
  for (Label* label : myAirLabels) label->fontSize = size;
}

void GardenPop::StopCounting() {
  if (!onCurrencyCountingAnimRoutine.IsRunning()) return;
  onCurrencyCountingAnimRoutine.Stop();
  // A count that is cut short leaves an intermediate figure on the labels, so they are set to the
  // balance again.
  UpdateCurrencyLabels();
}

Routine GardenPop::CurrencyCountingAnimRoutine(Decimal target, Decimal current) {
  // The share grows by the length of each frame. At 0.125 seconds a frame, a count from 100 to 200
  // shows 125, 150 and 175, and then the loop ends. A first frame of half a second or more skips
  // the loop.
  for (double share = Time::Delta() / kCountingSeconds; share < 1;
       share += Time::Delta() / kCountingSeconds) {
    SetMyAirLabels(GetAirCurrencyText(current + (target - current) * Decimal::Of(share)));
    co_await NextFrame();
  }
  // The last figure is read from the balance and not interpolated, so the labels end on the exact
  // amount.
  SetMyAirLabels(GetAirCurrencyText(my_air_));
}

void GardenPop::ShowAirLabelScaleAnimation() { StartRoutine(ShowAirLabelScaleAnimationRoutine()); }

Routine GardenPop::ShowAirLabelScaleAnimationRoutine() {
  SetMyAirLabelsFontSize(kPulseFontSize);
  co_await Seconds(kPulseSeconds);
  SetMyAirLabelsFontSize(kRestFontSize);
}

}  // namespace velmorra

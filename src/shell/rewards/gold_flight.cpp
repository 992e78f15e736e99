/*
 * Plays one coin flight shared by all receivers: the coins burst out over a disc, then leave one
 * by one for the target. A new flight restarts the coins but keeps earlier receivers waiting, and
 * the end of the flight notifies them together.
 */
#include "shell/rewards/gold_flight.h"

#include <cmath>

#include "engine/draw/camera.h"
#include "engine/motion/tween.h"

namespace velmorra {
namespace {

constexpr float kScatterSeconds = 0.25f;
constexpr float kHomeSeconds = 0.36f;
constexpr float kSecondsBetweenCoins = 0.025f;
constexpr float kScatterRadius = 120;
/// Turning by this angle from one coin to the next spreads them evenly over a disc.
constexpr float kGoldenAngle = Radians(137.5f);
constexpr float kLandedScale = 0.7f;

}  // namespace

void dailyrewardgoldani::Fly(const void* receiver, const Node& target, Action arrived) {
  waiting_.Remove(receiver);
  waiting_.Add(receiver, std::move(arrived));
  // Two flights would otherwise pull on the same coins.
  tween::Kill(node());
  node().Show();

  // The target may be drawn by another camera, so its position is converted to this node's camera
  // before it becomes local.
  const Vec3 seen = Camera::Of(node())->From(*Camera::Of(target), target.Position());
  const Vec3 home(Vec2(node().ToLocal(seen)), 0);
  const auto& coins = node().Children();
  Sequence flight(node());
  for (size_t i = 0; i < coins.size(); ++i) {
    Node& coin = *coins[i];
    coin.localPosition = Vec3(0);
    coin.SetScale(0);
    coin.Show();
    const float angle = kGoldenAngle * i;
    // The square root gives each coin an equal share of the area: four coins lie at about 60, 85,
    // 104 and 120.
    const float radius = kScatterRadius * std::sqrt((i + 1.f) / coins.size());
    const Vec3 scattered = radius * Vec3(std::cos(angle), std::sin(angle), 0);
    // The first coin leaves at 0.275 s, after its scatter has ended at 0.25 s. The last of ten
    // leaves at 0.5 s and lands at 0.86 s.
    const float leaves = kScatterSeconds + kSecondsBetweenCoins * (i + 1);
    flight.Insert(0, tween::LocalMoveTo(coin, scattered, kScatterSeconds))
        .Insert(0, tween::ScaleTo(coin, 1, kScatterSeconds).SetEase(Ease::OutBack))
        .Insert(leaves, tween::LocalMoveTo(coin, home, kHomeSeconds).SetEase(Ease::InCubic))
        .Insert(leaves, tween::ScaleTo(coin, kLandedScale, kHomeSeconds))
        .InsertCallback(leaves + kHomeSeconds, [&coin] { coin.Hide(); });
  }
  flight.OnComplete([this] { rewardgoldaniend(); });
}

void dailyrewardgoldani::Cancel(const void* receiver) {
  waiting_.Remove(receiver);
  // The coins fly on while another receiver still waits for them.
  if (!waiting_.Empty()) return;
  tween::Kill(node());
  node().Hide();
}

void dailyrewardgoldani::rewardgoldaniend() {
  // Hidden before the callbacks run, because one of them may start a new flight that shows the
  // node again.
  node().Hide();
  waiting_.FireOnce();
}

}  // namespace velmorra

/*
 * Sets up a random group of clouds, direction and height once at creation, then moves the group a
 * fixed step each update until its distance is used up.
 */
#include "shell/display/cloud.h"

#include "engine/base/random.h"

namespace velmorra {
namespace {

constexpr std::array<bool, 3> kGroupings[] = {
    {true, true, true}, {true, false, true}, {false, true, true}, {true, true, false}};
// Added per update and not scaled by time, so the drift's speed follows the update rate.
constexpr float kStep = 0.2f;
constexpr float kLeftwardHeadStart = 300;
constexpr int kLowest = 200;
constexpr int kHighest = 300;

}  // namespace

void Cloud::OnCreate() {
  Random& random = DecorRandom();
  const auto& shown = random.Pick(kGroupings);
  for (size_t i = 0; i < cloudlist.size(); ++i) cloudlist[i]->SetActive(shown[i]);

  dir = random.Range(0, 2);
  movegab = dir == 1 ? kStep : -kStep;
  node().localPosition += Vec3(dir == 1 ? 0 : kLeftwardHeadStart, random.Range(kLowest, kHighest), 0);
  startpos = node().localPosition;
}

void Cloud::OnUpdate() {
  // Distance is counted without sign, so both directions end alike: 700 / 0.2 is about 3500
  // updates.
  if (nowpos >= despos) return;
  nowpos += kStep;
  node().localPosition.x += movegab;
}

}  // namespace velmorra

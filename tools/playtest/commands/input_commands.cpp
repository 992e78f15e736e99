/*
 * Script commands that stand in for the pointer and the keyboard. Named buttons are looked up once
 * among those in reach at that moment, without waiting, so a script has to let a screen arrive
 * before it taps.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "playtest/command.h"
#include "playtest/screen.h"

namespace velmorra::playtest {
namespace {

Vec2 PointOfButton(const std::string& name) {
  std::vector<std::string> others;
  for (const NamedButton& button : Buttons()) {
    if (button.name == name) return button.point;
    others.push_back(button.name);
  }
  throw Failure(fmt::format("no button {} is in reach; these are: [{}]", name, fmt::join(others, ", ")));
}

const Command kTap("tap", [](Call& call) {
  call.driver.Resume();
  // The whole rest of the line is the name, so it may contain blanks.
  const Vec2 point = PointOfButton(call.Rest());
  call.driver.Tap(point);
  call.reply["point"] = {point.x, point.y};
});

const Command kRightTap("right-tap", [](Call& call) {
  call.driver.Resume();
  call.driver.Tap(PointOfButton(call.Rest()), PointerButton::Right);
});

const Command kType("type", [](Call& call) {
  Input& keys = call.driver.input();
  // The text and Enter are both queued before the single step.
  keys.Type(call.Rest());
  keys.KeyDown(Key::Enter);
  keys.KeyUp(Key::Enter);
  call.driver.Step();
});

const Command kTapAt("tap-at", [](Call& call) { call.driver.Tap(call.Point()); });

const Command kDrag("drag", [](Call& call) {
  // Taken first, so that the start of the drag is the left point on the line.
  const Vec2 from = call.Point();
  call.driver.Drag(from, call.Point());
});

const Command kBack("back", [](Call& call) { call.driver.Back(); });

}  // namespace
}  // namespace velmorra::playtest

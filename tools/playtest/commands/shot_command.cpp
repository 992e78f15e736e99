/*
 * Defines the `shot` command, which draws the current scene and writes it as a PNG to the given
 * path.
 */
#include "engine/draw/picture.h"
#include "playtest/command.h"

namespace velmorra::playtest {
namespace {

const Command kShot("shot", [](Call& call) {
  const std::string file = call.Rest();
  Host& host = call.driver.engine().host();
  if (!host.SavePng(host.CaptureScreen(), file)) throw Failure("cannot write " + file);
});

}  // namespace
}  // namespace velmorra::playtest

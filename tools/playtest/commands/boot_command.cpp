/*
 * Adds the boot command, which passes the driver to Boot.
 */
#include "playtest/boot.h"
#include "playtest/command.h"

namespace velmorra::playtest {
namespace {

const Command kBoot("boot", [](Call& call) { Boot(call.driver); });

}  // namespace
}  // namespace velmorra::playtest

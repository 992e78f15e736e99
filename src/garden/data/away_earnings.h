#pragma once

#include <span>

#include "garden/data/planted_slot_data.h"

namespace velmorra {

/// What the rows yielded while the garden was closed: a grown plant for `seconds`, and one that has finished
/// growing for all the time since, without a cap. Such a plant is marked as grown, so that it is paid once
/// even in a row that no slot binds.
Decimal HarvestAbsence(std::span<PlantSlotContainerData> rows, double seconds, DateTime now);

}  // namespace velmorra

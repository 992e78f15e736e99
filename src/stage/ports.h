#pragma once

#include <string>

#include "engine/base/per_scene.h"

namespace velmorra {

class Decimal;

/// How the garden writes an amount of its currency.
class AirFormat {
 public:
  virtual ~AirFormat() = default;
  virtual std::string GetAirCurrencyText(const Decimal& amount) const = 0;
};

/// The developers' switches that the in-stage screen obeys.
class StageCheats {
 public:
  virtual ~StageCheats() = default;
  virtual bool ShowsLeftMove() const = 0;
};

struct StagePorts {
  AirFormat* air = nullptr;
  StageCheats* cheats = nullptr;
};

inline StagePorts& stagePorts = PerScene<StagePorts>();

}  // namespace velmorra

#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// Tells how the last opening or saving went, until the next.
class StatusBar final : public Component {
 public:
  void Tell(std::string_view headline, std::string_view detail) { Show("Done", headline, detail); }
  void Warn(std::string_view headline, std::string_view detail) { Show("Warning", headline, detail); }
  /// Logs an error too.
  void Fail(std::string_view headline, std::string_view detail);

 private:
  void Show(std::string_view sign, std::string_view headline, std::string_view detail);
};

}  // namespace velmorra

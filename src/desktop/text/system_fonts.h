#pragma once

#include <map>
#include <memory>

#include "engine/text/font_source.h"

struct _FcConfig;

namespace velmorra {

/// The fonts installed on the machine, found through fontconfig. Needs no display, and opens nothing until it
/// is asked.
class SystemFonts final : public FontSource {
 public:
  Typeface* Find(const std::string& family) override;

 private:
  std::shared_ptr<_FcConfig> config_;
  std::map<std::string, std::unique_ptr<Typeface>> faces_;
};

}  // namespace velmorra

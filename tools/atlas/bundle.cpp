/*
 * Reads a bundle of drawings from a JSON file.
 */
#include "bundle.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace atlas {

// Keys bear the field names and every one is required: a missing key throws, so the defaults in
// the header do not fill in.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Drawing, name, svg, width, height, border)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Bundle, name, scale, separate, sprites)

Bundle ReadBundle(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return nlohmann::json::parse(in).get<Bundle>();
}

}  // namespace atlas

/*
 * Looks fonts up as resources by path, including for described fields.
 */
#include "engine/text/font.h"

#include "engine/data/resources.h"

namespace velmorra {

const Font* Font::Find(std::string_view path) {
  return Resources::Cached<const Font*>(
      path, [path] { return Resources::Locate(path) ? &Resources::Load<Font>(path) : nullptr; });
}

const Font& Font::Default() { return Resources::Load<Font>("Font/JandaManateeSolid"); }

void Transfer(Fields& f, const Font*& font) {
  std::string path;
  f.Value(path);
  font = path.empty() ? nullptr : Font::Find(path);
  // An empty path means no font and is accepted; only a set path that Find misses fails.
  if (!font && !path.empty()) f.Fail("there is no font \"" + path + "\"");
}

}  // namespace velmorra

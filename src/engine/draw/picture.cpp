/*
 * Turns a name such as "atlas/sprite" into a Picture that points into a page of its atlas. The
 * part before the slash picks the atlas, which LoadAtlas builds from a JSON index on behalf of the
 * resource cache, and the rest is the key in that atlas's map. Pictures hold bare pointers to
 * textures that the same Atlas owns, so they are good only for as long as that atlas is kept.
 */
#include "engine/draw/picture.h"

#include "engine/base/log.h"
#include "engine/data/resources.h"

namespace velmorra {
namespace {

/// An atlas's index as the build writes it, in pixels.
struct AtlasFile {
  struct Page {
    std::string file;
    int w = 1, h = 1;
    int bandRows = 0;
    void Describe(Fields& f) { f("file", file)("w", w)("h", h)("bandRows", bandRows); }
  };
  struct Entry {
    int page = 0;
    float x = 0, y = 0, w = 0, h = 0;
    std::array<float, 4> border{};
    void Describe(Fields& f) { f("page", page)("x", x)("y", y)("w", w)("h", h)("border", border); }
  };

  float scale = 1;
  std::vector<Page> pages;
  std::map<std::string, Entry> sprites;
  void Describe(Fields& f) { f("scale", scale)("pages", pages)("sprites", sprites); }
};

// Each page has its own allocation, so its address holds while `pages` grows and when the atlas is
// moved; the pictures rely on that.
struct Atlas {
  std::vector<std::unique_ptr<Texture>> pages;
  std::map<std::string, Picture, std::less<>> pictures;
};

Atlas LoadAtlas(const std::string& name) {
  Atlas atlas;
  const std::string path = "Atlas/" + name + ".json";
  const std::optional<std::string> text = Resources::Read(path);
  // A missing index gives an empty atlas, in which every lookup finds nothing.
  if (!text) return atlas;

  const auto file = FromJson<AtlasFile>(*text, path);
  for (const AtlasFile::Page& page : file.pages) {
    atlas.pages.push_back(std::make_unique<Texture>(Texture{page.file, page.w, page.h}));
    atlas.pages.back()->density = file.scale;
    atlas.pages.back()->bandRows = page.bandRows;
  }
  for (const auto& [sprite, entry] : file.sprites) {
    // A negative page becomes a huge size_t, so this one test covers both ends.
    if (static_cast<size_t>(entry.page) >= atlas.pages.size())
      throw ContentError(path + ": " + sprite + ": no such page");
    const Texture& page = *atlas.pages[entry.page];
    const Vec2 extent(page.width, page.height), corner(entry.x, entry.y), size(entry.w, entry.h);
    const auto& [left, top, right, bottom] = entry.border;
    // Only the uv is free of the scale. On a 100 by 200 page, a 50 by 50 sprite at (50, 100) gets
    // uv (0.5, 0.5) to (1, 0.75); at scale 2 its size is 25 by 25 units.
    atlas.pictures[sprite] = {name + '/' + sprite,
                              &page,
                              {corner / extent, (corner + size) / extent},
                              size / file.scale,
                              Vec4(left, top, right, bottom) / file.scale};
  }
  return atlas;
}

}  // namespace

uint64_t Texture::NextId() {
  static uint64_t last = 0;
  return ++last;
}

const Picture* Picture::Find(std::string_view name) {
  const size_t slash = name.find('/');
  if (slash == name.npos) return nullptr;
  const std::string_view atlas = name.substr(0, slash);
  const auto& pictures =
      Resources::Cached<Atlas>(atlas, [atlas] { return LoadAtlas(std::string(atlas)); }).pictures;
  const auto found = pictures.find(name.substr(slash + 1));
  return found == pictures.end() ? nullptr : &found->second;
}

const Picture* Picture::Get(std::string_view name) {
  const Picture* picture = Find(name);
  if (!picture) Log::Error("No picture \"" + std::string(name) + "\"");
  return picture;
}

const Picture& Picture::Blank() {
  static const Texture white{.width = 2, .height = 2, .pixels = std::vector<uint8_t>(16, 255)};
  // The uv runs between the centres of the outer texels, so smoothing never reaches past the edge.
  static const Picture blank{"", &white, {Vec2(0.25f), Vec2(0.75f)}, Vec2(1)};
  return blank;
}

void Transfer(Fields& f, const Picture*& picture) {
  std::string name = picture ? picture->name : "";
  f.Value(name);
  // Looked up by name whichever way the value goes; an empty name stands for null and is no
  // failure.
  picture = Picture::Find(name);
  if (!picture && !name.empty()) f.Fail("no picture \"" + name + "\"");
}

}  // namespace velmorra

/*
 * Finds the bold face of a font family through fontconfig, opens it and keeps it for later calls.
 * Find asks fontconfig only about a name that it has not met, and loads the configuration at the
 * first such name. A failure is kept too, as null, so a missing family is searched for and warned
 * about once.
 */
#include "desktop/text/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <optional>

#include "desktop/text/ttf_typeface.h"
#include "engine/base/log.h"

namespace velmorra {
namespace {

// One file may hold several faces, so a path alone does not tell which is meant.
struct FaceFile {
  std::string path;
  int index = 0;
};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// A face may list several family names, for instance in different languages, and any of them will
// do.
bool BelongsTo(const FcPattern& face, const FcChar8* family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(&face, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, family) == 0) return true;
  }
  return false;
}

std::optional<FaceFile> LocateBold(FcConfig* config, const std::string& family) {
  const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
  const Pattern wish(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(wish.get(), FC_FAMILY, name);
  // Bold is a wish and not a condition: only the family of the match is checked, so a family
  // without a bold face can still be found.
  FcPatternAddInteger(wish.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
  FcDefaultSubstitute(wish.get());

  FcResult result{};
  const Pattern match(FcFontMatch(config, wish.get(), &result), FcPatternDestroy);
  // There is always a nearest match, even when it is of quite another family.
  if (!match || !BelongsTo(*match, name)) return std::nullopt;

  FcChar8* path = nullptr;
  int index = 0;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  // The path belongs to `match`, which is destroyed on return, so it is copied into the result.
  return FaceFile{reinterpret_cast<const char*>(path), index};
}

}  // namespace

Typeface* SystemFonts::Find(const std::string& family) {
  const auto [place, isNew] = faces_.try_emplace(family);
  if (isNew) {
    if (!config_) config_.reset(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const auto file = LocateBold(config_.get(), family);
    if (file) place->second = OpenTypeface(file->path, file->index);
    if (!place->second) Log::Warning("The font family \"" + family + "\" is not installed.");
  }
  // Entries are never removed, so the pointer stays good as long as this object lives.
  return place->second.get();
}

}  // namespace velmorra

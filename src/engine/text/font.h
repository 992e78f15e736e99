#pragma once

#include "engine/data/fields.h"

namespace velmorra {

/// A resource that names typefaces; each character comes from the first one that has it.
///
///     {"name": "Round", "faces": [{"family": "Comfortaa", "weight": 0.02},
///                                 {"family": "Noto Sans CJK JP", "language": "ja"}]}
struct Font {
  struct Face {
    std::string family;
    /// When set, the face serves only that language.
    std::string language;
    /// Thickens the strokes by this many ems on each side.
    float weight = 0;

    void Describe(Fields& f) { f("family", family)("language", language)("weight", weight); }
  };

  std::string name;
  std::vector<Face> faces;

  void Describe(Fields& f) { f("name", name)("faces", faces); }

  /// By resource path, read once; null when there is no such resource.
  static const Font* Find(std::string_view path);
  /// What a label without a font uses: the resource "Font/JandaManateeSolid".
  static const Font& Default();

  /// The language being read ("ja", "zh_TW", "zh_CN", ...). Japanese and the two Chinese scripts share
  /// characters that each draws in its own way.
  static inline std::string language;
};

/// The path of a font, or null.
void Transfer(Fields& f, const Font*& font);

}  // namespace velmorra

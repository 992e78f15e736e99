#pragma once

#include "engine/scene/component.h"

namespace velmorra {

class Label;

/// Gives the label beside it the font of the current language, whenever it is shown.
class FontManager final : public Component {
 public:
  static constexpr std::string_view BMFontPath = "Font/BMJUA_TTF";
  static constexpr std::string_view JandaFontPath = "Font/JandaManateeSolid";

  void FontSetting();

 private:
  void OnShown() override { FontSetting(); }
};

/// Gives a label a text of the table, whenever it is shown.
class TextLocalization final : public Component {
 public:
  void Describe(Fields& f) override;

  /// The one on the same object, unless set.
  Label* Text = nullptr;
  /// Below 0, the label's text is left to other code.
  int TextIndex = -1;

  void Refresh();

 private:
  void OnShown() override { Refresh(); }
};

// These bring the fonts, the table texts, or both, of all that shows on and below an object into the current
// language.
void RefreshFonts(Node& root);
void RefreshTexts(Node& root);
void Relocalize(Node& root);

}  // namespace velmorra

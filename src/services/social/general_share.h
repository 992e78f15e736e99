#pragma once

#include "engine/scene/component.h"

namespace velmorra {

struct Texture;

/// Hands a text, or a text with a picture, to the system's share sheet.
class GeneralShare final : public Component {
 public:
  void shareText(const std::string& title, const std::string& text) { ShareAndroidText(title, text); }
  /// Shares nothing when the picture cannot be written.
  void shareImageWithText(const std::string& title, const std::string& text, const Texture& picture);

 private:
  static void ShareAndroidText(const std::string& title, const std::string& text);
  static void ShareAndroidImageWithText(const std::string& path, const std::string& title,
                                        const std::string& text);
};

}  // namespace velmorra

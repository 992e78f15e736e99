#pragma once

#include "engine/draw/graphic.h"
#include "engine/platform/host.h"

namespace velmorra {

/// Covers the screen with a colour and plays a movie on it, as large as fits, in real time.
class MoviePlayer : public Graphic {
 public:
  /// Starts a movie of the resources, such as "play.mp4". One that cannot be played leaves only the colour.
  void Play(std::string_view path, Color background);
  void Draw(Painter& painter) override;

 private:
  std::unique_ptr<Movie> movie_;
  std::optional<Color> background_;
  double started_at_ = 0;
};

}  // namespace velmorra

/*
 * Paints a backing colour and then the movie's current frame, timed by the real clock since Play;
 * before Play it draws nothing.
 */
#include "engine/draw/movie_player.h"

#include "engine/draw/painter.h"
#include "engine/engine.h"

namespace velmorra {

void MoviePlayer::Play(std::string_view path, Color background) {
  movie_ = Engine::Get().host().OpenMovie(path);
  background_ = background;
  started_at_ = Time::Real();
}

void MoviePlayer::Draw(Painter& painter) {
  if (!background_) return;
  const Vec2 screen = Engine::Get().screenSize;
  // Replaces the object's own transform with the screen's centre and y upwards, so its place in
  // the scene doesn't matter.
  painter.setup.toScreen = {.y = {0, -1}, .origin = screen / 2.f};
  painter.Draw(Picture::Blank(), Rect::Around(Vec2(0), screen), *background_);

  const Texture* frame = movie_ ? movie_->FrameAt(Time::Real() - started_at_) : nullptr;
  if (!frame) return;
  const Vec2 size(frame->width, frame->height);
  // The smaller ratio keeps the whole frame visible: 2000 by 1000 on a 1000 by 1000 screen scales
  // by 0.5.
  const float scale = std::min(screen.x / size.x, screen.y / size.y);
  painter.Draw(*frame, Rect::Around(Vec2(0), size * scale), {Vec2(0), Vec2(1)});
}

}  // namespace velmorra

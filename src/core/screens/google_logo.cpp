/*
 * Starts the movie and leaves for the scene "logo" after two seconds of real time, whether or not
 * the movie has ended.
 */
#include "core/screens/google_logo.h"

#include "engine/draw/movie_player.h"
#include "engine/engine.h"

namespace velmorra {
namespace {

constexpr double kMovieSeconds = 2;

}  // namespace

void GoogleLogo::OnStart() {
  Starttime = Time::Real();
  node().Add<MoviePlayer>().Play("play.mp4", kWhite);
}

void GoogleLogo::OnUpdate() {
  if (Time::Real() - Starttime > kMovieSeconds) Engine::Get().LoadScene("logo");
}

}  // namespace velmorra

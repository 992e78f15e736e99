#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace velmorra {

/// A thread of its own with an OpenGL context that shares the renderer's textures, to make copies of pages
/// on. A large copy takes memory new to the process, whose first touch costs 15 ms for 20 MB here, and the
/// driver touches all of it as it makes the copy: on this thread, no frame waits for that.
class CopyMaker {
 public:
  /// With the renderer's context current on this thread. Null where the driver cannot share textures so.
  static std::unique_ptr<CopyMaker> Open(SDL_Renderer& renderer);
  ~CopyMaker();
  CopyMaker(const CopyMaker&) = delete;
  CopyMaker& operator=(const CopyMaker&) = delete;

  /// Runs `job` on the thread, with its context current if it could be made so, after the jobs before it.
  /// What it does to a texture is in it for the renderer once the future is ready and the texture is bound
  /// again.
  std::future<void> Run(std::function<void()> job);

 private:
  CopyMaker(SDL_Window* window, SDL_GLContext context);
  void Serve();

  SDL_Window* window_;
  SDL_GLContext context_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<void()>> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace velmorra

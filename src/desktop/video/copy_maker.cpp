#include "desktop/video/copy_maker.h"

namespace velmorra {

std::unique_ptr<CopyMaker> CopyMaker::Open(SDL_Renderer& renderer) {
  SDL_Window* shown = SDL_GL_GetCurrentWindow();
  SDL_GLContext drawing = SDL_GL_GetCurrentContext();
  if (!shown || !drawing || SDL_RenderGetWindow(&renderer) != shown) return nullptr;
  // A window of its own, which is never shown, as a context may be current on one thread at a time for each.
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  if (!window) return nullptr;
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  SDL_GL_MakeCurrent(shown, drawing);
  if (!context) {
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<CopyMaker>(new CopyMaker(window, context));
}

CopyMaker::CopyMaker(SDL_Window* window, SDL_GLContext context)
    : window_(window), context_(context), thread_([this] { Serve(); }) {}

CopyMaker::~CopyMaker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

std::future<void> CopyMaker::Run(std::function<void()> job) {
  std::packaged_task<void()> task(std::move(job));
  std::future<void> done = task.get_future();
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(task));
  }
  wake_.notify_one();
  return done;
}

void CopyMaker::Serve() {
  const bool current = SDL_GL_MakeCurrent(window_, context_) == 0;
  while (true) {
    std::packaged_task<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) break;
      task = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Without its context a job finds none current, and leaves its copy as it was.
    task();
  }
  if (current) SDL_GL_MakeCurrent(window_, nullptr);
  SDL_TLSCleanup();
}

}  // namespace velmorra

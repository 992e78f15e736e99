/*
 * Owns the engine's services and the two node trees, and drives them one frame at a time through
 * Step. LoadScene only notes a name; the trees are swapped at the start of the next Step, before
 * any component runs in that frame. The store is committed after the frame's work, while a pause
 * or quit outside a frame commits at once.
 */
#include "engine/engine.h"

#include "engine/base/random.h"
#include "engine/components.h"
#include "engine/input/input.h"
#include "engine/motion/tween_runner.h"
#include "engine/platform/audio.h"
#include "engine/platform/host.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/template.h"

namespace velmorra {

DateTime LocalNow() { return Engine::Get().host().LocalNow(); }

Engine::Engine(Host& host, uint64_t seed)
    : host_(host),
      components_(std::make_unique<ComponentRegistry>()),
      prefs_(std::make_unique<Prefs>(host.Store())),
      audio_(std::make_unique<AudioMixer>()),
      input_(std::make_unique<Input>()),
      scheduler_(std::make_unique<Scheduler>()),
      tweens_(std::make_unique<TweenRunner>()),
      lasting_(NewRoot("Lasting")),
      scene_(NewRoot("Scene")) {
  // Throwing here leaves the first engine current, as a half-built object's destructor does not
  // run.
  if (current_) throw std::logic_error("there is an engine already");
  current_ = this;
  Time::scale = 1;
  Time::delta_ = Time::kFrameSeconds;
  Time::now_ = 0;
  Time::frame_ = 0;
  SeedRandom(seed);
  ResetSceneStatics();
  RegisterEngineComponents(*components_);
}

Engine::~Engine() {
  scheduler_->FreeDestroyed(lasting_.get());
  // Both trees go while `current_` is still set, so components can reach the engine as they are
  // torn down.
  UnloadScene();
  lasting_.reset();
  CommitUnlessInFrame();
  current_ = nullptr;
}

std::unique_ptr<Node> Engine::NewRoot(std::string name) {
  auto root = std::make_unique<Node>(std::move(name));
  root->is_root_ = root->shown_ = true;
  return root;
}

void Engine::UnloadScene() {
  scheduler_->FreeDestroyed(scene_.get());
  tweens_->DropEnded();
  scene_ = NewRoot("Scene");
  ResetSceneStatics();
  // Put back so that one scene's time scale and screen size do not leak into the next.
  Time::scale = 1;
  screenSize = kPortrait;
}

void Engine::SwitchScene() {
  // The request is cleared before anything is built, so a LoadScene made while the new scene wakes
  // is kept for the next frame.
  scene_name_ = *std::exchange(next_scene_, std::nullopt);
  UnloadScene();
  scene_ = Template::Load("Scenes/" + scene_name_).Build(nullptr);
  scene_->is_root_ = true;
  if (onSceneBuilt) onSceneBuilt(scene_name_, *scene_);
  scene_->Awaken();
}

void Engine::Step() {
  // At scale 0 frames still count and updates still run, but the clock stands and no fixed step
  // comes due.
  const double delta = Time::kFrameSeconds * Time::scale;
  ++Time::frame_;
  Time::delta_ = static_cast<float>(delta);
  Time::now_ += delta;
  unstepped_ += delta;

  in_frame_ = true;
  if (next_scene_) SwitchScene();
  scheduler_->RunStarts();
  RunFixedSteps();
  input_->Dispatch();
  scheduler_->RunUpdates();
  tweens_->Advance(delta);
  scheduler_->RunDelayedCalls();
  scheduler_->RunRoutines();
  scheduler_->RunLateUpdates();
  scheduler_->EndFrame();
  in_frame_ = false;

  audio_->Sync();
  prefs_->Commit();
}

void Engine::RunFixedSteps() {
  // What is left over is carried to later frames: with a step of 20 ms, 50 ms owed runs two steps
  // and leaves 10 ms.
  for (; unstepped_ >= Time::kFixedStep; unstepped_ -= Time::kFixedStep) scheduler_->RunFixedStep();
}

std::vector<Component*> Engine::AllComponents() const {
  // A list of its own, so a notice that adds components does not disturb the caller's loop; the
  // new ones are not told.
  std::vector<Component*> all = scene_->ComponentsBelow();
  for (Component* component : lasting_->ComponentsBelow()) all.push_back(component);
  return all;
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  for (Component* component : AllComponents()) {
    if (component->IsLive()) component->OnPause(paused);
  }
  // A paused application may never get another frame.
  if (paused) prefs_->Save();
  CommitUnlessInFrame();
}

void Engine::Quit() {
  // Set before the notices go out, so a Quit called from within one returns at once.
  if (std::exchange(quit_, true)) return;
  for (Component* component : AllComponents()) {
    if (component->created_) component->OnQuit();
  }
  prefs_->Save();
  CommitUnlessInFrame();
}

// Inside a frame the commit waits for its end, so that no half of a frame is ever stored.
void Engine::CommitUnlessInFrame() {
  if (!in_frame_) prefs_->Commit(/*force=*/true);
}

}  // namespace velmorra

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace velmorra {

class AudioMixer;
class Component;
class ComponentRegistry;
class Host;
class Input;
class Node;
class Prefs;
class Scheduler;
class TweenRunner;

/// One running game: its scene and its frame loop. There is one at a time, on one thread.
class Engine {
 public:
  /// The portrait screen that a scene has unless it sets another, in UI units.
  static constexpr Vec2 kPortrait{640, 1136};

  /// Registers the engine's own components; the game adds its own to `components()`.
  Engine(Host& host, uint64_t seed);
  ~Engine();

  static Engine& Get() { return *current_; }

  Host& host() const { return host_; }
  ComponentRegistry& components() const { return *components_; }
  Input& input() const { return *input_; }
  Prefs& prefs() const { return *prefs_; }
  AudioMixer& audio() const { return *audio_; }
  Scheduler& scheduler() const { return *scheduler_; }
  TweenRunner& tweens() const { return *tweens_; }

  // Scenes

  /// The top of the scene's tree; before the first load it is an empty one.
  Node& root() const { return *scene_; }
  /// The top of the objects that outlive scenes.
  Node& lastingRoot() const { return *lasting_; }
  const std::string& sceneName() const { return scene_name_; }
  /// Replaces the scene with the template "Scenes/<name>" before the next frame.
  void LoadScene(std::string name) { next_scene_ = std::move(name); }
  /// Runs when a new scene's objects stand and before their creation notices: the place to connect ports.
  std::function<void(const std::string& name, Node& root)> onSceneBuilt;

  /// In UI units. Screen points run from the top left corner to this, y downwards.
  Vec2 screenSize = kPortrait;

  // Running

  /// One frame: scene load, starts, fixed steps, input, updates, tweens, delayed calls, routines, late
  /// updates, end-of-frame routines, destruction, and the store's commit.
  void Step();
  /// Tells the scene that the application went away or came back. Frames may go on meanwhile.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  void RequestQuit() { quit_requested_ = true; }
  bool QuitRequested() const { return quit_requested_; }
  /// Sends the quit notices, once, and saves the store.
  void Quit();

 private:
  static std::unique_ptr<Node> NewRoot(std::string name);
  std::vector<Component*> AllComponents() const;
  void SwitchScene();
  void UnloadScene();
  void RunFixedSteps();
  void CommitUnlessInFrame();

  static inline Engine* current_ = nullptr;

  Host& host_;
  std::unique_ptr<ComponentRegistry> components_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<AudioMixer> audio_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<TweenRunner> tweens_;
  std::unique_ptr<Node> lasting_;
  std::unique_ptr<Node> scene_;
  std::string scene_name_;
  std::optional<std::string> next_scene_;
  double unstepped_ = 0;
  bool in_frame_ = false;
  bool paused_ = false;
  bool quit_requested_ = false;
  bool quit_ = false;
};

}  // namespace velmorra

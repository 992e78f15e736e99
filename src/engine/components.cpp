/*
 * Fills a component registry with the engine's own types, pairing each with a text name and
 * leaving the widgets to `RegisterWidgetComponents`.
 */
#include "engine/components.h"

#include "engine/draw/camera.h"
#include "engine/draw/layer.h"
#include "engine/draw/mesh.h"
#include "engine/draw/movie_player.h"
#include "engine/draw/particles.h"
#include "engine/draw/preload.h"
#include "engine/draw/sprite.h"
#include "engine/input/pointer.h"
#include "engine/motion/animator.h"
#include "engine/platform/audio.h"
#include "engine/scene/template.h"
#include "engine/ui/components.h"

namespace velmorra {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // The name is a separate text, so renaming a class does not change the name it is registered
  // under. A new component needs its header above and a line here.
  registry.Add<Animator>("Animator");
  registry.Add<AudioSource>("AudioSource");
  registry.Add<Camera>("Camera");
  registry.Add<Canvas>("Canvas");
  registry.Add<Collider>("Collider");
  registry.Add<FrameAnimation>("FrameAnimation");
  registry.Add<Layer>("Layer");
  registry.Add<Line>("Line");
  registry.Add<Mask>("Mask");
  registry.Add<Mesh>("Mesh");
  registry.Add<MoviePlayer>("MoviePlayer");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<Preload>("Preload");
  registry.Add<Screen>("Screen");
  registry.Add<Sprite>("Sprite");
  RegisterWidgetComponents(registry);
}

}  // namespace velmorra

/*
 * Enters the core components in the registry it is given, each class under a text key. It keeps no
 * state of its own, so what it adds lives in that registry alone.
 */
#include "core/components.h"

#include "core/base/screen_capture.h"
#include "core/game_manager.h"
#include "core/pool/object_pool.h"
#include "core/pool/restore.h"
#include "core/screens/ads_hight_controller.h"
#include "core/screens/agreement.h"
#include "core/screens/fit_controller.h"
#include "core/screens/google_logo.h"
#include "core/screens/loading.h"
#include "core/screens/splash.h"
#include "core/screens/table_text.h"
#include "core/screens/ui_main.h"
#include "core/sound/sound_manager.h"
#include "core/sound/tagged_sound_manager.h"
#include "core/tables/table_data_manager.h"

namespace velmorra {

void RegisterCoreComponents(ComponentRegistry& registry) {
  // The keys are written out rather than taken from the class names, so renaming a class leaves
  // its key as it was. Whatever looks a component up by key depends on this exact spelling.
  registry.Add<GameManager>("GameManager");
  registry.Add<TableDataManager>("TableDataManager");
  registry.Add<SoundManager>("SoundManager");
  // Two classes are called `SoundManager`. This one goes by the name of its namespace, which keeps
  // its key apart from the one above.
  registry.Add<EnhancedSoundManager::SoundManager>("EnhancedSoundManager");
  registry.Add<ScreenCapture>("ScreenCapture");

  registry.Add<ObjectPool>("ObjectPool");
  registry.Add<BaseRestore>("BaseRestore");
  registry.Add<EffectRestore>("EffectRestore");
  registry.Add<AnimatorRestore>("AnimatorRestore");

  registry.Add<GoogleLogo>("GoogleLogo");
  registry.Add<Splash>("Splash");
  registry.Add<UI_Main>("UI_Main");
  registry.Add<Agreement>("Agreement");
  registry.Add<Loading>("Loading");
  registry.Add<FitController>("FitController");
  registry.Add<AdsHightController>("AdsHightController");
  registry.Add<TableText>("TableText");
}

}  // namespace velmorra

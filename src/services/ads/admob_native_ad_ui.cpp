/*
 * Lists the native ad's widgets as fields and supplies a missing canvas camera; a camera already
 * set is kept, and a null canvas is passed over.
 */
#include "services/ads/admob_native_ad_ui.h"

#include "core/game_manager.h"
#include "engine/draw/sprite.h"
#include "engine/ui/label.h"

namespace velmorra {

void Admob_NativeAdUI::Describe(Fields& f) {
  f("headline", headline)("callToAction", callToAction)("body", body);
  f("images", images)("choices", choices)("canvas", canvas);
}

void Admob_NativeAdUI::Init() {
  if (canvas && !canvas->camera) canvas->camera = GameManager::Instance->UICamera;
}

}  // namespace velmorra

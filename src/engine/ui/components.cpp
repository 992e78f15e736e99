/*
 * Registers the UI components with a registry that the caller owns, each under the name of its
 * class. These names are the keys in templates such as "Label": {"text": "Play"}.
 */
#include "engine/ui/components.h"

#include "engine/scene/template.h"
#include "engine/ui/anchor.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_list.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tweeners.h"
#include "engine/ui/wrap_content.h"

namespace velmorra {

// A new widget component needs its header included above and a line here. Changing a string here
// breaks the templates that use the old key.
void RegisterWidgetComponents(ComponentRegistry& registry) {
  registry.Add<Anchor>("Anchor");
  registry.Add<Button>("Button");
  registry.Add<Grid>("Grid");
  registry.Add<Label>("Label");
  registry.Add<ScrollView>("ScrollView");
  registry.Add<Stretch>("Stretch");
  registry.Add<TextInput>("TextInput");
  registry.Add<TextList>("TextList");
  registry.Add<Toggle>("Toggle");
  registry.Add<TweenAlpha>("TweenAlpha");
  registry.Add<TweenPosition>("TweenPosition");
  registry.Add<TweenRotation>("TweenRotation");
  registry.Add<TweenScale>("TweenScale");
  registry.Add<WrapContent>("WrapContent");
}

}  // namespace velmorra

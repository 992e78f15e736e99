/*
 * Holds a pooled picture that gives itself back when its animation ends, and a component that
 * feeds a fixed text to a list.
 */
#include "stage/screen/text_helpers.h"

#include "core/pool/object_pool.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/text_list.h"

namespace velmorra {

void Anim_Text::SetSprite(std::string_view spritename) {
  Sprite& sprite = *node().GetInChildren<Sprite>();
  sprite.SetPicture(spritename);
  sprite.MakePixelPerfect();
  Animator& animator = *node().GetInChildren<Animator>();
  animator.Play(std::string(animator.State()));
  // Hiding the node cancels this call, so a reused picture is not given back by an old timer.
  Invoke(animator.StateLength(), [this] { Restore(); });
}

void Anim_Text::Restore() { ObjectPool::Instance->Restore(node()); }

void AddUITextList::OnCreate() {
  const Label* label = node().Require<TextList>().label;
  // The text is kept from creation, before the list's additions can change the label.
  m_Text = (label ? *label : node().Require<Label>()).Text();
}

void AddUITextList::OnShown() {
  TextList& list = node().Require<TextList>();
  list.SetScrollValue(0);
  list.Add(m_Text);
}

}  // namespace velmorra

/*
 * Gathers the position tweens found beside the listed sprites once, at creation, gives each a
 * random duration from the set range, and deals the sprites' pictures out among them in random
 * order. Later showings replay the stored tweens with the pictures already dealt.
 */
#include "shell/display/title_text_anim.h"

#include "engine/base/random.h"
#include "engine/draw/sprite.h"
#include "engine/ui/tweeners.h"

namespace velmorra {

void TitleTextAnim::Describe(Fields& f) {
  f("sprites", sprites)("tweenDelay", tweenDelay);
  f("tweenRandomMinDuration", tweenRandomMinDuration)("tweenRandomMaxDuration", tweenRandomMaxDuration);
}

void TitleTextAnim::OnCreate() {
  for (Sprite* sprite : sprites) {
    auto* tween = sprite->node().Get<TweenPosition>();
    // A sprite without a position tween is left out of the shuffle as well as the replay, so it
    // keeps its own picture.
    if (!tween) continue;
    tween->delay = tweenDelay;
    tween->duration = DecorRandom().Range(tweenRandomMinDuration, tweenRandomMaxDuration);
    tweens.push_back(tween);
  }
  SwitchImages();
}

void TitleTextAnim::SwitchImages() {
  std::vector<const Picture*> pictures;
  // The pictures are copied out before any is reassigned, so the shuffle loses none of them.
  for (TweenPosition* tween : tweens) pictures.push_back(tween->node().Require<Sprite>().picture);
  DecorRandom().Shuffle(pictures);
  for (size_t i = 0; i < tweens.size(); ++i) {
    Sprite& sprite = tweens[i]->node().Require<Sprite>();
    sprite.picture = pictures[i];
    sprite.MakePixelPerfect();
  }
}

void TitleTextAnim::OnShown() {
  for (TweenPosition* tween : tweens) {
    tween->node().Show();
    tween->Replay();
  }
}

void spriteAlpha::OnStart() {
  TweenAlpha& ta = node().Require<TweenAlpha>();
  // Starting below 0 keeps the label's alpha at nothing for the first part of the run, which is
  // where the delay comes from.
  ta.from = -1;
  ta.to = 1;
  ta.duration = 0.2f;
}

}  // namespace velmorra

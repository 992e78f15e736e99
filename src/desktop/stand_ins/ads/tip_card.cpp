/*
 * Hands out the tips of the data file in rotation and fills a card with the next one each time it
 * is shown.
 */
#include "desktop/stand_ins/ads/tip_card.h"

#include "engine/data/resources.h"
#include "engine/draw/sprite.h"
#include "engine/ui/label.h"
#include "services/sdk/game_facts.h"

namespace velmorra {
namespace {

size_t& tips_shown = PerScene<size_t>();

}  // namespace

void Tip::Describe(Fields& f) { f("picture", picture)("headline", headline)("body", body); }

const Tip& Tip::Next() {
  const auto& tips = Resources::Load<std::vector<Tip>>("Data/Tips");
  // With three tips the indexes run 0, 1, 2, 0. The list must not be empty, since its size is the
  // divisor.
  return tips.at(tips_shown++ % tips.size());
}

void TipCard::OnShown() {
  const Tip& tip = Tip::Next();
  Child<Sprite>("Picture").picture = tip.picture;
  Child<Label>("Headline").SetText(GameFacts::Text(tip.headline));
  Child<Label>("Body").SetText(GameFacts::Text(tip.body));
}

}  // namespace velmorra

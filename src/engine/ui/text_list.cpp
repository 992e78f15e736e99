/*
 * Keeps a capped list of strings and joins the ones in the scrolled window into one label text,
 * rebuilt on each add or scroll.
 */
#include "engine/ui/text_list.h"

#include <cmath>

#include "engine/ui/label.h"

namespace velmorra {

void TextList::Describe(Fields& f) {
  f("label", label)("visibleEntries", visibleEntries)("maxEntries", maxEntries);
  if (!label && f.Owner()) label = f.Owner()->Get<Label>();
}

void TextList::Add(std::string entry) {
  entries_.push_back(std::move(entry));
  if (std::ssize(entries_) > maxEntries) entries_.erase(entries_.begin());
  Show();
}

void TextList::SetScrollValue(float value) {
  scroll_ = std::clamp(value, 0.f, 1.f);
  Show();
}

void TextList::Show() {
  const int count = static_cast<int>(entries_.size());
  const int visible = std::min(count, visibleEntries);
  // With 25 entries, 10 visible and a scroll of 0.5, 7.5 rounds to 8, showing entries 8 to 17.
  const int first = static_cast<int>(std::lround(scroll_ * static_cast<float>(count - visible)));
  std::string text;
  for (int i = 0; i < visible; ++i) text += (i > 0 ? "\n" : "") + entries_[first + i];
  (label ? *label : node().Require<Label>()).SetText(text);
}

}  // namespace velmorra

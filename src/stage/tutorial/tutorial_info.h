#pragma once

#include <optional>
#include <vector>

#include "core/data/kinds.h"
#include "engine/scene/component.h"

// The pages of the stage tutorials. resources/Tutorials/README.md describes their files.

namespace velmorra {

VELMORRA_ENUM(UIType, WorldMap, ThreeMatch, Popup);

/// What a page can point at on the in-stage screen.
VELMORRA_ENUM(ScreenElement, Moves, Goals, Score, Hammer, Bomb, Lightning, Boosters, Pause);

/// A cell to light.
struct BoardInfo {
  /// The player is to touch it.
  bool touch = false;
  /// Column and row, from the top left.
  Vec2 coordinate{0};
  /// Moves the window, in UI units with y downwards.
  Vec2 addPos{0};
};
/// [x, y], or the whole record.
void Transfer(Fields& f, BoardInfo& info);

/// A screen element to light.
struct TargetInfo {
  bool touch = false;
  bool arrow = false;
  UIType type = UIType::ThreeMatch;
  ScreenElement index = ScreenElement::Moves;
  /// The window's size; the element's own unless set.
  std::optional<Vec2> bound;

  void Describe(Fields& f) {
    f("element", index)("type", type)("touch", touch)("arrow", arrow)("bound", bound);
  }
};

/// One page.
struct TutorialInfo {
  int m_Stage = 0;
  /// Its place in its file, unless set.
  int m_Page = -1;
  std::vector<BoardInfo> List_MaskBoard;
  std::vector<TargetInfo> List_MaskTarget;
  /// The y of the speech box; unless set, the box keeps clear of what is lit.
  std::optional<float> m_TalkBox_Hight;
  /// The arrow stands below its element.
  bool m_ArrowBottom = false;
  int m_TextTableIndex = 0;
  /// The colours of the next pieces that fall in.
  std::vector<ColorType> List_Seed;

  void Describe(Fields& f);
};

/// An element that the in-stage screen offers to the pages: to all, unless `Stage` or `Page` narrows that.
struct TutorialTarget {
  std::optional<int> Stage;
  std::optional<int> Page;
  ScreenElement Index = ScreenElement::Moves;
  Node* Obj = nullptr;
  Vec2 size{0};

  void Describe(Fields& f) { f("Stage", Stage)("Page", Page)("Index", Index)("Obj", Obj)("size", size); }
  bool Serves(const TutorialInfo& page, const TargetInfo& target) const;
};

/// The pages of every file under "Tutorials/". Throws `ContentError`.
std::vector<TutorialInfo> LoadTutorialPages();

}  // namespace velmorra

#pragma once

#include <vector>

#include "board/steps/base_step.h"
#include "core/data/kinds.h"

namespace velmorra {

class Board;
class Item;
class Sequence;

/// The cascade: pieces fall, lines burst and earn special pieces, until the board is at rest.
class MatchingStep final : public BaseStep {
 public:
  void Step_Init() override;
  void Step_Process() override;

  /// One pass of gravity.
  void Drop();
  /// Tests the cells that changed, and bursts what matches.
  void CheckMatchCondition(const std::vector<Board*>& boards);
  /// Tests a cell for the shape that earns `type`, given its partners in the row and in the column. When it
  /// fits, `list_x` becomes the whole match.
  bool SpecailItemCondition(Board* bd, ItemType type, std::vector<Board*>& list_x,
                            const std::vector<Board*>& list_y);
  /// Shows a match flowing into a hungry jelly monster, or else together on `bd` unless that is null.
  void specialEffect(Board* bd, const std::vector<Board*>& list_b);

 private:
  void TakeMatch(const std::vector<Board*>& match);
  void Feed(Item& monster, const std::vector<Board*>& match);
  void Gather(Board& target, const std::vector<Board*>& match);
  void DestroyAtEnd(Sequence& show, std::vector<Item*> copies);

  /// A match was found in this frame.
  bool MatchBrust = false;
  /// Matches whose copies are still flying. They are counted as pieces, so the cascade waits for them.
  int shows_ = 0;
};

}  // namespace velmorra

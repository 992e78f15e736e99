#pragma once

#include "specials/pieces/combining_item.h"

namespace velmorra {

/// A piece that shoots along lines. It combines with rows, columns and butterflies.
class LineItem : public CombiningItem {
 public:
  void Brust(Action complete) final;
  bool CheckCombine(ItemType combinetype) const override;
  void CombineBrust(ItemType combinetype, Action complete) final;

 private:
  virtual void Fire() = 0;
  virtual void FireWithLine();
  virtual void FireWithButterfly() = 0;
};

/// Clears its row.
class LineXItem final : public LineItem {
  void Fire() override;
  void FireWithButterfly() override;
};

/// Clears its column.
class LineYItem final : public LineItem {
  void Fire() override;
  void FireWithButterfly() override;
};

/// Clears its diagonals, and also combines with its own kind.
class LineCItem final : public LineItem {
 public:
  bool CheckCombine(ItemType combinetype) const override;

 private:
  void Fire() override;
  void FireWithLine() override;
  void FireWithButterfly() override;
};

}  // namespace velmorra

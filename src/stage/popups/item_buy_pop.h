#pragma once

#include "shell/popups/base_dialog.h"

namespace velmorra {

/// Offers a pack of one booster for gold. The opener calls `SetItem` on what `Open` returns.
class ItemBuyPop final : public BackBaseDialog {
 public:
  void OnInit() override {}
  void BackButtonClick() override { Close(); }
  void SetItem(int kind);
  void itembuy();

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnHidden() override;

  int itemkind = 0;
  int itemprice = 0;
};

}  // namespace velmorra

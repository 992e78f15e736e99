#pragma once

#include "shell/popups/base_dialog.h"

namespace velmorra {

class Label;
class Sprite;

/// Removes the banners and the full-screen ads for good.
void GrantAdRemoval();
bool OwnsEveryPackage();

/// The popup that offers the removal of ads.
class AD_Free final : public BackBaseDialog {
 public:
  void OnInit() override;
  void BackButtonClick() override { EXitClick(); }
  void EXitClick();
  void okbtnclick();
  void Adfreeinapp();

 private:
  void OnCreate() override;
};

/// The panel of one of the four packages of boosters and gold. Each can be taken once.
class Specialitem final : public Component {
 public:
  void Init(int index);
  void SpecialbuyClick();

 private:
  void OnCreate() override;

  /// One for each booster, and the last for the gold.
  std::vector<Label*> itemcntlist;
  Sprite* specialkind = nullptr;
  Sprite* goldcoin = nullptr;
  /// These two stand in the same place: the button, and the word for a package that was taken.
  Node* oktxt = nullptr;
  Node* closebutton = nullptr;
  int itemindex = -1;
};

/// The panel that confirms a grant.
class InappPop final : public Component {
 public:
  void Init();
};

}  // namespace velmorra

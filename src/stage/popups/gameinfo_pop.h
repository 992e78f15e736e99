#pragma once

#include "shell/popups/base_dialog.h"

namespace velmorra {

/// How to play: a book whose one button turns the pages and, after the last, closes it.
class GameinfoPop final : public BackBaseDialog {
 public:
  void OnInit() override;
  void BackButtonClick() override { Close(); }
  void NextPage();

 private:
  void OnCreate() override;
  void nowpageSetting();

  std::vector<Node*> infopage;
  int nowpage = 0;
};

}  // namespace velmorra

#pragma once

#include "engine/scene/component.h"

// The result's show is timed by its clips, whose events these pass on.

namespace velmorra {

class GameResultPop;

/// On a star.
class ResultStarAni final : public Component {
 private:
  void OnCreate() override;
  void starEffect();
  void GoldPlusAni();
  void NextSartAni();

  GameResultPop* m_gameresultpop = nullptr;
};

/// On the coin that flies from a star to the total.
class GoldPlueAni final : public Component {
 private:
  void OnCreate() override;
  void truckgoldplusaniend();

  GameResultPop* m_gameresultpop = nullptr;
};

}  // namespace velmorra

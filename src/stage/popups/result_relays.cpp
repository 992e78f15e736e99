/*
 * Ties named clip events on the stars and the coin to calls on the GameResultPop above them. The
 * popup is looked up once at creation, so these nodes must already sit under it, and the event
 * names must match those in the clips.
 */
#include "stage/popups/result_relays.h"

#include "engine/motion/animator.h"
#include "stage/popups/game_result_pop.h"

namespace velmorra {

void ResultStarAni::OnCreate() {
  m_gameresultpop = node().GetInParents<GameResultPop>();
  Animator& clip = node().Require<Animator>();
  clip.On("starEffect", [this] { starEffect(); });
  clip.On("GoldPlusAni", [this] { GoldPlusAni(); });
  clip.On("NextSartAni", [this] { NextSartAni(); });
}

void ResultStarAni::starEffect() { m_gameresultpop->starEffect(); }

void ResultStarAni::GoldPlusAni() { m_gameresultpop->RewardGoldSetting(); }

void ResultStarAni::NextSartAni() { m_gameresultpop->ResultStarNext(); }

void GoldPlueAni::OnCreate() {
  m_gameresultpop = node().GetInParents<GameResultPop>();
  node().Require<Animator>().On("truckgoldplusaniend", [this] { truckgoldplusaniend(); });
}

void GoldPlueAni::truckgoldplusaniend() {
  // The coin goes out of sight before the popup is told.
  node().Hide();
  m_gameresultpop->goldplussetting();
  m_gameresultpop->scoregoldani();
}

}  // namespace velmorra

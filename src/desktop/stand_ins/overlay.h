#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// A stand-in's screen over the game. While it is up, game time stands still and the back key is its own, as
/// under another application on a phone.
class Overlay : public Component {
 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroy() override;
  virtual void OnBack() { node().Hide(); }

 private:
  /// Those on show, the last one on top.
  static inline std::vector<Overlay*>& open_ = PerScene<std::vector<Overlay*>>();
  static inline float& game_scale_ = PerScene(1.f);
};

/// Makes a card from its template "UI/StandIns/<name>", over everything in the game scene and hidden.
Node& MakeCard(std::string_view name);

/// A card that is made when it is first needed, so that its pictures are not loaded before.
template <class T>
class LazyCard {
 public:
  explicit LazyCard(std::string_view name) : name_(name) {}

  T* operator->() {
    if (!card_) card_ = &MakeCard(name_).template Require<T>();
    return card_.get();
  }
  bool IsShown() const { return card_ && card_->node().IsShown(); }
  void Hide() {
    if (card_) card_->node().Hide();
  }

 private:
  std::string_view name_;
  Ref<T> card_;
};

}  // namespace velmorra

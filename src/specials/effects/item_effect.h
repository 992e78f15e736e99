#pragma once

#include "core/data/kinds.h"
#include "core/pool/restore.h"

namespace velmorra {

class ParticleSystem;

/// The shine on a swapped piece, and the coloured burst of an obstacle piece.
class ItemEffect final : public BaseRestore {
 public:
  /// Moves it to a world point and stops what it showed.
  void Reset(Vec3 pos);
  void TouchEffect(const Node& target) { Shine(*touch, target); }
  void SwitchEffect(const Node& target) { Shine(*Switching_Shine, target); }
  void DefaultBrustEffect(Vec3 pos, ColorType color);
  /// A wider burst, with the colour's symbol.
  void RainbowBrustEffect(Vec3 pos, ColorType color);

 private:
  void OnCreate() override;
  static void SetColor(ParticleSystem& system, Color targetColor);
  static void PlayTinted(ParticleSystem& system, Color color);
  void Shine(ParticleSystem& system, const Node& target);
  void Burst(Vec3 pos, Color color, float ringSize);

  ParticleSystem* touch = nullptr;
  ParticleSystem* Switching_Shine = nullptr;
  ParticleSystem* brustRing = nullptr;
  ParticleSystem* Powder = nullptr;
  ParticleSystem* Symbol = nullptr;
  ParticleSystem* Flash = nullptr;
};

}  // namespace velmorra

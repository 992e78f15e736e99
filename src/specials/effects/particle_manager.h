#pragma once

#include "core/pool/restore.h"

namespace velmorra {

class ParticleSystem;

/// A pooled effect made of the particle systems on and below its object. One call restarts them all; the
/// effect goes back to the pool when the longest is over.
class ParticleManager final : public BaseRestore {
 public:
  void Describe(Fields& f) override;

  /// At the world point `pos`, moved by `z` in depth, showing bundle `tex_index` of the sheet.
  void Play(Vec3 pos, int tex_index, float z);
  /// The same with the sheets off and every system tinted.
  void Play(Vec3 pos, Color color, float z);

  std::vector<ParticleSystem*> m_ListParticle;
  /// The systems show frames of one sheet, which `tex_index` chooses.
  bool m_One_MatSystem = true;
  int m_ImageTotalCnt = 0;
  /// Frames for each index. The first system shows the first of them, the next the second, and so on.
  int m_ImageBundleCnt = 0;
  /// Each particle instead shows any of the `m_ImageRandomCnt` frames from the bundle's first.
  bool m_ImageRandom = false;
  int m_ImageRandomCnt = 0;
  /// The seconds from the last `Play` to the return.
  float DestroyItem = 0;

 private:
  void OnCreate() override;
  void StopAt(Vec3 pos, float z);
  void ChooseFrames(int tex_index);
  void PlayAll();
  void LogNotSetUp() const;
};

/// Gives the particles to come this colour, at the opacity they have.
void Tint(ParticleSystem& system, Color color);

}  // namespace velmorra

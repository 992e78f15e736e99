/*
 * Restarts a group of particle systems as one effect. Each `Play` stops and moves them, then sets
 * either their frames or their tint, and finally starts them all and works out when the object may
 * return to the pool. Incomplete settings are logged, and the effect carries on.
 */
#include "specials/effects/particle_manager.h"

#include "core/base/debug.h"
#include "engine/draw/particles.h"

namespace velmorra {

void Tint(ParticleSystem& system, Color color) { system.startColor = color.WithAlpha(system.startColor.a); }

void ParticleManager::Describe(Fields& f) {
  f("m_One_MatSystem", m_One_MatSystem)("m_ImageTotalCnt", m_ImageTotalCnt);
  f("m_ImageBundleCnt", m_ImageBundleCnt);
  f("m_ImageRandom", m_ImageRandom)("m_ImageRandomCnt", m_ImageRandomCnt);
}

void ParticleManager::OnCreate() { m_ListParticle = node().GetAllInChildren<ParticleSystem>(); }

void ParticleManager::Play(Vec3 pos, int tex_index, float z) {
  StopAt(pos, z);
  if (m_One_MatSystem) ChooseFrames(std::max(tex_index, 0));
  PlayAll();
}

void ParticleManager::Play(Vec3 pos, Color color, float z) {
  StopAt(pos, z);
  if (m_ListParticle.empty()) LogNotSetUp();
  for (ParticleSystem* system : m_ListParticle) {
    system->sheetEnabled = false;
    Tint(*system, color);
  }
  PlayAll();
}

void ParticleManager::StopAt(Vec3 pos, float z) {
  for (ParticleSystem* system : m_ListParticle) system->Stop();
  node().SetPosition(pos + Vec3(0, 0, z));
}

void ParticleManager::ChooseFrames(int tex_index) {
  // Leaves the frames as they were; the caller still plays the systems. The check also keeps
  // `fraction` from dividing by zero.
  if (m_ListParticle.empty() || m_ImageTotalCnt < 1 || m_ImageBundleCnt < 1) return LogNotSetUp();

  const auto fraction = [this](int frame) { return static_cast<float>(frame) / m_ImageTotalCnt; };
  // With 12 frames in bundles of 3, index 2 starts at frame 6, and three systems get 6/12, 7/12
  // and 8/12.
  const int start = tex_index * m_ImageBundleCnt;
  int next = start;
  for (ParticleSystem* system : m_ListParticle) {
    if (!m_ImageRandom) {
      if (next > m_ImageTotalCnt) Debug::LogError("이펙트 index보다 이미지가 적다!{}", node().name);
      system->frameOverTime = fraction(next++);
    } else if (start + m_ImageRandomCnt > m_ImageTotalCnt) {
      // Falls back to the first frame of the bundle for each particle.
      Debug::LogError("이펙트 이미지의 갯수를 벗어난 범위가 입력됨.{}", node().name);
      system->frameOverTime = fraction(start);
    } else {
      // All systems share this range, as `next` does not advance here. With 8 frames, bundles of 4
      // and 4 random frames, index 1 spans 4/8 to 8/8.
      system->frameOverTime = {fraction(start), fraction(start + m_ImageRandomCnt)};
    }
  }
}

void ParticleManager::PlayAll() {
  DestroyItem = 0;
  for (ParticleSystem* system : m_ListParticle) {
    system->Play();
    // A particle born at the very end of the duration still lives its full time. A delay of 0.2, a
    // duration of 1 and a lifetime of up to 0.5 need 1.7 seconds.
    DestroyItem = std::max(DestroyItem, system->delay + system->duration + system->startLifetime.max);
  }
  SetRestoreTime(DestroyItem);
}

void ParticleManager::LogNotSetUp() const {
  Debug::LogError("EffectManager가 세팅되지 않았습니다. : {}", node().name);
}

}  // namespace velmorra

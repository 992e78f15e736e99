#pragma once

#include "core/pool/restore.h"

namespace velmorra {

class Line;
class ParticleSystem;
class Sprite;

/// The little ghost that glides to a new bomb.
class GhostEffect final : public BaseRestore {
 public:
  void SetInfo(const Node& start, const Node& end);

 private:
  void OnHidden() override;
};

/// A blinking copy of a sprite, over a piece that is about to explode.
class SignEffect final : public BaseRestore {
 public:
  /// The copy lives under `sprite`, which must stay on the board that long.
  void Play(Sprite& sprite, float time);

 private:
  void OnCreate() override;
  void OnHidden() override;

  Sprite* m_Sr = nullptr;
};

/// A bolt of lightning between two objects. No ability uses it.
class RainbowEffect final : public BaseRestore {
 public:
  /// The depths are added to those of the two objects.
  void SetInfo(const Node& start, Node& end, float start_z, float end_z);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Shade();

  Line* m_LineRenderer = nullptr;
  ParticleSystem* m_Point = nullptr;
  Lease<Node> m_End;
  /// The light moves from the start of the bolt to its end as this goes to 1.
  float Line_Alpha = 0;
};

/// Keeps its object on a target.
class FollowEffect final : public Component {
 public:
  void Describe(Fields& f) override;
  void Init(Node* target, Vec3 offset);

 private:
  void OnUpdate() override;

  Ref<Node> m_Target;
  Vec3 m_Offset{0};
};

}  // namespace velmorra

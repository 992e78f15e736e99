/*
 * Places and animates four effects, each started by one setup call. The ghost, the sign and the
 * bolt also set a restore time there, so each is put away after a fixed time, while the follower
 * has none and tracks its target on every update. Nodes are used again, so setup writes every
 * value that an earlier run may have changed, and the endless or unfinished tweens are ended in
 * OnHidden.
 */
#include "specials/effects/travel_effects.h"

#include "engine/base/random.h"
#include "engine/draw/mesh.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/motion/tween.h"

namespace velmorra {
namespace {

const Vec3 kInFront{0, 0, -2};
constexpr float kGlideTime = 1;
constexpr float kBlinkTime = 0.1f;

constexpr float kBoltLife = 1;
constexpr float kBoltFadeSpeed = 3;
constexpr int kBoltSegments = 12;
constexpr float kBoltJitter = 0.14f;

/// A target this high has been parked off the screen.
constexpr float kParkedHeight = 20;

// Gives 13 points in local space: the origin, 11 shifted ones and the exact end. For an end of (6,
// 0), point 3 has x = 1.5 and y between -0.14 and 0.14.
std::vector<Vec2> Zigzag(Vec2 end) {
  const Vec2 across = Normalized(Vec2(-end.y, end.x));
  std::vector<Vec2> points{Vec2(0)};
  for (int i = 1; i < kBoltSegments; ++i) {
    points.push_back(end * (static_cast<float>(i) / kBoltSegments) +
                     across * DecorRandom().Range(-kBoltJitter, kBoltJitter));
  }
  points.push_back(end);
  return points;
}

}  // namespace

void GhostEffect::SetInfo(const Node& start, const Node& end) {
  node().SetPosition(start.Position());
  tween::MoveTo(node(), end.Position() + kInFront, kGlideTime);
  // The glide and the stay are equally long, so the ghost goes as it arrives. The end is read
  // once, so a target that moves later is not followed.
  SetRestoreTime(kGlideTime);
}

void GhostEffect::OnHidden() { tween::Kill(node()); }

void SignEffect::OnCreate() { m_Sr = &node().Require<Sprite>(); }

void SignEffect::Play(Sprite& sprite, float time) {
  node().SetParent(&sprite.node());
  node().localPosition = {0, 0, -0.01f};
  node().localRotation = 0;
  node().SetScale(1);

  m_Sr->picture = sprite.picture;
  m_Sr->size = sprite.size;
  // The copy adds its light, so black leaves the piece as it is.
  m_Sr->color = kBlack;
  tween::ColorTo(*m_Sr, kWhite, kBlinkTime).SetLoops(Tween::kForever, LoopType::Yoyo);
  SetRestoreTime(time);
}

void SignEffect::OnHidden() { tween::Kill(node()); }

void RainbowEffect::OnCreate() {
  m_LineRenderer = &Child<Line>("Bolt");
  m_Point = &Child<ParticleSystem>("Point");
}

void RainbowEffect::SetInfo(const Node& start, Node& end, float start_z, float end_z) {
  // A line is sorted as a whole, so it takes the depth of its nearer end.
  const Vec3 from = start.Position(), to = end.Position();
  node().SetPosition({from.x, from.y, std::min(from.z + start_z, to.z + end_z)});
  // ToLocal depends on the node's own position, so the node has to be placed first.
  m_LineRenderer->points = Zigzag(Vec2(node().ToLocal(to)));
  m_End = &end;
  Line_Alpha = 0;
  Shade();
  m_Point->node().SetPosition(to + kInFront);
  m_Point->Play();
  SetRestoreTime(kBoltLife);
}

void RainbowEffect::OnUpdate() {
  if (!m_End) return;
  m_Point->node().SetPosition(m_End->Position() + kInFront);
  // At 3 per second the light reaches the end after a third of a second and stays there for the
  // rest of the bolt's one second. Only the point follows an end that moves; the zigzag keeps its
  // shape.
  Line_Alpha = std::min(Line_Alpha + kBoltFadeSpeed * Time::Delta(), 1.f);
  Shade();
}

void RainbowEffect::Shade() {
  m_LineRenderer->startColor = kWhite.WithAlpha(1 - Line_Alpha);
  m_LineRenderer->endColor = kWhite.WithAlpha(Line_Alpha);
}

void FollowEffect::Describe(Fields& f) {
  // The field is described through a plain pointer and then stored back, so that a value read in
  // reaches the reference.
  Node* target = m_Target.get();
  f("m_Target", target)("m_Offset", m_Offset);
  m_Target = target;
}

void FollowEffect::Init(Node* target, Vec3 offset) {
  m_Target = target;
  m_Offset = offset;
}

void FollowEffect::OnUpdate() {
  // Once the target is parked or gone, the object stays where it last was.
  if (m_Target && m_Target->Position().y < kParkedHeight) node().SetPosition(m_Target->Position() + m_Offset);
}

}  // namespace velmorra

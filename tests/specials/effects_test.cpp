/*
 * Plays effects on their own and checks their pictures, movement and the frame in which they are
 * put away. Take draws an effect from the pool, the test starts it, and FramesUntilPutAway steps
 * the engine until the node is inactive. Because a put-away effect is handed out again, several
 * tests look for traces of an earlier use. Times in seconds become frames at 60 per second.
 */
#include "core/components.h"
#include "core/pool/object_pool.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/motion/tween.h"
#include "specials/components.h"
#include "specials/effects/bezier.h"
#include "specials/effects/bonus_time_character.h"
#include "specials/effects/effect_manager.h"
#include "specials/effects/item_effect.h"
#include "specials/effects/line_effect.h"
#include "specials/effects/particle_manager.h"
#include "specials/effects/spark_effects.h"
#include "specials/effects/travel_effects.h"
#include "specials/effects/twin_line_effect.h"
#include "support/engine_fixture.h"

namespace velmorra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kClose = 1e-3f;

/// Effects by themselves, with a pool and no board.
class EffectTest : public EngineTest {
 protected:
  EffectTest() {
    // Both registrations come before Spawn, which has to know the components named in its text.
    // Take then relies on the pool spawned here.
    RegisterCoreComponents(engine->components());
    RegisterSpecialsComponents(engine->components());
    Spawn(R"({"ObjectPool": {}})");
  }

  template <class T>
  T& Take(std::string_view name) {
    return ObjectPool::Instance->GetObject<T>(&Template::Load("Effects/" + std::string(name)), &root());
  }

  // Gives up after 600 frames, so an effect that never returns fails its comparison instead of
  // hanging the test.
  int FramesUntilPutAway(const Component& effect) {
    int frames = 0;
    for (; effect.node().IsActive() && frames < 600; ++frames) Step();
    return frames;
  }

  // The first system lasts 1 + 0.2 seconds and the second 0.5 + 1, so the one with the shorter
  // duration finishes last.
  ParticleManager& TwoSystems() {
    return Spawn(
               R"({"name": "Pair", "ParticleManager": {"m_ImageTotalCnt": 12, "m_ImageBundleCnt": 3}, "children": [
      {"ParticleSystem": {"duration": 1, "startLifetime": 0.2, "startColor": "#ffffff80"}},
      {"ParticleSystem": {"duration": 0.5, "startLifetime": 1}}]})")
        .Require<ParticleManager>();
  }
};

TEST_F(EffectTest, ParticlesShowTheirBundleAndReturnAfterTheLongestSystem) {
  ParticleManager& effect = TwoSystems();
  effect.Play({1, 2, 3}, 2, -2);
  // The last argument shifts the depth: 3 - 2 = 1.
  EXPECT_EQ(effect.node().Position(), Vec3(1, 2, 1));
  // Bundle 2 begins at image 2 * 3 = 6 of 12. The first system shows that image and the second the
  // next one, 7.
  EXPECT_FLOAT_EQ(effect.m_ListParticle[0]->frameOverTime.max, 6.f / 12);
  EXPECT_FLOAT_EQ(effect.m_ListParticle[1]->frameOverTime.min, 7.f / 12);
  // The second system needs 1.5 seconds, which is 90 frames.
  EXPECT_EQ(FramesUntilPutAway(effect), 90);
}

TEST_F(EffectTest, ARandomRangeBeyondTheSheetIsLoggedAndStillPlays) {
  ParticleManager& effect = TwoSystems();
  const ParticleSystem& system = *effect.m_ListParticle[0];
  effect.m_ImageRandom = true;
  effect.m_ImageRandomCnt = 3;
  effect.Play({}, 3, 0);
  // Bundle 3 starts at image 9, and a random span of 3 reaches 12, exactly the end of the sheet: 9
  // / 12 to 12 / 12.
  EXPECT_EQ(Vec2(system.frameOverTime.min, system.frameOverTime.max), Vec2(0.75f, 1));

  effect.Play({}, 4, 0);
  // Bundle 4 would start at image 12, past the last one, and each of the two systems logs it.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Pair"), HasSubstr("Pair")));
  EXPECT_TRUE(system.IsPlaying());
}

TEST_F(EffectTest, TintingKeepsASystemsOpacity) {
  ParticleManager& effect = TwoSystems();
  effect.Play({}, EffectManager::GetColor(ColorType::BLUE), 0);
  // The tint replaces red, green and blue, while the alpha of 0x80, or 128 / 255, stays.
  EXPECT_EQ(effect.m_ListParticle[0]->startColor, Color::Hex(0x1EBEFF, 128 / 255.f));
  EXPECT_FALSE(effect.m_ListParticle[0]->sheetEnabled);

  EXPECT_EQ(EffectManager::GetColor(ColorType::None), kWhite);
  EXPECT_EQ(EffectManager::GetColor(ColorType::Rnd), kWhite);
  // Both colours above fall back to white, but only one error is logged between them.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(EffectTest, ABeamSwellsNarrowsAndTrailsAPaleColour) {
  auto& effect = Take<TwinLineEffect>("TwinLineEffect");
  effect.LineXEffect({1, 2, 0}, ColorType::RED);
  const auto& beam = effect.Child<Sprite>("LineX");
  EXPECT_EQ(beam.picture->name, "effects/beam_red");
  EXPECT_EQ(effect.Child<ParticleSystem>("LineShot1/Trail").startColor, (Color{1, 0.640625f, 0.640625f, 1}));

  RunFor(0.45);
  EXPECT_NEAR(beam.node().localScale.y, 1.5f, kClose);
  // After 0.45 seconds the shot has covered three quarters of its way to -7.
  EXPECT_NEAR(effect.Child("LineShot1").localPosition.x, Lerp(-0.15f, -7.f, 0.75f), kClose);
  // With the 27 frames already run, the beam lasts 60 in all.
  EXPECT_EQ(FramesUntilPutAway(effect), 33);
}

TEST_F(EffectTest, AReusedBeamIsNotHiddenByItsLastUse) {
  auto& first = Take<TwinLineEffect>("TwinLineEffect");
  first.LineXEffect({}, ColorType::RED);
  FramesUntilPutAway(first);

  auto& second = Take<TwinLineEffect>("TwinLineEffect");
  ASSERT_EQ(&second, &first);
  second.LineXEffect({}, ColorType::None);
  // Long enough for a hide left over from the first use to strike the second.
  RunFor(0.3);
  EXPECT_TRUE(second.Child("LineX").IsShown());
  EXPECT_NE(second.Child<Sprite>("LineX").picture, nullptr) << "the cross bomb's beam has no colour";
  FramesUntilPutAway(second);

  // The pool returns the same object again, so first can be used to look at it. The horizontal
  // beam from the last use must not show beside the vertical one.
  Take<TwinLineEffect>("TwinLineEffect").LineYEffect({}, ColorType::RED);
  EXPECT_FALSE(first.Child("LineX").IsShown());
}

TEST_F(EffectTest, ASparkReportsItsArrivalAndLeavesAMovingTargetAlone) {
  Node& start = Spawn("{}");
  Node& end = Spawn(R"({"pos": [3, 0]})");
  auto& spark = Take<RainbowConvertEffect>("RainbowConvertEffect");
  int arrivals = 0;
  spark.SetInfo(start, end, 0.16f, ColorType::BLUE, {}, [&] { ++arrivals; });
  EXPECT_EQ(spark.Child<ParticleSystem>("Trail").startFrame.min, 0.5f);
  // The target moves while the spark is under way; its arrival must not put it back at 3.
  end.localPosition.x = 4;

  // 0.16 seconds are 9.6 frames, so the arrival falls in the tenth.
  Step(9);
  EXPECT_EQ(arrivals, 0);
  Step();
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(end.localPosition.x, 4);
  EXPECT_EQ(FramesUntilPutAway(spark), 18);
}

TEST_F(EffectTest, WhatASparkMakesTrembleIsPutBack) {
  Node& start = Spawn("{}");
  Node& end = Spawn(R"({"pos": [3, 0]})");
  auto& spark = Take<RainbowMoveEffect>("RainbowMoveEffect");
  spark.SetInfo(start, end, 0.3f);
  RunFor(0.8);
  const float x = end.localPosition.x;
  Step();
  // The tremble may go either way from one frame to the next, so only its size is compared.
  EXPECT_NEAR(std::abs(end.localPosition.x - x), 0.05f, kClose);
  EXPECT_NEAR(end.localScale.x, 1.2f, kClose);

  FramesUntilPutAway(spark);
  // The effect changed a node it does not own, so position and scale must return exactly to their
  // old values.
  EXPECT_EQ(end.localPosition.x, 3);
  EXPECT_EQ(end.localScale.x, 1);
}

TEST_F(EffectTest, ABlinkReturnsEvenIfItsPieceIsHiddenMeanwhile) {
  auto& piece = Spawn(R"({"Sprite": {"picture": "board/bomb_red"}})").Require<Sprite>();
  auto& sign = Take<SignEffect>("SignEffect");
  sign.Play(piece, 0.5f);
  EXPECT_EQ(sign.node().Require<Sprite>().picture, piece.picture);
  piece.node().Hide();
  // The blink keeps to its own half second, or 30 frames, although the piece it copies is gone.
  EXPECT_EQ(FramesUntilPutAway(sign), 30);
  // A tween still running on a pooled node would disturb its next use.
  EXPECT_FALSE(tween::IsTweening(sign.node()));
}

TEST_F(EffectTest, EachGoesBackInItsOwnTime) {
  Node& target = Spawn(R"({"pos": [2, 1]})");
  const auto frames = [this](auto& effect, const auto& start) {
    start(effect);
    return FramesUntilPutAway(effect);
  };
  // The explicit reference matters: a plain lambda would deduce a value and try to copy the
  // component.
  const auto item = [&]() -> auto& { return Take<ItemEffect>("DefaultEffect"); };
  const auto line = [&]() -> auto& { return Take<LineEffect>("LineEffect"); };
  constexpr ColorType kColor = ColorType::PURPLE;

  EXPECT_EQ(frames(item(), [&](auto& e) { e.TouchEffect(target); }), 60);
  EXPECT_EQ(frames(item(), [](auto& e) { e.RainbowBrustEffect({}, kColor); }), 90);
  EXPECT_EQ(frames(line(), [](auto& e) { e.LineCEffect({}, ColorType::None, true); }), 60);
  EXPECT_EQ(frames(line(), [](auto& e) { e.LineShotBigEffect({}, kColor, LineType::LineX); }), 180);
  EXPECT_EQ(frames(Take<GhostEffect>("GhostEffect"), [&](auto& e) { e.SetInfo(root(), target); }), 60);
  EXPECT_EQ(frames(Take<RainbowEffect>("RainbowEffect"), [&](auto& e) { e.SetInfo(root(), target, 0, 0); }),
            60);

  auto& twin = Take<TwinLineEffect>("TwinLineEffect");
  twin.CombineBrust_Sprite1({}, kColor, true);
  twin.CombineBrust_Sprite2({}, kColor, true);
  twin.LineShotBigEffect({}, kColor, LineType::CrossRT);
  // Three shows share one effect, and it stays out for 180 frames, as long as the big shot alone
  // keeps a LineEffect.
  EXPECT_EQ(FramesUntilPutAway(twin), 180);
}

TEST_F(EffectTest, AFollowerStaysWhenItsTargetIsParked) {
  Node& target = Spawn(R"({"pos": [1, 2]})");
  auto& follower = Spawn(R"({"FollowEffect": {}})").Require<FollowEffect>();
  follower.Init(&target, {0, 1, 0});
  Step(2);
  target.localPosition.y = 20;
  Step();
  // The follower keeps the target's earlier place plus its offset, {1, 2 + 1}, and ignores the
  // jump to 20.
  EXPECT_EQ(follower.node().Position(), Vec3(1, 3, 0));
}

TEST_F(EffectTest, TheCharacterPlaysInFullAfterAnInterruptedRun) {
  auto& interrupted = Take<BonusTime_GretelCelebrating>("BonusTimeCharacter");
  RunFor(1.2);
  interrupted.node().Hide();

  auto& character = Take<BonusTime_GretelCelebrating>("BonusTimeCharacter");
  // The new run begins at its starting point, wherever the interrupted one had got to.
  EXPECT_EQ(character.node().localPosition, Vec3(0, -1000, 0));
  RunFor(0.45);
  EXPECT_NEAR(character.node().localScale.y, 0.8f, 0.02f);
  RunFor(0.35);
  EXPECT_EQ(character.node().localPosition, Vec3(0, -140, 0));
  EXPECT_NEAR(FramesUntilPutAway(character), 36, 1);
}

TEST(Bezier, PassesThroughItsEndsAndBendsTowardsItsHandles) {
  // The middle weights are 1/4, 1/2 and 1/4, so x is 0.5 + 0.5 and y is 1.
  EXPECT_EQ(Bezier::Bezier2(Vec3(0), Vec3(1, 2, 0), Vec3(2, 0, 0), 0.5f), Vec3(1, 1, 0));
  Bezier curve{{1, 0, 0}, {0, 4, 0}, {0, 4, 0}, {5, 0, 0}};
  // The two handles are offsets from their own ends, here {1, 4} and {5, 4}. With weights of 1/8,
  // 3/8, 3/8 and 1/8, this gives {3, 3}.
  EXPECT_EQ(curve.GetPointAtTime(0.5f), Vec3(3, 3, 0));
  curve.p3.x = 7;
  // Changing a point after a first evaluation must take effect, so no result based on the old end
  // may be reused.
  EXPECT_EQ(curve.GetPointAtTime(1), curve.p3);
}

}  // namespace
}  // namespace velmorra

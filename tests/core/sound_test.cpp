/*
 * Checks the two sound managers by looking at which audio sources play, with which clip and how
 * loud. SoundManager shares a limited set of sources between one-shot effects, loops and music,
 * and music changes by fading the old clip out before the new one comes in. Effects and fades run
 * on over later frames, while their source may meanwhile pass to another clip, so several tests
 * check that a late stop or fade leaves the new user alone. The tagged manager picks its clips by
 * tag instead of by name.
 */
#include "core/save/security_prefs.h"
#include "core/sound/sound_manager.h"
#include "core/sound/tagged_sound_manager.h"
#include "support/core/core_fixture.h"

namespace velmorra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SoundTest : public CoreTest {
 protected:
  // The doubled braces are fmt's way to write a single one, so a count of 5 gives {"SoundManager":
  // {"MaxSound": 5}}.
  SoundManager& WithSources(int count) {
    return Spawn(fmt::format(R"({{"SoundManager": {{"MaxSound": {}}}}})", count)).Require<SoundManager>();
  }

  /// "clip volume" for each source that plays.
  static std::vector<std::string> Heard() {
    // The list follows the order of the sources, and volumes are rounded to one decimal so that
    // small differences in frame timing do not matter.
    std::vector<std::string> heard;
    for (const AudioSource* source : SoundManager::Instance->AudioObjs) {
      if (source->IsPlaying()) heard.push_back(fmt::format("{} {:.1f}", source->clip->name, source->volume));
    }
    return heard;
  }
};

TEST_F(SoundTest, AClipStartsOnceAFrameEvenWhileGameTimeStandsStill) {
  SoundManager& sound = WithSources(5);
  Time::scale = 0;
  // Three calls in one frame start the clip once, and the second frame starts it once more. The
  // limit therefore has to go by frames, as game time stands at 0.
  for (int frame = 0; frame < 2; ++frame, Step()) {
    for (int i = 0; i < 3; ++i) sound.PlayEffect("bomb");
  }
  EXPECT_THAT(Heard(), ElementsAre("bomb 1.0", "bomb 1.0"));
}

TEST_F(SoundTest, TheStoredSwitchesSilenceEverythingAndUnknownClipsAreErrors) {
  // The switches must be stored before the manager is made, since it takes them over when it
  // starts.
  SecurityPrefs::SetInt("isBGM", 0);
  SecurityPrefs::SetInt("isEffect", 0);
  SoundManager& sound = WithSources(5);
  const auto play = [&](const char* clip) {
    sound.PlayEffect(clip);
    sound.PlayBGM(clip, true, false);
  };
  play("bomb");
  // With both switches off the unknown clip is not even looked up, so no error appears.
  play("nothing");
  EXPECT_THAT(TakeErrors(), IsEmpty());

  sound.isBGM = sound.isEffect = true;
  play("nothing");
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("<nothing>"), HasSubstr("clip이 없습니다")));
}

TEST_F(SoundTest, AFullPoolDropsOneShotsAndGrowsForLoops) {
  SoundManager& sound = WithSources(1);
  sound.PlayEffect("bomb");
  // The only source is busy: the one-shot is dropped, whereas the loop gets a new source. Both
  // cases are reported.
  sound.PlayEffect("4m");
  sound.PlayEffect("rain", true);
  EXPECT_THAT(Heard(), ElementsAre("bomb 1.0", "rain 1.0"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("MaxSound"), HasSubstr("MaxSound")));

  sound.StopEffect("rain");
  EXPECT_THAT(Heard(), ElementsAre("bomb 1.0"));
}

TEST_F(SoundTest, NeverStopsOrFadesAnotherClipsSource) {
  SoundManager& sound = WithSources(1);
  bool goes_on = true;
  // A failed ASSERT inside a lambda leaves the lambda, not the test.
  const auto until_silent = [&] { ASSERT_TRUE(RunUntil([] { return Heard().empty(); }, 120)); };
  sound.PlayEffect("bomb", false, 1, [&] { return goes_on; });
  until_silent();
  sound.PlayBGM("clear_bgm", false, false);
  until_silent();
  // The loop now holds the one source that the effect and the music had before it.
  sound.PlayEffect("rain", true);

  // Four leftovers follow that could hit the loop by mistake: the old condition, a stop by name, a
  // dropped effect whose condition is already false, and the fade of music that has ended.
  goes_on = false;
  sound.StopEffect("bomb");
  sound.PlayEffect("bomb", false, 1, [] { return false; });
  sound.StopBGM(true, 0.2f);
  RunFor(0.5);
  EXPECT_THAT(Heard(), ElementsAre("rain 1.0"));
}

TEST_F(SoundTest, AConditionEndsItsLoop) {
  bool goes_on = true;
  WithSources(1).PlayEffect("rain", true, 1, [&] { return goes_on; });
  RunFor(10);
  EXPECT_THAT(Heard(), ElementsAre("rain 1.0"));
  goes_on = false;
  // The condition is asked every frame, so one step is enough.
  Step();
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundTest, MusicFadesOutAndThenIn) {
  SoundManager& sound = WithSources(5);
  sound.PlayBGM("play_bgm1", true, false, 0.8f);
  // Asking for the clip that already plays must not start it a second time.
  sound.PlayBGM("play_bgm1");
  sound.PlayBGM("intro_bgm");
  RunFor(0.25);
  // A single entry shows that the clips do not overlap: the old one fades out alone, and the new
  // one starts after it and rises to 0.5.
  EXPECT_THAT(Heard(), ElementsAre("play_bgm1 0.2"));
  RunFor(0.4);
  EXPECT_THAT(Heard(), ElementsAre("intro_bgm 0.2"));
  RunFor(0.4);
  EXPECT_THAT(Heard(), ElementsAre("intro_bgm 0.5"));

  sound.StopBGM(true, 1);
  RunFor(1.1);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(sound.curBGM, nullptr);
}

TEST_F(SoundTest, TheLastWishForMusicWinsWheneverItComes) {
  SoundManager& sound = WithSources(5);
  // A clip, or none for a stop.
  const auto wish = [&](const std::string& clip, bool fade) {
    clip.empty() ? sound.StopBGM(fade, 1) : sound.PlayBGM(clip, true, fade);
  };
  // The first wish always fades, and the second comes after 0 to 45 frames of it. That covers a
  // return to the clip that is fading out, the same wish twice, and a stop during a change.
  for (const std::string first : {"", "intro_bgm"}) {
    for (const std::string second : {"", "intro_bgm", "play_bgm1", "clear_bgm"}) {
      for (const int frames : {0, 15, 31, 45}) {
        for (const bool fade : {false, true}) {
          // All combinations share one manager, so each starts by ending the music of the one
          // before.
          sound.StopBGM();
          wish("play_bgm1", false);
          wish(first, true);
          Step(frames);
          wish(second, fade);
          RunFor(2);
          EXPECT_EQ(Heard(), second.empty() ? std::vector<std::string>() : std::vector{second + " 0.5"})
              << first << ", " << frames << " frames, " << second << (fade ? " with a fade" : "");
        }
      }
    }
  }
}

TEST_F(SoundTest, TheTaggedManagerPlaysATagsClipsWhileSourcesLast) {
  Node& node = Spawn(R"({"EnhancedSoundManager": {"Sources": ["Only"], "InitializingSounds": [
      {"clip": "5m", "Tags": ["Rainbow"]}, {"clip": "bomb", "Tags": ["BombEffect"]}, {"clip": "4m", "Tags": ["BombEffect"]}]},
      "children": [{"name": "Only", "AudioSource": {}}]})");
  const AudioSource& source = node.Child("Only").Require<AudioSource>();
  // Two clips carry this tag but there is one source, so the first in the list plays and the other
  // is left out.
  EnhancedSoundManager::SoundManager::Instance()->Play(EnhancedSoundManager::SoundEffectType::BombEffect);
  ASSERT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.clip->name, "bomb");
  // A finished source is switched off and loses its clip, which makes it free for the next call.
  EXPECT_TRUE(RunUntil([&] { return !source.IsEnabled() && !source.clip; }));
}

}  // namespace
}  // namespace velmorra

/*
 * Plays made-up WAV files through the engine's mixer and checks the samples that come out. The
 * fixture registers a half-second clip of one constant level, so loudness, length and clicks can
 * be read straight from the numbers. Play starts a source on a new node, and Listen steps the
 * engine and mixes one frame's worth of samples after each step. Tests that expect sound attach a
 * device first, since without one the mix is silent.
 */
#include "engine/platform/audio.h"

#include <cmath>

#include "support/engine_fixture.h"

namespace velmorra {
namespace {

constexpr int kRate = AudioMixer::kSampleRate;
constexpr float kLevel = 0.5f;

template <class T>
std::string BytesOf(std::vector<T> values) {
  // The length is passed along because the bytes contain zeros, which would otherwise end the
  // string early.
  return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

/// A mono WAV file whose every sample is `kLevel`.
std::string SteadyWav(double seconds) {
  // 16,384 of 32,768 is 0.5, which is kLevel exactly, so tests may compare samples with ==.
  const std::string data = BytesOf(std::vector(std::lround(seconds * kRate), int16_t{16'384}));
  const auto size = static_cast<uint32_t>(data.size());
  // The RIFF size counts what follows its own field: 36 bytes of header and then the data. With
  // one channel of 16 bits a sample takes 2 bytes, hence kRate * 2 bytes a second.
  return "RIFF" + BytesOf<uint32_t>({size + 36}) + "WAVEfmt " + BytesOf<uint32_t>({16}) +
         BytesOf<uint16_t>({1, 1}) + BytesOf<uint32_t>({kRate, kRate * 2}) + BytesOf<uint16_t>({2, 16}) +
         "data" + BytesOf<uint32_t>({size}) + data;
}

class AudioTest : public EngineTest {
 protected:
  AudioTest() { AddResource("Sound/steady.wav", SteadyWav(0.5)); }

  AudioSource& Play(float pitch = 1, bool loop = false) {
    auto& source = root().AddChild("Source").Add<AudioSource>();
    source.clip = AudioClip::Find("steady");
    source.pitch = pitch;
    source.loop = loop;
    source.Play();
    return source;
  }

  /// Runs frames, and returns what a device would get meanwhile.
  std::vector<float> Listen(int frames) {
    // Twice the rate because the mix is interleaved stereo; tests halve their sample counts for
    // the same reason.
    constexpr size_t kSamplesAFrame = 2 * kRate / Time::kFramesPerSecond;
    std::vector<float> heard(frames * kSamplesAFrame);
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      engine->audio().Mix(std::span(heard).subspan(frame * kSamplesAFrame, kSamplesAFrame));
    }
    return heard;
  }
};

TEST_F(AudioTest, WithoutADeviceSourcesKeepTimeInSilence) {
  // Sources must run on even while game time stands still. At 60 frames a second the half-second
  // clip lasts 30 frames, and at pitch 2 it lasts 15: still playing after 14 steps, over after one
  // more.
  Time::scale = 0;
  const AudioSource &plain = Play(), &high = Play(2), &looping = Play(1, true);
  EXPECT_THAT(Listen(14), testing::Each(0.f));
  EXPECT_TRUE(high.IsPlaying());
  Step();
  EXPECT_FALSE(high.IsPlaying());
  EXPECT_TRUE(plain.IsPlaying());
  Step(15);
  EXPECT_FALSE(plain.IsPlaying());
  EXPECT_TRUE(looping.IsPlaying());
  looping.node().Hide();
  EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(AudioTest, PitchSetsHowLongAClipSounds) {
  engine->audio().AttachDevice();
  for (const float pitch : {1.f, 2.f, 0.75f}) {
    Play(pitch);
    // The slowest pitch, 0.75, stretches the clip to 0.67 seconds, so 60 frames hear each source
    // out before the next one starts.
    EXPECT_NEAR(std::ranges::count(Listen(60), kLevel) / 2, 0.5 * kRate / pitch, 1) << pitch;
  }
}

TEST_F(AudioTest, LoopsVolumeChangesAndStopsDoNotClick) {
  engine->audio().AttachDevice();
  AudioSource& source = Play(1, true);
  std::vector<float> heard;
  const auto settlesAt = [&](float level) {
    // 40 frames outlast the half-second clip, so every stretch contains a loop seam. All stretches
    // go into one buffer, so that the jump test below also covers the moments of change between
    // them.
    std::ranges::copy(Listen(40), std::back_inserter(heard));
    EXPECT_NEAR(heard.back(), level, 1e-4);
  };
  settlesAt(kLevel);
  source.volume = 0.5f;
  settlesAt(kLevel / 2);
  source.node().Destroy();
  settlesAt(0);
  EXPECT_EQ(std::ranges::adjacent_find(heard, [](float a, float b) { return std::abs(a - b) > 0.005f; }),
            heard.end());
}

// Frames here take no time, so the read takes many of them.
TEST_F(AudioTest, MusicIsReadWhenItPlaysAndIsHeardWholeOnceItIsIn) {
  AddResource("Sound/song.wav", SteadyWav(AudioClip::kLongestEffectSeconds + 1));
  engine->audio().AttachDevice();
  const AudioClip& song = *AudioClip::Find("song");
  song.Preload();
  auto& source = root().AddChild("Music").Add<AudioSource>();
  source.clip = &song;
  source.Play();
  std::vector<float> heard;
  // Waits for the first sample at full level, as the song is silent until it has been read; the
  // count then covers it from its start.
  while (std::ranges::find(heard, kLevel) == heard.end())
    std::ranges::copy(Listen(6), std::back_inserter(heard));
  std::ranges::copy(Listen(static_cast<int>((song.seconds + 1) * Time::kFramesPerSecond)),
                    std::back_inserter(heard));
  EXPECT_NEAR(std::ranges::count(heard, kLevel) / 2, song.seconds * kRate, 1);
}

TEST_F(AudioTest, ACascadeNeverClipsAndTheLevelComesBack) {
  engine->audio().AttachDevice();
  // Unchecked, 21 sources at 0.5 would add up to 10.5. Twenty end after half a second, and the
  // looping one must then be back at its own level.
  for (int i = 0; i < 20; ++i) Play();
  Play(1, true);
  const std::vector<float> heard = Listen(120);
  EXPECT_THAT(std::ranges::max(heard), testing::AllOf(testing::Gt(0.9f), testing::Lt(1.f)));
  EXPECT_NEAR(heard.back(), kLevel, 0.01);
}

TEST_F(AudioTest, OnlyAnUnplayableFileIsAnError) {
  AddResource("Sound/broken.wav", "RIFF and no more");
  EXPECT_EQ(AudioClip::Find("absent"), nullptr);
  EXPECT_EQ(AudioClip::Find("broken"), nullptr);
  // Exactly one error is expected: a missing clip gives null quietly, while a broken one gives
  // null and is logged.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken.wav")));
}

}  // namespace
}  // namespace velmorra

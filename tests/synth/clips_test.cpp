// Measures the clips that the build made.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <complex>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>

#include "synth/loudness.h"
#include "synth/sources.h"

namespace synth {
namespace {

std::vector<std::string> ListedClips() { return nlohmann::json::parse(std::ifstream(CLIP_LIST)).at("clips"); }

// Splits a 16-bit WAV file into one run of samples for each channel. With two channels, samples 0,
// 1, 2, 3 go to channels 0, 1, 0, 1.
Audio ReadClip(const std::string& name) {
  constexpr std::size_t kHeaderBytes = 44;
  std::ostringstream file;
  file << std::ifstream(CLIP_FOLDER "/" + name + ".wav", std::ios::binary).rdbuf();
  const std::string bytes = file.str();
  // A file that cannot be opened reads as empty, so it ends here too.
  if (bytes.size() <= kHeaderBytes) throw std::runtime_error(name + " was not built");
  // The argument `value` only gives the type to read; memcpy fills it from bytes that may not be
  // aligned for that type.
  const auto read = [&bytes]<typename T>(T value, std::size_t at) {
    std::memcpy(&value, &bytes[at], sizeof value);
    return value;
  };
  EXPECT_EQ(read(std::int32_t(), 24), 44100);
  EXPECT_EQ(read(std::uint32_t(), 40), bytes.size() - kHeaderBytes);

  Audio audio(read(std::int16_t(), 22));
  for (std::size_t i = 0; i < (bytes.size() - kHeaderBytes) / 2; ++i) {
    // Scales to the range from -1 to just under 1: 16384 becomes 0.5.
    audio[i % audio.size()].push_back(read(std::int16_t(), kHeaderBytes + 2 * i) / 32768.0f);
  }
  return audio;
}

double Length(const Audio& audio) { return double(audio[0].size()) / kSampleRate; }

int StrongestPitch(const Samples& samples) {
  std::vector<double> strengths;
  for (int pitch = 0; pitch < 120; ++pitch) {
    // The angle that one sample advances at this pitch, where 69 is 440 Hz and 12 steps double it:
    // pitch 72 is about 523 Hz. Summing the samples against that rotation gives a large magnitude
    // where the clip holds the pitch, whatever its phase.
    const double turn = 2 * std::numbers::pi * 440 * std::exp2((pitch - 69) / 12.0) / kSampleRate;
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i) sum += double(samples[i]) * std::polar(1.0, turn * i);
    strengths.push_back(std::abs(sum));
  }
  return int(std::ranges::max_element(strengths) - strengths.begin());
}

TEST(Clips, TheListNamesExactlyWhatTheSourcesDefine) {
  std::vector<std::string> defined;
  for (const auto& [name, clip] : LoadClips(SOUND_SOURCES)) defined.push_back(name);
  auto listed = ListedClips();
  std::ranges::sort(listed);
  // Only `listed` was sorted, so this also relies on LoadClips giving its names in ascending
  // order.
  EXPECT_EQ(listed, defined);
}

TEST(Clips, EffectsAreEvenAndShortAndBeginAndEndInSilence) {
  for (const std::string& name : ListedClips()) {
    // Music is measured in the next test, which names its tracks in a table of its own.
    if (name.find("_bgm") != name.npos) continue;
    SCOPED_TRACE(name);
    const Audio audio = ReadClip(name);
    EXPECT_LT(Peak(audio), -6);
    EXPECT_NEAR(Loudness(audio, kEffectWindow), -24, 4.5);
    EXPECT_GT(Length(audio), 0.1);
    EXPECT_LT(Length(audio), name == "rain" ? 10 : 2.5);  // The garden cuts the rain off at ten seconds.
    EXPECT_NEAR(audio[0].front(), 0, 1e-4);
    EXPECT_NEAR(audio[0].back(), 0, 1e-4);
  }
}

TEST(Clips, MusicIsLongAndEvenAndLoopsWithoutAClick) {
  const struct {
    const char* name;
    double shortest, playedVolume;
  } tracks[] = {{"intro_bgm", 45, 0.5}, {"play_bgm1", 45, 1}, {"clear_bgm", 20, 0.5}};
  for (const auto& [name, shortest, playedVolume] : tracks) {
    SCOPED_TRACE(name);
    const Audio audio = ReadClip(name);
    EXPECT_GT(Length(audio), shortest);
    EXPECT_LT(Peak(audio), -6);
    // Half volume takes off about 6 dB, so a track played at 0.5 has to measure near -24 and one
    // at 1 near -30.
    EXPECT_NEAR(Loudness(audio, Length(audio)) + ToDecibels(playedVolume), -30, 1);

    // A click is a kink in the wave: the seam may bend no more sharply than the music just before it.
    for (const Samples& wave : audio) {
      // The second difference at i. Indexes wrap to the start, as a loop does, except i - 1, so i
      // must be at least 1.
      const auto kink = [&wave](std::size_t i) {
        return std::abs(wave[(i + 1) % wave.size()] - 2 * wave[i % wave.size()] + wave[i - 1]);
      };
      float usual = 0;
      for (std::size_t i = wave.size() - Frames(0.01); i < wave.size() - 1; ++i)
        usual = std::max(usual, kink(i));
      // The last sample and the first one after the wrap are the two points with a neighbour
      // across the seam.
      EXPECT_LE(std::max(kink(wave.size() - 1), kink(wave.size())), 1.5f * usual);
    }
  }
}

TEST(Clips, CombosClimbTheChordOfCMajor) {
  const std::pair<const char*, int> combos[] = {
      {"combo1", 72}, {"combo2", 76}, {"combo3", 79}, {"combo4", 84}};
  for (const auto& [name, pitch] : combos) EXPECT_EQ(StrongestPitch(ReadClip(name)[0]), pitch) << name;
}

TEST(Clips, ALargeCascadeOverTheMusicDoesNotClip) {
  // Everything starts in one frame, then goes off again every so many frames for three seconds.
  const std::pair<const char*, int> cascade[] = {
      {"combo1", 3}, {"combo4", 20},    {"bomb", 12},    {"line", 15},
      {"tm", 25},    {"ice_crush", 18}, {"w_crush", 10}, {"crossbomb", 90},
  };
  Samples mix = ReadClip("play_bgm1")[0];
  for (const auto& [name, interval] : cascade) {
    const Samples clip = ReadClip(name)[0];
    for (int frame = 0; frame < 180; frame += interval) {
      // Adds the clip in place without a bounds check: the last start is under 3 seconds in, and
      // the music is far longer than that plus a 2.5-second effect.
      const auto start = mix.begin() + Frames(frame / 60.0);
      std::transform(clip.begin(), clip.end(), start, start, std::plus());
    }
  }
  EXPECT_LT(Peak({mix}), 0);
}

}  // namespace
}  // namespace synth

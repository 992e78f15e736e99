/*
 * Builds the whole file in memory, header first and then the samples interleaved by frame, and
 * writes it in one go. The first channel sets the length, so there must be one, and the others
 * must be at least as long.
 */
#include "synth/wav.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {

void WriteWav(const std::filesystem::path& path, const Audio& audio) {
  constexpr int kPcm = 1;
  constexpr int kSampleBytes = 2;
  constexpr int kFormatBytes = 16;
  // "WAVE" takes 4 bytes, the format chunk 8 + 16 and the data chunk's header 8.
  constexpr int kHeaderBytesAfterSize = 36;
  const long frameBytes = std::ssize(audio) * kSampleBytes;
  const long dataBytes = std::ssize(audio.front()) * frameBytes;

  std::string bytes;
  const auto put = [&bytes](long value, int size) {
    // Lowest byte first, as WAV requires: 258 in two bytes becomes 2, 1.
    for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
  };
  bytes += "RIFF";
  put(kHeaderBytesAfterSize + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kPcm, 2);
  put(std::ssize(audio), 2);
  put(kSampleRate, 4);
  put(kSampleRate * frameBytes, 4);
  put(frameBytes, 2);
  put(8 * kSampleBytes, 2);
  bytes += "data";
  put(dataBytes, 4);
  for (std::size_t frame = 0; frame < audio.front().size(); ++frame) {
    for (const Samples& channel : audio) {
      // Without the clamp a loud sample would wrap round to the opposite sign, as `put` keeps only
      // the low 16 bits.
      put(std::lround(std::clamp(channel[frame], -1.0f, 1.0f) * 32767), kSampleBytes);
    }
  }

  std::ofstream file(path, std::ios::binary);
  // Flushing first brings out errors that buffering would hide until the file closes.
  if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth

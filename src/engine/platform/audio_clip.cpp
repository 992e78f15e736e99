/*
 * Finds the sample data of a WAV file through its headers, so the length is known before any
 * sample is read. Short clips are read on the calling thread; music is read by a background task
 * whose result waits in reading_ until IsReady moves it to samples_. Those two members decide
 * whether another read begins.
 */
#include <cstring>
#include <fstream>

#include "engine/base/log.h"
#include "engine/data/resources.h"
#include "engine/engine.h"
#include "engine/platform/audio.h"

namespace velmorra {
namespace {

// The parts of a WAV file, laid out as they lie in it.

struct ChunkHeader {
  bool Is(const char* name) const { return std::memcmp(tag, name, sizeof tag) == 0; }

  char tag[4];
  uint32_t size;
};

// ReadRaw copies file bytes straight into these fields, so their order, sizes and lack of padding
// must match the file.
struct Format {
  bool IsPlayable() const {
    constexpr uint16_t kPcm = 1;
    return encoding == kPcm && bits == 16 && rate == AudioMixer::kSampleRate &&
           (channels == 1 || channels == 2);
  }

  uint16_t encoding, channels;
  uint32_t rate, bytesPerSecond;
  uint16_t bytesPerFrame, bits;
};

constexpr std::streamoff kFirstChunk = 12;

template <class T>
bool ReadRaw(std::istream& in, T* values, size_t count = 1) {
  return !in.read(reinterpret_cast<char*>(values), static_cast<std::streamsize>(sizeof(T) * count)).fail();
}

}  // namespace

const AudioClip* AudioClip::Find(std::string_view name) {
  const auto& clip = Resources::Cached<std::optional<AudioClip>>(name, [name] { return ReadHeader(name); });
  return clip ? &*clip : nullptr;
}

std::optional<AudioClip> AudioClip::ReadHeader(std::string_view name) {
  const auto file = Resources::Locate("Sound/" + std::string(name) + ".wav");
  if (!file) return std::nullopt;

  std::ifstream in(*file, std::ios::binary);
  Format format{};
  ChunkHeader chunk{};
  // Chunks start on even offsets, so a chunk of 5 bytes is followed by one unused byte. The loop
  // ends when no whole header can be read.
  for (std::streamoff at = kFirstChunk; ReadRaw(in.seekg(at), &chunk); at += chunk.size + chunk.size % 2) {
    at += sizeof chunk;
    if (chunk.Is("fmt ")) ReadRaw(in, &format);
    if (!chunk.Is("data") || !format.IsPlayable()) continue;

    AudioClip clip;
    clip.name = name;
    clip.file_ = *file;
    clip.data_offset_ = static_cast<size_t>(at);
    clip.channels_ = format.channels;
    // In stereo, 88,200 bytes make 44,100 samples and 22,050 frames, which is half a second.
    clip.frames_ = chunk.size / sizeof(int16_t) / format.channels;
    clip.seconds = static_cast<double>(clip.frames_) / AudioMixer::kSampleRate;
    return clip;
  }
  Log::Error(*file + " is not a WAV file of 16-bit samples at 44.1 kHz");
  return std::nullopt;
}

// Silent past the end of a file that ends too soon.
AudioClip::Read AudioClip::ReadSamples(const std::string& file, size_t offset, size_t count) {
  Read read{.samples = Samples(count)};
  std::ifstream in(file, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(offset));
  read.whole = ReadRaw(in, read.samples.data(), read.samples.size());
  return read;
}

void AudioClip::Keep(Read read) const {
  if (!read.whole) Log::Error(file_ + " ends before its last sample");
  samples_ = std::make_shared<const Samples>(std::move(read.samples));
}

void AudioClip::Preload() const {
  if (IsMusic() || samples_ || !Engine::Get().audio().HasDevice()) return;
  Keep(ReadSamples(file_, data_offset_, frames_ * channels_));
}

void AudioClip::PrepareToPlay() const {
  if (!IsMusic()) return Preload();
  if (samples_ || reading_.valid() || !Engine::Get().audio().HasDevice()) return;
  // A deferred task would never report ready to the poll in IsReady, hence the explicit async
  // policy.
  reading_ = std::async(std::launch::async, ReadSamples, file_, data_offset_, frames_ * channels_);
}

bool AudioClip::IsReady() const {
  if (reading_.valid() && reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // Taking the result makes reading_ invalid, so each read is kept once, and a new one can start
    // after the mixer lets the samples go.
    Keep(reading_.get());
  }
  return samples_ != nullptr;
}

}  // namespace velmorra

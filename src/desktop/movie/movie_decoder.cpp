/*
 * Decodes the video stream of a movie with FFmpeg and hands out the picture due at a given time as
 * an RGBA texture. Opening decodes one frame ahead, and each request moves on from there, so
 * playback only runs forward. Frames are pulled from the decoder, which is fed packets from the
 * file whenever it asks for more.
 */
#include "desktop/movie/movie_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}
#include <fmt/core.h>

#include <utility>

#include "desktop/system/handles.h"
#include "engine/base/log.h"
#include "engine/data/resources.h"
#include "engine/draw/picture.h"

namespace velmorra {
namespace {

/// FFmpeg frees through the address of the pointer.
template <class T, void (*Free)(T**)>
void FreeByAddress(T* object) {
  Free(&object);
}
template <class T, void (*Free)(T**)>
using AvOwned = Owned<T, FreeByAddress<T, Free>>;
using Frame = AvOwned<AVFrame, av_frame_free>;

/// The converter writes in blocks, which may reach past the last pixel.
constexpr size_t kSpareBytes = 64;

class DecodedMovie final : public Movie {
 public:
  bool Open(const std::string& file) {
    AVFormatContext* container = nullptr;
    // On failure FFmpeg frees the container itself, so ownership is taken only after success.
    if (avformat_open_input(&container, file.c_str(), nullptr, nullptr) < 0) return false;
    container_.reset(container);

    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (index < 0) return false;
    stream_ = container->streams[index];
    decoder_.reset(avcodec_alloc_context3(codec));
    if (avcodec_parameters_to_context(decoder_.get(), stream_->codecpar) < 0) return false;
    if (avcodec_open2(decoder_.get(), codec, nullptr) < 0) return false;

    upcoming_ = Decode();
    // Stamps need not start at zero; times are measured from this one.
    if (upcoming_) first_stamp_ = upcoming_->best_effort_timestamp;
    return upcoming_ != nullptr;
  }

  const Texture* FrameAt(double seconds) override {
    // Frames already overtaken are dropped unconverted. At 25 frames a second, a request for 0.1
    // after one for 0 passes 0.04, converts 0.08 and keeps 0.12 waiting.
    Frame due;
    while (upcoming_ && TimeOf(*upcoming_) <= seconds) due = std::exchange(upcoming_, Decode());
    if (due) Convert(*due);
    // With no new frame due, the last picture stays, also after the end. Null means that none has
    // been converted yet.
    return picture_.pixels.empty() ? nullptr : &picture_;
  }

 private:
  double TimeOf(const AVFrame& frame) const {
    // The time base is the length of one tick in seconds: 512 ticks of 1/12800 make 0.04.
    return static_cast<double>(frame.best_effort_timestamp - first_stamp_) * av_q2d(stream_->time_base);
  }

  /// Null after the last frame.
  Frame Decode() {
    Frame frame(av_frame_alloc());
    for (;;) {
      const int result = avcodec_receive_frame(decoder_.get(), frame.get());
      if (result == 0) return frame;
      // EAGAIN asks for more input. Any other result, the end of the stream included, ends the
      // movie.
      if (result != AVERROR(EAGAIN) || !FeedDecoder()) return nullptr;
    }
  }

  bool FeedDecoder() {
    const AvOwned<AVPacket, av_packet_free> packet(av_packet_alloc());
    // At the end of the file, no packet at all makes the decoder give up the frames it still holds.
    if (av_read_frame(container_.get(), packet.get()) < 0)
      return avcodec_send_packet(decoder_.get(), nullptr) == 0;
    // A packet of another stream, such as sound, is skipped and counts as success, so that Decode
    // keeps reading.
    return packet->stream_index != stream_->index || avcodec_send_packet(decoder_.get(), packet.get()) == 0;
  }

  void Convert(const AVFrame& frame) {
    // The call either returns the old converter or frees it and makes a new one, so ownership must
    // be released first to avoid freeing it twice.
    converter_.reset(sws_getCachedContext(
        converter_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
        frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT,
        nullptr, nullptr, nullptr));
    if (!converter_) return;
    picture_.width = frame.width;
    picture_.height = frame.height;
    // The buffer is longer than the picture: 1920 by 1080 takes 8294400 bytes plus the 64 spare
    // ones.
    picture_.pixels.resize(static_cast<size_t>(frame.width * frame.height) * 4 + kSpareBytes);
    uint8_t* const planes[4] = {picture_.pixels.data()};
    const int pitches[4] = {frame.width * 4};
    sws_scale(converter_.get(), frame.data, frame.linesize, 0, frame.height, planes, pitches);
    ++picture_.revision;
  }

  AvOwned<AVFormatContext, avformat_close_input> container_;
  AvOwned<AVCodecContext, avcodec_free_context> decoder_;
  Owned<SwsContext, sws_freeContext> converter_;
  // Belongs to the container and is valid only as long as that is.
  const AVStream* stream_ = nullptr;
  Frame upcoming_;
  int64_t first_stamp_ = 0;
  Texture picture_;
};

}  // namespace

std::unique_ptr<Movie> DecodeMovie(std::string_view path) {
  // Silences FFmpeg's own log for the whole process; failures to open are reported below instead.
  av_log_set_level(AV_LOG_QUIET);
  const auto file = Resources::Locate(path);
  auto movie = std::make_unique<DecodedMovie>();
  if (file && movie->Open(*file)) return movie;
  Log::Error(
      fmt::format("Cannot play the movie {}: {}", path, file ? "it cannot be decoded" : "no such file"));
  return nullptr;
}

}  // namespace velmorra

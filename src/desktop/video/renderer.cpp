#include "desktop/video/renderer.h"

#include <algorithm>
#include <bit>

#include "desktop/startup_error.h"
#include "desktop/video/png.h"

namespace velmorra {
namespace {

using Vertex = DrawList::Vertex;

/// Round the picture, where the window has another shape.
constexpr Color kBars = Color::Hex(0x1b1230);

SDL_Renderer* CreateRenderer(SDL_Window& window) {
  // Nothing tests depth, and without a graphics card the unused buffer costs a quarter of every frame.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) throw StartupError(std::string("cannot draw on this display: ") + SDL_GetError());
  return renderer;
}

/// A panel waits no longer than this for its pages, and is then drawn as they come.
constexpr int64_t kMostFramesHeldBack = 20;

/// In device pixels: a smaller picture gains less from drawing unblended than another draw call costs.
constexpr float kLeastUnblendedArea = 64 * 64;

/// Whether the triangle hides what lies under it wherever it is drawn.
bool IsOpaque(std::span<const Vertex> triangle, const OpaqueAreas& opaque, Vec2 scale) {
  if (!std::ranges::all_of(triangle, [](const Vertex& vertex) { return vertex.color[3] == 255; }))
    return false;
  const Vec2 a = (triangle[1].position - triangle[0].position) * scale;
  const Vec2 b = (triangle[2].position - triangle[0].position) * scale;
  if (std::abs(a.x * b.y - a.y * b.x) / 2 < kLeastUnblendedArea) return false;
  Rect uv{triangle[0].uv, triangle[0].uv};
  for (const Vertex& vertex : triangle.subspan(1)) {
    uv.min = glm::min(uv.min, vertex.uv);
    uv.max = glm::max(uv.max, vertex.uv);
  }
  return opaque.Covers(uv);
}

bool AddsLight(std::span<const Vertex> triangle) {
  return std::ranges::all_of(triangle, [](const Vertex& vertex) { return vertex.color[3] == 0; });
}

}  // namespace

Rect Letterbox(Vec2 screenSize, Vec2 available) {
  const Vec2 scales = available / screenSize;
  Vec2 size = glm::round(screenSize * std::min(scales.x, scales.y));
  // A bar of one or two pixels would only look like a flaw.
  const Vec2 spare = available - size;
  if (std::max(spare.x, spare.y) <= 2) size = available;
  const Vec2 corner = glm::floor((available - size) / 2.f);
  return {corner, corner + size};
}

Renderer::Renderer(SDL_Window& window) : renderer_(CreateRenderer(window)), textures_(*renderer_) {}

Vec2 Renderer::OutputSize() const {
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return Vec2(width, height);
}

void Renderer::Present(const DrawList& list) {
  const Rect viewport = Letterbox(list.screenSize, OutputSize());
  textures_.SetScreenDensity(viewport.Size().y / list.screenSize.y);
  Draw(list, viewport, true);
  SDL_RenderPresent(renderer_.get());
}

// A software rasteriser draws a frame on threads of its own after the call that presents it, and reading back
// one pixel waits only for the part of the frame that holds it, so only a full finish is a fair measure.
void Renderer::Finish() {
  SDL_RenderFlush(renderer_.get());
  if (IsOpenGl(*renderer_)) {
    if (const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) return finish();
  }
  constexpr SDL_Rect kCorner{0, 0, 1, 1};
  uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer_.get(), &kCorner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Texture Renderer::Capture(const DrawList& list, Vec2 pixels, bool asShown) {
  Texture picture{.width = static_cast<int>(pixels.x), .height = static_cast<int>(pixels.y)};
  const SdlTexture target(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, picture.width, picture.height));
  if (!target || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) return {};
  Draw(list, {Vec2(0), pixels}, asShown);
  picture.pixels.resize(static_cast<size_t>(picture.width * picture.height) * 4);
  const int result = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                          picture.pixels.data(), picture.width * 4);
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  if (result != 0) return {};
  return picture;
}

// Outer panels come before those within them, in tree order.
std::unordered_set<uint64_t> Renderer::HeldBack(const DrawList& list) {
  ++frames_;
  std::unordered_set<uint64_t> held;
  for (const DrawList::Reveal& reveal : list.reveals) {
    Showing& showing = showing_[reveal.id];
    if (showing.seen != frames_ - 1) showing = {.since = frames_};
    showing.seen = frames_;
    if (!showing.revealed) {
      const bool ready = std::ranges::all_of(list.batches, [&](const DrawList::Batch& batch) {
        return batch.reveal != reveal.id || batch.vertices.empty() || textures_.IsReady(*batch.texture) ||
               batch.texture->file.empty();
      });
      showing.revealed = ready || frames_ - showing.since >= kMostFramesHeldBack;
    }
    if (!showing.revealed || held.contains(reveal.within)) held.insert(reveal.id);
  }
  std::erase_if(showing_, [this](const auto& entry) { return entry.second.seen != frames_; });
  return held;
}

void Renderer::Draw(const DrawList& list, const Rect& viewport, bool holdingBack) {
  SDL_Renderer* renderer = renderer_.get();
  const glm::ivec2 corner(viewport.min), size(viewport.Size());
  const SDL_Rect area{corner.x, corner.y, size.x, size.y};
  const bool hasBars = viewport.Size() != OutputSize();
  SetDrawColor(hasBars ? kBars : list.background);
  SDL_RenderClear(renderer);
  SDL_RenderSetViewport(renderer, &area);
  SetDrawColor(list.background);
  if (hasBars) SDL_RenderFillRect(renderer, nullptr);

  const std::unordered_set<uint64_t> held = holdingBack ? HeldBack(list) : std::unordered_set<uint64_t>();
  const auto isHeld = [&](const DrawList::Batch& batch) {
    return batch.reveal && held.contains(batch.reveal);
  };
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.vertices.empty()) continue;
    if (isHeld(batch)) {
      textures_.NeedSoon(*batch.texture);
    } else {
      textures_.Need(*batch.texture);
    }
  }
  for (const Texture* texture : list.soon) textures_.NeedSoon(*texture);
  for (const Texture* texture : list.upcoming) textures_.Prefetch(*texture);
  textures_.MakeRoom();
  const Vec2 scale = viewport.Size() / list.screenSize;
  if (textures_.IsPremultiplied()) SDL_RenderSetScale(renderer, scale.x, scale.y);
  for (const DrawList::Batch& batch : list.batches) {
    SDL_Texture* texture = batch.vertices.empty() || isHeld(batch) ? nullptr : textures_.Get(*batch.texture);
    if (!texture) continue;
    if (textures_.IsPremultiplied()) {
      DrawBlendingWhereNeeded(*texture, batch.vertices, textures_.OpaqueAreasOf(*batch.texture), scale);
    } else {
      DrawInSoftware(*texture, batch.vertices, scale);
    }
  }
  SDL_RenderSetScale(renderer, 1, 1);
  textures_.EndFrame();
}

// SDL's software renderer has one blend mode for covering and another for adding, so a batch becomes runs of
// each.
void Renderer::DrawInSoftware(SDL_Texture& texture, std::span<const Vertex> vertices, Vec2 scale) {
  while (vertices.size() >= 3) {
    const bool adds = AddsLight(vertices.first(3));
    size_t count = 3;
    while (count + 3 <= vertices.size() && AddsLight(vertices.subspan(count, 3)) == adds) count += 3;

    std::vector<Vertex> run(vertices.data(), vertices.data() + count);
    for (Vertex& vertex : run) {
      // It cuts corners and sizes down to whole pixels separately, which would open seams between slices.
      vertex.position = glm::round(vertex.position * scale);
      if (adds) vertex.color[3] = 255;
      vertex.color =
          std::bit_cast<decltype(vertex.color)>(Unpremultiplied(std::bit_cast<SDL_Color>(vertex.color)));
    }
    SDL_SetTextureBlendMode(&texture, adds ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    DrawTriangles(texture, run);
    vertices = vertices.subspan(count);
  }
}

// A software rasteriser blends at a fraction of the speed at which it covers, and where the picture is opaque
// blending gives the same pixels.
void Renderer::DrawBlendingWhereNeeded(SDL_Texture& texture, std::span<const Vertex> vertices,
                                       const OpaqueAreas* opaque, Vec2 scale) {
  if (!opaque) return DrawTriangles(texture, vertices);
  while (vertices.size() >= 3) {
    const bool covers = IsOpaque(vertices.first(3), *opaque, scale);
    size_t count = 3;
    while (count + 3 <= vertices.size() && IsOpaque(vertices.subspan(count, 3), *opaque, scale) == covers) {
      count += 3;
    }
    SDL_SetTextureBlendMode(&texture, covers ? SDL_BLENDMODE_NONE : PremultipliedBlend());
    DrawTriangles(texture, vertices.first(count));
    vertices = vertices.subspan(count);
  }
  SDL_SetTextureBlendMode(&texture, PremultipliedBlend());
}

void Renderer::DrawTriangles(SDL_Texture& texture, std::span<const Vertex> vertices) {
  constexpr int kStride = sizeof(Vertex);
  const Vertex& first = vertices.front();
  SDL_RenderGeometryRaw(renderer_.get(), &texture, &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                        static_cast<int>(vertices.size()), nullptr, 0, 0);
}

void Renderer::SetDrawColor(Color color) {
  const glm::vec<4, Uint8> bytes(glm::round(glm::clamp(color.Channels(), 0.f, 1.f) * 255.f));
  SDL_SetRenderDrawColor(renderer_.get(), bytes.x, bytes.y, bytes.z, SDL_ALPHA_OPAQUE);
}

}  // namespace velmorra

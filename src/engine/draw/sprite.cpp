/*
 * Draws a picture as up to nine slices, or as a fan of triangles for a clockwise fill, and runs a
 * sprite through frames. Sprite::Draw settles the rectangle, lays out each axis by itself, mirrors
 * it if asked, and only then cuts the result down to the filled part. FrameAnimation draws
 * nothing: it swaps the picture of the Sprite on its own node, which the next Draw uses.
 */
#include "engine/draw/sprite.h"

#include <cmath>

#include "engine/draw/painter.h"

namespace velmorra {
namespace {

/// How one axis of a picture is laid out: the edges of its up to three slices, and where they lie in the
/// texture.
struct Slices {
  std::array<float, 4> edges;
  std::array<float, 4> uvs;

  float UvAt(int slice, float place) const {
    // Divides by the slice's length, so a slice of no length must not be asked; DrawSlices skips
    // those as empty.
    return Lerp(uvs[slice], uvs[slice + 1], (place - edges[slice]) / (edges[slice + 1] - edges[slice]));
  }

  void Mirror() {
    // The outer slices trade widths while the span stays: edges 0, 10, 70, 100 become 0, 30, 90,
    // 100.
    edges = {edges[0], edges[0] + edges[3] - edges[2], edges[0] + edges[3] - edges[1], edges[3]};
    std::ranges::reverse(uvs);
  }
};

/// `margins` are fractions of the picture, which is `natural` long.
Slices Slice(Vec2 span, Vec2 uv, Vec2 margins, float natural) {
  const float fixed = (margins.x + margins.y) * natural;
  const float length = span.y - span.x;
  // Margins keep their natural length until they no longer fit, then shrink together. With margins
  // of 0.25 each and `natural` 40, a span of 100 gives ends of 10 and a middle of 80; a span of 10
  // gives ends of 5 and no middle.
  const float scale = fixed > length ? natural * length / fixed : natural;
  return {{span.x, span.x + margins.x * scale, span.y - margins.y * scale, span.y},
          {uv.x, Lerp(uv.x, uv.y, margins.x), Lerp(uv.y, uv.x, margins.y), uv.y}};
}

Rect Filled(Rect rect, Fill fill, float amount) {
  // Cuts only what is shown. The slices are laid out on the full rectangle, so the picture is not
  // squeezed.
  const Vec2 hidden = rect.Size() * (1 - amount);
  if (fill == Fill::LeftToRight) rect.max.x -= hidden.x;
  if (fill == Fill::RightToLeft) rect.min.x += hidden.x;
  if (fill == Fill::BottomToTop) rect.max.y -= hidden.y;
  if (fill == Fill::TopToBottom) rect.min.y += hidden.y;
  return rect;
}

void DrawSlices(Painter& painter, const Texture& texture, const Slices& xs, const Slices& ys,
                const Rect& shown) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect part =
          shown.Intersection({{xs.edges[column], ys.edges[row]}, {xs.edges[column + 1], ys.edges[row + 1]}});
      if (part.Empty()) continue;
      // Local y runs up and texture y down, so the first uv corner is taken at the top edge of the
      // part.
      painter.Draw(texture, part,
                   {{xs.UvAt(column, part.min.x), ys.UvAt(row, part.max.y)},
                    {xs.UvAt(column, part.max.x), ys.UvAt(row, part.min.y)}});
    }
  }
}

/// A fan from twelve o'clock, one triangle for each eighth of the turn.
void DrawSweep(Painter& painter, const Picture& picture, const Rect& rect, float amount) {
  const auto at = [&](Vec2 direction) {
    return MeshVertex{rect.Centre() + direction * rect.Size() / 2.f,
                      picture.uv.Centre() + direction * Vec2(1, -1) * picture.uv.Size() / 2.f};
  };
  const auto rim = [&](float turn) {
    const Vec2 direction(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
    // Dividing by the larger part pushes the point from the circle out to the square: an eighth of
    // a turn gives (1, 1), a corner. Each eighth thus has a straight outer side.
    return at(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // An amount of 0.3 draws three triangles, the last from 0.25 to 0.3; 0 draws none.
  for (int eighth = 0; static_cast<float>(eighth) < amount * 8; ++eighth) {
    const float from = static_cast<float>(eighth) / 8;
    painter.Triangle(*picture.texture, {at(Vec2(0)), rim(from), rim(std::min(from + 0.125f, amount))});
  }
}

}  // namespace

void Sprite::Describe(Fields& f) {
  Widget::Describe(f);
  f("picture", picture)("flat", flat)("unit", unit)("keepAspect", keepAspect)("flipX", flipX)("flipY", flipY);
  f("fill", fill)("fillAmount", fillAmount);
}

Vec2 Sprite::Size() const {
  if (size != Vec2(0) || !picture) return size;
  return picture->size * (unit == Unit::World ? kWorldPerUI : 1);
}

void Sprite::SetPicture(std::string_view name) {
  if (!picture || name.find('/') != name.npos) {
    // A bare name with no present picture has no atlas to go by and ends up here as missing. Here
    // a miss clears the picture; below, a miss keeps the present one.
    picture = Picture::Get(name);
  } else if (const Picture* sibling =
                 Picture::Get(picture->name.substr(0, picture->name.find('/') + 1).append(name))) {
    picture = sibling;
  }
}

void Sprite::Draw(Painter& painter) {
  if (!picture && !flat) return;
  const Picture& drawn = picture ? *picture : Picture::Blank();
  Vec2 natural = drawn.size * (unit == Unit::World ? kWorldPerUI : 1);
  Rect rect = Bounds();
  if (keepAspect) {
    const Vec2 room = rect.Size() / natural;
    // `natural` shrinks or grows with the rectangle, so the border does too. A 100 by 50 picture
    // in a room of 200 by 200 becomes 200 by 100.
    natural *= std::min(room.x, room.y);
    rect = Rect::Around(rect.Centre(), natural);
  }
  const float amount = glm::clamp(fillAmount, 0.f, 1.f);
  if (fill == Fill::Clockwise) return DrawSweep(painter, drawn, rect, amount);

  const Vec4 margins = drawn.border / Vec4(drawn.size, drawn.size);
  Slices xs =
      Slice({rect.min.x, rect.max.x}, {drawn.uv.min.x, drawn.uv.max.x}, {margins[0], margins[2]}, natural.x);
  // The y axis starts at the bottom, hence the larger v and the bottom margin first.
  Slices ys =
      Slice({rect.min.y, rect.max.y}, {drawn.uv.max.y, drawn.uv.min.y}, {margins[3], margins[1]}, natural.y);
  if (flipX) xs.Mirror();
  if (flipY) ys.Mirror();
  DrawSlices(painter, *drawn.texture, xs, ys, Filled(rect, fill, amount));
}

void FrameAnimation::Describe(Fields& f) {
  f("frames", frames)("framesPerSecond", framesPerSecond)("loop", loop)("playOnShow", playOnShow);
}

void FrameAnimation::Play() {
  time_ = 0;
  playing_ = !frames.empty();
  if (playing_) ShowFrame(0);
}

void FrameAnimation::OnShown() {
  if (playOnShow) Play();
}

void FrameAnimation::OnUpdate() {
  if (!playing_ || frames.empty()) return;
  const float length = static_cast<float>(frames.size()) / framesPerSecond;
  time_ += Time::Delta();
  // Wrapping keeps the time below `length`, so a looping run does not end by itself.
  if (loop) time_ = std::fmod(time_, length);
  playing_ = time_ < length;
  // A run that ends stays on its last frame: four frames at 12 a second, at 0.5 seconds, give
  // index 6, held to 3.
  ShowFrame(std::min(static_cast<size_t>(time_ * framesPerSecond), frames.size() - 1));
}

void FrameAnimation::ShowFrame(size_t index) { node().Require<Sprite>().picture = frames[index]; }

}  // namespace velmorra

/*
 * Bends a label by moving the corners of its glyphs, and runs a pooled set of such labels. The
 * bend is made when the label is shown and again in the late update after its text has changed.
 * The set shows one word, then returns itself to the pool.
 */
#include "shell/display/arched_text.h"

#include "core/pool/object_pool.h"
#include "engine/ui/label.h"

namespace velmorra {
namespace {

/// The part of the text's width over which the curve's slope is measured.
constexpr float kSlopeStep = 0.0001f;
constexpr float kPraiseSeconds = 1.03f;

}  // namespace

void ArchedText::OnCreate() { textComponent = node().Get<Label>(); }

void ArchedText::OnHidden() {
  if (textComponent) textComponent->ResetGlyphs();
}

void ArchedText::OnLateUpdate() {
  if (textComponent && textComponent->HasChanged()) UpdateCurveMesh();
}

void ArchedText::UpdateCurveMesh() {
  if (!textComponent) return;
  std::vector<Glyph>& glyphs = textComponent->EditGlyphs();
  const Rect bounds = textComponent->Layout().bounds;
  const float width = bounds.Size().x;
  // An empty text has no width, and the divisions below need one.
  if (width <= 0) return;

  for (Glyph& glyph : glyphs) {
    // Each glyph turns as a stiff piece about the middle of its baseline.
    const Vec2 foot{(glyph.corners[0].x + glyph.corners[2].x) / 2, glyph.baseline};
    const float along = (foot.x - bounds.min.x) / width;
    // With the default curve and scale, a glyph halfway along rises 0.25 * 100 = 25.
    const float rise = vertexCurve.Evaluate(along) * curveScale;
    const float nextRise = vertexCurve.Evaluate(along + kSlopeStep) * curveScale;
    const Vec2 tangent = glm::normalize(Vec2(width * kSlopeStep, nextRise - rise));
    const Affine bend{tangent, {-tangent.y, tangent.x}, foot + Vec2(0, rise)};
    // Corners are taken relative to the foot, since the bend turns about the origin and then adds
    // the raised foot back.
    for (Vec2& corner : glyph.corners) corner = bend(corner - foot);
  }
}

void Text_Ani::SetTextAni(int index) {
  for (ArchedText* word : text_ArchedText) word->node().Hide();
  // An index out of range shows no word, but the set still goes back to the pool.
  if (index >= 0 && index < std::ssize(text_ArchedText)) {
    text_ArchedText[index]->node().Show();
    text_ArchedText[index]->UpdateCurveMesh();
  }
  // Drops a return still pending from an earlier call, which would cut this word short.
  CancelInvokes();
  Invoke(kPraiseSeconds, [this] { ObjectPool::Instance->Restore(node()); });
}

}  // namespace velmorra

/*
 * Gives palette entries their captions, their described fields and their way to react to the
 * pointer. An entry does not act on a click itself but hands the button and its own object to the
 * `CompManager` above it. Captions are put together from the name of the kind and whatever tells
 * entries of that kind apart, such as a colour, a strength or a warp number.
 */
#include "editor/palette/comp.h"

#include <fmt/core.h>

#include "board/blockers/panel_manager.h"
#include "editor/palette/comp_manager.h"
#include "engine/draw/sprite.h"

namespace velmorra {
namespace {

std::string_view ColorName(ColorType color) { return color == ColorType::Rnd ? "any colour" : NameOf(color); }

/// Such a blocker has a look for each hit that is left.
bool CountsHits(PanelType type) {
  // The comparison leans on the order of the enumeration: a kind declared at or after
  // `Creator_Empty` never shows a strength.
  if (type == PanelType::ConveyerBelt || type >= PanelType::Creator_Empty) return false;
  const Panel* info = PanelManager::Instance->GetPanelInfo(type);
  // One picture or none means that there are no stages of damage to tell apart, and a kind without
  // panel info is treated the same way.
  return info && info->List_Sprite.size() > 1;
}

}  // namespace

void Comp::Describe(Fields& f) { f("m_Image", m_Image); }

void Comp::Init() {
  if (!m_Image) m_Image = &node().Require<Sprite>();
}

void Comp::OnPress(const PointerEvent& event) {
  if (event.button == PointerButton::Right) OnClick(event);
}

void Comp::OnClick(const PointerEvent& event) {
  // An entry that can be clicked must sit below a `CompManager`, as the result is used at once.
  node().GetInParents<CompManager>()->EventPointerClick(event.button, node());
}

void ItemComp::Describe(Fields& f) {
  Comp::Describe(f);
  f("m_ItemType", m_ItemType)("m_ColorType", m_ColorType);
}

std::string ItemComp::Caption() const {
  if (m_ColorType == ColorType::None) return std::string(NameOf(m_ItemType));
  return fmt::format("{} ({})", NameOf(m_ItemType), ColorName(m_ColorType));
}

void PanelComp::Describe(Fields& f) {
  Comp::Describe(f);
  f("m_PanelType", m_PanelType)("Defence", Defence)("Value", Value);
}

// `value` matters to warps alone. The palette passes the entry's own `Value`, a cell the number it
// keeps itself.
std::string PanelComp::CaptionWith(int value) const {
  const std::string_view name = NameOf(m_PanelType);
  if (IsWarp()) return fmt::format("{} (number {})", name, value);
  if (m_PanelType == PanelType::Cracker || m_PanelType == PanelType::Ring) {
    // For these two kinds `Defence` holds a `ColorType`, so it must not be shown as a strength.
    return fmt::format("{} ({})", name, ColorName(static_cast<ColorType>(Defence)));
  }
  return CountsHits(m_PanelType) ? fmt::format("{} (strength {})", name, Defence) : std::string(name);
}

void DropComp::Describe(Fields& f) {
  Comp::Describe(f);
  f("m_DropDir", m_DropDir);
}

std::string DropComp::Caption() const {
  // Indexed by the value of `DROP_DIR`, so the order must follow the enumeration, and a new
  // direction needs its words here.
  constexpr std::string_view kMeanings[] = {"from above", "from below", "from the left", "from the right",
                                            "gravity starts here"};
  return fmt::format("{} ({})", NameOf(m_DropDir), kMeanings[static_cast<int>(m_DropDir)]);
}

void EtcComp::Describe(Fields& f) {
  Comp::Describe(f);
  f("m_EtcType", m_EtcType);
}

void ShowEntry(Sprite& image, const Comp& entry) {
  image.picture = entry.m_Image->picture;
  image.color = entry.m_Image->color;
  image.node().Show();
}

}  // namespace velmorra
